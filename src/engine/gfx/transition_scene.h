#pragma once
// A scene that shows the change from the running scene to a new one over a duration. While it runs
// both scenes are live (their timers and actions go on) and input is ignored; at the end the new
// scene becomes the running one and the old one is released.
//
//   director.replaceScene(engine::TransitionFade::create(0.5f, nextScene));

#include "engine/gfx/scene.h"

namespace engine {

class TransitionScene : public Scene {
  public:
    bool initWithDuration(float duration, Scene* incoming);
    [[nodiscard]] Scene* getIncomingScene() const { return incoming_.get(); }
    [[nodiscard]] Scene* getOutgoingScene() const { return outgoing_.get(); }
    [[nodiscard]] float getDuration() const { return duration_; }
    // Fraction of the transition done, 0 to 1.
    [[nodiscard]] float getProgress() const;

    // Called by the director.
    void setOutgoingScene(Scene* outgoing);
    void handOverIncoming() { handedOver_ = true; }

    void onEnter() override;
    void onExit() override;

  protected:
    ~TransitionScene() override = default;
    void visitChildren(Renderer& renderer, const AffineTransform& nodeToWorld) override;
    // Draws the two scenes for the current progress.
    virtual void drawScenes(Renderer& renderer, const AffineTransform& nodeToWorld, float progress) = 0;

  private:
    void tick(float dt);

    RefPtr<Scene> incoming_;
    RefPtr<Scene> outgoing_;
    float duration_ = 0;
    double elapsed_ = 0;
    bool handedOver_ = false;
};

}  // namespace engine
