#pragma once
// The signed-in user's profile: circular avatar, name, last seen, points, wins, losses and winning
// streak, and the button to the top ten. Built from the user's record once, when it opens.

#include <string>

#include "engine/gfx/geometry.h"
#include "engine/gfx/layer.h"
#include "shell/dialog_host.h"

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

class UserScene : public engine::Layer, public DialogHost {
  public:
    static constexpr int kNameTag = 10;
    static constexpr int kLastSeenTag = 11;
    static constexpr int kPointsTag = 23;
    static constexpr int kWinTag = 25;
    static constexpr int kLoseTag = 26;
    static constexpr int kStreakTag = 27;
    static constexpr int kTopTenTag = 31;
    static constexpr int kStatsTag = 32;
    static constexpr int kAvatarDepth = 2;

    static engine::Scene* createScene();
    static UserScene* create();
    bool init() override;

    void setUserName(const std::string& name);
    void setUserLastSeen(const std::string& text);
    void setUserPoints(int points);
    void setUserWinCount(int count);
    void setUserLoseCount(int count);
    void setUserStreakCount(int count);
    // Shows the picture at path (or the downloaded one of the user) clipped to a circle.
    void setUserAvatar(const std::string& path);

    void menuBackCallback(engine::Ref* sender);
    void menuTopPlayersCallback(engine::Ref* sender);
    void menuStatsCallback(engine::Ref* sender);
    void setEnabled(bool on) override;

    [[nodiscard]] engine::Button* getTopTenButton() const;
    // The clipped avatar, or null when none is drawn.
    [[nodiscard]] engine::Node* getAvatar() const { return avatar_; }

  private:
    void setNumber(int tag, int value);
    engine::Label* addLabel(const std::string& text, int fontIndex, float size, const engine::Color3B& color,
                            engine::Vec2 position, int depth, int tag);

    engine::Size visibleSize_;
    engine::Vec2 origin_;
    engine::Vec2 centre_;
    engine::Node* avatar_ = nullptr;  // child; borrowed
};
