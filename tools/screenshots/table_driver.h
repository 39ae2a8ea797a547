#pragma once
// Plays a real game on the table screen the way a player would, by taps alone: the first
// contract still offered, the doubling dialog closed after an optional toggle, the score sheet
// closed, and the user's first playable card. A shot stops the game at the state it wants by a
// predicate checked every half second of game time, before any tap; the screen is then let come to
// rest (nothing in flight, nothing half faded) and the predicate must still hold.
//
//   TableDriver driver(stage);
//   GameScene* screen = driver.start(0, false, false);
//   driver.playUntil([&] { return driver.dialog<BidScene>() != nullptr; });

#include <ctime>
#include <functional>

#include "engine/gfx/node.h"
#include "table/game_scene.h"

class ShotStage;

class TableDriver {
  public:
    explicit TableDriver(ShotStage& shotStage) : stage(shotStage) {}

    // A new table for a game in `mode` (Game::gameMode), solo or partners, classic or complex, its
    // shuffles seeded from `seed` so every run deals the same cards; null when it cannot be built.
    GameScene* start(int mode, bool partner, bool complex, std::time_t seed = 1700000000);

    // Plays until `reached` is true (true) or the game ends or `seconds` of game time pass (false).
    bool playUntil(const std::function<bool()>& reached, double seconds = 3000);

    // Whether the user may play a card now.
    [[nodiscard]] bool userToPlay() const;
    // Whether the game waits for the user: a dialog or the score sheet open, or a card to play.
    [[nodiscard]] bool awaitsUser() const;
    // The open dialog (contract, doubling, end of game) when it is a T, else null.
    template <class T>
    [[nodiscard]] T* dialog() const {
        return screen ? dynamic_cast<T*>(screen->getChildByTag(GameScene::kDialogTag)) : nullptr;
    }
    [[nodiscard]] engine::Node* scoreSheet() const {
        return screen ? screen->getChildByTag(GameScene::kScoreSheetTag) : nullptr;
    }
    // How many contract dialogs and score sheets have opened since the start.
    [[nodiscard]] int contractDialogsSeen() const { return contractDialogs; }
    [[nodiscard]] int scoreSheetsSeen() const { return scoreSheets; }
    [[nodiscard]] GameScene* table() const { return screen; }

    // Whether the next doubling dialog answered switches its first toggle on.
    bool doubleWhenOffered = true;

    // Lets game time pass in coarse frames: actions depend only on elapsed time.
    static void passTime(double seconds, double step = 0.5);
    static engine::Vec2 worldCentreOf(const engine::Node* node);

  private:
    // One player's move on what is shown; false when nothing could be done.
    bool answer();
    void tapNode(const engine::Node* node);

    ShotStage& stage;
    GameScene* screen = nullptr;
    int contractDialogs = 0;
    int scoreSheets = 0;
    const engine::Node* lastContractDialog = nullptr;
    const engine::Node* lastSheet = nullptr;
};

// The first MenuItemImage under node drawn with the picture `image`, or null.
engine::Node* findButtonWithPicture(engine::Node* node, const char* image);
