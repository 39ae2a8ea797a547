#pragma once
// The replay viewer: a game's record shown on the table, all four hands face up, stop by stop
// (ReplayTimeline): it plays on by itself at the game's speed, and pauses, steps a card or a deal
// forward and back from its buttons or the keys (Space pause, Right/Left a card, Page Down/Page Up
// or Shift+Right/Left a deal, Escape leaves). It reads the record only: nothing is saved, and the
// player's record and statistics are never touched. A file that cannot be shown gives a message
// and the way back instead of a table.
//
//   ScreenTransition::fadeTo(ReplayScene::createScene(path));  // back to the main menu
//   ScreenTransition::fadeTo(ReplayScene::createScene(path, [] { return StatsScene::createScene(); }));

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/layer.h"
#include "record/replay_timeline.h"
#include "table/scene_routes.h"
#include "table/seat_host.h"

class CardSprite;
class PlayerObject;

namespace engine {
class Button;
class Label;
class Scene;
}  // namespace engine

class ReplayScene : public engine::Layer, public SeatHost {
  public:
    // Tags of the screen's children.
    static constexpr int kControlsTag = 90;
    static constexpr int kStatusTag = 91;
    static constexpr int kMessageTag = 92;
    static constexpr int kLastRoundTag = 43;
    static constexpr int kScoreboardTag = 44;

    // The viewer of the first game of the record in `path` (a kept game, a simulator log, the state
    // file of an unfinished game), as a scene. `leave` builds the scene the viewer goes back to; the
    // main menu when it is empty. Never null but when the engine cannot build a scene.
    static engine::Scene* createScene(const std::string& path, SceneRoutes::SceneFactory leave = {});

    ReplayScene(ReplayLoad loaded, SceneRoutes::SceneFactory leave);
    bool init() override;

    // --- what the buttons and keys do -----------------------------------------------------------
    void setPaused(bool paused);
    void togglePaused() { setPaused(!paused); }
    // One stop (a card, a pass, a deal's start or end) forward (+1) or back (-1); stepping pauses.
    void stepCard(int direction);
    // To the next deal's start (+1), or back to this deal's start, or the previous one's (-1).
    void stepDeal(int direction);
    // Shows the table at `stop` at once.
    void showStop(std::size_t stop);
    // Back to where the viewer was opened from.
    void leave();

    // --- queries --------------------------------------------------------------------------------
    [[nodiscard]] bool hasRecord() const { return timeline.has_value(); }
    [[nodiscard]] const ReplayTimeline* getTimeline() const { return timeline ? &*timeline : nullptr; }
    [[nodiscard]] const std::string& getError() const { return error; }
    [[nodiscard]] std::size_t getStop() const { return stop; }
    [[nodiscard]] const ReplayFrame& getFrame() const { return frame; }
    [[nodiscard]] bool isPaused() const { return paused; }
    [[nodiscard]] PlayerObject* getSeat(int seat) const;
    [[nodiscard]] const std::vector<engine::RefPtr<CardSprite>>& getCardViews() const { return cardViews; }
    [[nodiscard]] engine::Label* getScoreLabel(int entry) const;
    [[nodiscard]] engine::Button* getControl(int index) const;
    // Seconds between two stops while it plays: the game's speed setting.
    [[nodiscard]] float getStepInterval() const { return stepInterval; }

    // The controls in their order on the bar.
    enum Control { PreviousDeal, PreviousCard, Pause, NextCard, NextDeal, Leave, kControlCount };

    // SeatHost
    [[nodiscard]] bool isTrixBid() const override;
    void placePlayedCard(CardSprite* card, int baseZ) override;
    void onPlayed(int /*seat*/, CardSprite* /*card*/) override {}

  protected:
    ~ReplayScene() override;

  private:
    void buildTable();
    void buildControls();
    void buildMessage();
    void onTick(float dt);
    void onKey(int key);
    void layOutOpenHand(int seat);
    void layOutMarks(int seat);
    void showLastTrick();
    void showScores();
    void showStatus();

    std::optional<ReplayTimeline> timeline;
    std::string error;
    SceneRoutes::SceneFactory leaveTo;
    std::size_t stop = 0;
    ReplayFrame frame;
    bool paused = false;
    bool leaving = false;
    float stepInterval = 0.5f;
    int trickCardCount = 0;
    std::vector<engine::RefPtr<CardSprite>> cardViews;
    std::array<PlayerObject*, 4> seats{};                   // children; borrowed
    std::array<engine::Label*, 4> scoreLabels{};            // children of the scoreboard; borrowed
    std::array<engine::Button*, kControlCount> controls{};  // children; borrowed
};
