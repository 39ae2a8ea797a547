/*
 * Runs a frame animation on one wheel sprite held inside a batch node. init() loads the sheet and
 * collects the frames; startAnimating() and stopAnimating() then switch the endless action on and
 * off. The animating_ flag guards both, and together with hidesWhenStopped_ it decides whether an
 * idle wheel is hidden.
 */
#include "shell/circular_indicator.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/gfx/animate.h"
#include "engine/gfx/animation.h"
#include "engine/gfx/director.h"
#include "engine/gfx/repeat_forever.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/sprite_frame_cache.h"

CircularIndicator* CircularIndicator::create() {
    return engine::createObject<CircularIndicator>();
}

bool CircularIndicator::init() {
    auto& cache = engine::SpriteFrameCache::instance();
    // The sheet must be loaded first, because the wheel and the frames are looked up in it by
    // name.
    if (!cache.addSpriteFramesWithFile("extensions/c_indicator.plist")) return false;
    if (!initWithFile("extensions/c_indicator.png", 1)) return false;
    wheel_ = engine::Sprite::createWithSpriteFrameName("c_indicator_1.gif");
    if (!wheel_) return false;
    const engine::Size window = engine::Director::instance().getWinSize();
    wheel_->setPosition(window.width / 2, window.height / 2);
    addChild(wheel_);
    hidesWhenStopped_ = true;
    animating_ = false;
    for (int i = 1; i <= kFrameCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "c_indicator_%d.gif", i);
        if (auto* frame = cache.getSpriteFrameByName(name)) {
            // A missing frame is logged and left out, so the animation runs shorter instead of
            // failing.
            frames_.emplace_back(frame);
        } else {
            ENGINE_LOG_WARN("CircularIndicator: frame %s is missing from the sheet", name);
        }
    }
    return true;
}

void CircularIndicator::setPosition(const engine::Vec2& position) {
    // Only the wheel moves; the batch node itself stays where it is.
    if (wheel_) wheel_->setPosition(position);
}

void CircularIndicator::setParent(engine::Node* parent) {
    SpriteBatchNode::setParent(parent);
    // A null parent means the node is being detached, and then nothing is hidden.
    if (parent && hidesWhenStopped_ && !animating_ && wheel_) wheel_->setVisible(false);
}

void CircularIndicator::startAnimating() {
    // A second call must not start another endless action on the same wheel.
    if (animating_ || !wheel_) return;
    animating_ = true;
    wheel_->setVisible(true);
    std::vector<engine::SpriteFrame*> frames;
    frames.reserve(frames_.size());
    for (const auto& frame : frames_) frames.push_back(frame.get());
    // With no frames the wheel is still shown, but it stands still until stopAnimating().
    if (frames.empty()) return;
    wheel_->runAction(engine::RepeatForever::create(
        engine::Animate::create(engine::Animation::create(frames, kFrameDelay))));
}

void CircularIndicator::stopAnimating() {
    if (!animating_) return;
    animating_ = false;
    if (!wheel_) return;
    // This ends the endless action, which would not finish by itself.
    wheel_->stopAllActions();
    if (hidesWhenStopped_) wheel_->setVisible(false);
}

void CircularIndicator::updateVisibility() {
    if (wheel_ && hidesWhenStopped_ && !animating_) wheel_->setVisible(false);
}
