#pragma once
// How the app's screens are built and changed: each screen is a layer alone in a scene of its own,
// and one screen replaces another through a fade of kFadeSeconds.
//
//   ScreenTransition::fadeTo(ScreenTransition::sceneWith(UserScene::create()));

namespace engine {
class Node;
class Scene;
}  // namespace engine

class ScreenTransition {
  public:
    ScreenTransition() = delete;

    static constexpr float kFadeSeconds = 0.5f;

    // A new scene holding the layer; an empty scene when the layer is null.
    static engine::Scene* sceneWith(engine::Node* layer);
    // Replaces the running scene with `scene` through the fade, between frames; nothing for null.
    static void fadeTo(engine::Scene* scene);
};
