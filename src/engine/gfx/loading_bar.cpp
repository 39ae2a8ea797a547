/*
 * Reveals part of a picture in proportion to a percentage. The node takes the picture's size once
 * in create; setPercent and setDirection only store state and ask for a redraw, and draw works out
 * the strip.
 */
#include "engine/gfx/loading_bar.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/gfx/renderer.h"
#include "engine/gfx/texture_cache.h"

namespace engine {

LoadingBar* LoadingBar::create(const std::string& imageName, float percent) {
    Texture* texture = TextureCache::instance().addImage(imageName);
    if (!texture) {
        ENGINE_LOG_ERROR("LoadingBar: no bar without its picture \"%s\"", imageName.c_str());
        return nullptr;
    }
    auto* bar = new LoadingBar();
    bar->texture_.reset(texture);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setContentSize(texture->getContentSize());
    bar->setPercent(percent);
    bar->autorelease();
    return bar;
}

void LoadingBar::setPercent(float percent) {
    const float clamped = std::clamp(percent, 0.0f, 100.0f);
    // A repeated value costs no redraw; 130 after 100 also stops here, as both clamp to 100.
    if (clamped == percent_) return;
    percent_ = clamped;
    markDrawDirty();
}

void LoadingBar::setDirection(Direction direction) {
    direction_ = direction;
    markDrawDirty();
}

void LoadingBar::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Size size = getContentSize();
    const float shown = size.width * percent_ / 100.0f;
    if (shown <= 0) return;
    const float x = direction_ == Direction::LeftToRight ? 0 : size.width - shown;
    // Both rectangles are the same, so the picture is uncovered, not squeezed: 25 of 100 on a 200
    // wide bar shows 50, from x 0 or, right to left, from x 150.
    renderer.drawTexture(*texture_, Rect(x, 0, shown, size.height), nodeToWorld,
                         Rect(x, 0, shown, size.height), Color4B(getColor(), getOpacity()));
}

}  // namespace engine
