/*
 * Keeps two scenes alive while time runs: entering starts the incoming scene and a timer, each
 * tick adds time and asks for a redraw, and at full progress the director is told to finish.
 * Leaving shuts down what is still held. initWithDuration must have succeeded before onEnter,
 * which uses the incoming scene unchecked.
 */
#include "engine/gfx/transition_scene.h"

#include "engine/base/log.h"
#include "engine/gfx/action.h"
#include "engine/gfx/director.h"
#include "engine/platform/motion.h"

namespace engine {

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!Scene::init()) return false;
    if (!incoming) {
        ENGINE_LOG_ERROR("TransitionScene: no scene to change to");
        return false;
    }
    // Under reduced motion the scene changes at once.
    duration_ = duration > 0 && !Motion::isReduced() ? duration : 0;
    incoming_.reset(incoming);
    return true;
}

float TransitionScene::getProgress() const {
    return actionProgress(elapsed_, duration_);
}

void TransitionScene::setOutgoingScene(Scene* outgoing) {
    outgoing_.reset(outgoing);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    incoming_->onEnter();
    elapsed_ = 0;
    schedule([this](float dt) { tick(dt); }, 0, "transition");
}

void TransitionScene::tick(float dt) {
    elapsed_ += dt;
    markDrawDirty();
    if (getProgress() >= 1.0f) {
        // Stopped before the director is told, so that no later tick reports the end again.
        unschedule("transition");
        Director::instance().finishTransition(this, incoming_.get());
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (outgoing_) {
        if (outgoing_->isRunning()) outgoing_->onExit();
        outgoing_->cleanup();
        outgoing_.reset();
    }
    // After a hand-over the incoming scene lives on, so only the reference is dropped.
    if (!handedOver_ && incoming_) {
        // Replaced before the end: the incoming scene never got to run on its own.
        if (incoming_->isRunning()) incoming_->onExit();
        incoming_->cleanup();
    }
    incoming_.reset();
}

void TransitionScene::visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) {
    // Drawn first, so the transition's own children lie on top.
    drawScenes(renderer, nodeToWorld, getProgress());
    Scene::visitChildren(renderer, nodeToWorld);
}

}  // namespace engine
