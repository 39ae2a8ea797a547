/*
 * Wraps a layer in a fresh scene and swaps scenes through a timed fade, skipping a null layer or
 * scene.
 */
#include "table/screen_transition.h"

#include "engine/gfx/director.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/transition_fade.h"

engine::Scene* ScreenTransition::sceneWith(engine::Node* layer) {
    auto* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

void ScreenTransition::fadeTo(engine::Scene* scene) {
    if (scene) engine::Director::instance().replaceScene(engine::TransitionFade::create(kFadeSeconds, scene));
}
