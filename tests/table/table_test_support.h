#pragma once
// The common ground of the table screen's UI tests: a director in test mode (an offscreen window,
// frames stepped by hand at a fixed 1/60 s), settings and the writable folder in temporary
// directories, resources from the build's assets, English loaded, every static of the services at
// its launch value, sounds recorded instead of played, and the shuffle's clock fixed so every run
// deals the same cards.
//
//   class BidSceneTest : public TableTest {};
//   TEST_F(BidSceneTest, ...) {
//       auto* dialog = BidScene::create();
//       showOnEmptyScene(dialog);
//       tap(centreOf(button));
//       EXPECT_TRUE(sounds.played("sounds/button.mp3"));
//   }

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/gfx/geometry.h"
#include "engine/gfx/scene.h"
#include "flow/game_controller.h"
#include "support/recording_sound_player.h"
#include "support/temp_folder.h"
#include "table/table_screen.h"

class GameScene;
namespace engine {
class Node;
class Scene;
}  // namespace engine

// Stands in for the table screen under a dialog: records what the dialog asks of it, in order, and
// owns a real game for the dialog to answer.
class RecordingTableScreen : public TableScreen {
  public:
    engine::RefPtr<GameController> controller{GameController::create()};
    std::vector<std::string> calls;
    // What createGameScene hands out; null stands for a table that cannot be built.
    engine::RefPtr<engine::Scene> nextGame;

    void setEnabled(bool enable) override { record(enable ? "setEnabled 1" : "setEnabled 0"); }
    GameController* getController() override { return controller.get(); }
    void newRound() override { record("newRound"); }
    void onBack() override { record("onBack"); }
    void back() override { record("back"); }
    void leaveForNewGame() override { record("leaveForNewGame"); }
    void backMainMenu() override { record("backMainMenu"); }
    engine::Scene* createGameScene(int mode) override {
        record("createGameScene " + std::to_string(mode));
        return nextGame.get();
    }

  protected:
    virtual void record(std::string call) { calls.push_back(std::move(call)); }
};

class TableTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Makes the scene the running one at once (no fade) and runs one frame.
    void runScene(engine::Scene* scene);
    // A plain scene holding node, made the running scene.
    void showOnEmptyScene(engine::Node* node);
    // Lets the game time pass frame by frame at the fixed step.
    void stepSeconds(double seconds);
    void stepFrames(int frames);
    // Lets long stretches of game time pass in coarse frames of at most `step` seconds. Actions and
    // ticks depend only on elapsed time, so the state at the end is the same as with fine frames;
    // drawing every 1/60 s of a whole game offscreen would only cost time.
    void passTime(double seconds, double step = 0.1);
    // A tap: touch began and ended at the same point, in design units.
    void tap(engine::Vec2 point);
    void pressBack();
    // Where a node's content centre lies on the screen (its face centre for a sprite).
    [[nodiscard]] static engine::Vec2 worldCentreOf(const engine::Node* node);
    // Saves the current frame under the build's screenshot folder; returns the file's path.
    std::string saveScreenshot(const std::string& name);

    // A table screen for a game in mode (Game::gameMode), made the running scene; null on failure.
    GameScene* showTable(int mode = 0);
    // The size of a picture as loaded from the assets ((0, 0) when missing).
    [[nodiscard]] static engine::Size pictureSize(const std::string& name);

    // Switches to Arabic (1) or English (0) and reloads the texts.
    static void useLanguage(int id);

    RecordingSoundPlayer sounds;
    TempFolder settings;
    TempFolder writable;
};

// The folder screenshots of the UI tests are written to (created on first use).
std::string screenshotFolder();
