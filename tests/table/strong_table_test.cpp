// The strong level on the real table screen, offscreen: its seats think on a worker thread while
// the screen goes on drawing, and the hint marks the strong level's card in the user's hand.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/user_default.h"
#include "flow/background_thinker.h"
#include "flow/game_controller.h"
#include "model/card_deck.h"
#include "services/computer_level_setting.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/scene_routes.h"
#include "table/table_test_support.h"

namespace {

engine::MenuItemImage* findButton(engine::Node* node, const std::string& image) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(image);
    std::function<engine::MenuItemImage*(engine::Node*)> search =
        [&](engine::Node* at) -> engine::MenuItemImage* {
        if (auto* item = dynamic_cast<engine::MenuItemImage*>(at)) {
            if (item->getNormalImage() && item->getNormalImage()->getTexture() == texture) return item;
        }
        for (engine::Node* child : at->getChildren()) {
            if (auto* found = search(child)) return found;
        }
        return nullptr;
    };
    return search(node);
}

class StrongTableTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        ComputerLevelSetting::setLevel(LevelKind::Strong);
        Game::setTrainingMode(kBidQueens);
        SceneRoutes::setMainMenu([] { return engine::Scene::create(); });
    }
    static void pressHint() {
        engine::Director::instance().dispatchKeyPressed(engine::KeyCode::H);
        engine::Director::instance().dispatchKeyReleased(engine::KeyCode::H);
    }
    // Steps frames, giving the worker time, until `done` (at most some thousands of frames).
    void waitFor(const std::function<bool()>& done) {
        for (int wait = 0; wait < 20000 && !done(); ++wait) {
            stepFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    void TearDown() override {
        CardDeck::setClock({});
        Game::setTrainingMode(0);
        ComputerLevelSetting::setLevel(LevelKind::Standard);
        SceneRoutes::setMainMenu({});
        TableTest::TearDown();
    }
};

TEST_F(StrongTableTest, AStrongGameIsPlayedWhileTheWorkerThinksAndTheHintMarksAPlayableCard) {
    CardDeck::setClock([] { return std::time_t{12345}; });
    GameScene* screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    BackgroundThinker* thinker = screen->getStrongThinker();
    ASSERT_NE(thinker, nullptr) << "a training game plays the chosen level";
    ASSERT_NE(screen->getChildByTag(GameScene::kHintMenuTag), nullptr);
    const engine::Size card = pictureSize("cards/normal/h2.png");
    ResultPopup* popup = nullptr;
    int hintsShown = 0;
    int doublingHints = 0;
    int doublingDialogs = 0;
    long framesWaiting = 0;
    for (int frame = 0; frame < 200000 && !popup; ++frame) {
        const long waitsBefore = thinker->waits();
        passTime(0.5, 0.5);
        if (thinker->waits() > waitsBefore) {
            // The tick found the worker still thinking: the frame was drawn all the same, and the game
            // waits for the answer. Give the worker the processor for a moment.
            ++framesWaiting;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            continue;
        }
        if (auto* sheet = screen->getChildByTag(GameScene::kScoreSheetTag)) {
            engine::MenuItemImage* close = findButton(sheet, "Buttons/btn_close.png");
            ASSERT_NE(close, nullptr);
            tap(worldCentreOf(close));
            continue;
        }
        engine::Node* dialog = screen->getChildByTag(GameScene::kDialogTag);
        if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
            ++doublingDialogs;
            if (doublingHints == 0) {
                // Over the doubling dialog the H key still asks, and the answer shows over the dialog.
                pressHint();
                waitFor([&] { return screen->getChildByTag(GameScene::kHintLabelTag) != nullptr; });
                EXPECT_NE(screen->getChildByTag(GameScene::kHintLabelTag), nullptr)
                    << "no hint over the dialog";
                ++doublingHints;
            }
            engine::MenuItemImage* close = findButton(doubling, "Buttons/btn_close.png");
            ASSERT_NE(close, nullptr);
            tap(worldCentreOf(close));
            continue;
        }
        popup = dynamic_cast<ResultPopup*>(dialog);
        if (popup || !screen->getController()->awaitsUserCard()) continue;

        // The user's turn: some card may be tapped (while a tapped card flies, none may).
        PlayerObject* user = screen->getSeat(0);
        bool userToPlay = false;
        for (int s = 0; s < PlayerObject::kSlots && !userToPlay; ++s) {
            CardSprite* view = user->getHandCard(s);
            userToPlay = view && view->isTouchOn() && view->isTapEnabled();
        }
        if (!userToPlay) continue;
        int slot = -1;
        if (hintsShown < 3) {
            EXPECT_EQ(screen->getHintedSlot(), -1) << "the last hint went with the card played";
            // The H key asks for a hint; the worker answers on a later frame.
            pressHint();
            waitFor([&] { return screen->getHintedSlot() >= 0; });
            slot = screen->getHintedSlot();
            ASSERT_GE(slot, 0) << "the hint never came";
            ASSERT_TRUE(user->getHandCard(slot)->isTouchOn() && user->getHandCard(slot)->isTapEnabled())
                << "the hint marks a card the user may play";
            EXPECT_NE(user->getHandCard(slot)->getChildByTag(GameScene::kHintMarkTag), nullptr);
            EXPECT_NE(screen->getChildByTag<engine::Label>(GameScene::kHintLabelTag), nullptr);
            if (hintsShown == 0) saveScreenshot("table_hint");
            ++hintsShown;
        } else {
            for (int s = 0; s < PlayerObject::kSlots && slot < 0; ++s) {
                CardSprite* view = user->getHandCard(s);
                if (view && view->isTouchOn() && view->isTapEnabled()) slot = s;
            }
        }
        if (slot < 0) continue;
        CardSprite* view = user->getHandCard(slot);
        const int before = user->getLeftCount();
        tap(view->convertToWorldSpace({-card.width / 2 + 15, 0}));
        ASSERT_EQ(user->getLeftCount(), before - 1);
    }
    ASSERT_NE(popup, nullptr) << "the game did not end";
    EXPECT_EQ(screen->getController()->getGameResult()->getRoundCount(), 4);
    EXPECT_EQ(hintsShown, 3);
    EXPECT_EQ(doublingHints, doublingDialogs > 0 ? 1 : 0);
    EXPECT_GT(thinker->decisions(), 40) << "the computer seats thought at the strong level";
    // Not asserted: how many ticks found the worker still thinking depends on the machine. Each is a
    // frame drawn on time while the game waited, never a frame held up by the thinking.
    RecordProperty("frames_waiting_for_the_worker", static_cast<int>(framesWaiting));
    RecordProperty("strong_decisions", static_cast<int>(thinker->decisions()));
}

TEST_F(StrongTableTest, TheHintMarksAContractInTheContractDialog) {
    // A kingdom game whose first deal gives the user the 7 of Hearts: the user chooses first.
    std::int64_t seed = 1;
    for (;; ++seed) {
        CardDeck::setClock([seed] { return static_cast<std::time_t>(seed); });
        CardDeck deck;
        deck.shuffle();
        if (deck.cardSuit(0) == kHearts && deck.cardValue(0) == 7) break;
        bool userHolds = false;
        for (int position = 0; position < 52; position += 4)
            userHolds = userHolds || (deck.cardSuit(position) == kHearts && deck.cardValue(position) == 7);
        if (userHolds) break;
    }
    CardDeck::setClock([seed] { return static_cast<std::time_t>(seed); });
    Game::setTrainingMode(0);
    GameScene* screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    screen->unschedule(&GameScene::onStep);
    BidScene* bid = nullptr;
    for (int tick = 0; tick < 100 && !bid; ++tick) {
        screen->getController()->step();
        bid = dynamic_cast<BidScene*>(screen->getChildByTag(GameScene::kDialogTag));
    }
    ASSERT_NE(bid, nullptr) << "the user was not asked for a contract";
    pressHint();
    waitFor([&] { return screen->getChildByTag(GameScene::kHintLabelTag) != nullptr; });
    EXPECT_EQ(screen->getChildByTag<engine::Label>(GameScene::kHintLabelTag)->getString(),
              getString4Key("hint_contract"));
    int marked = 0;
    for (BidType contract = kBidKing; contract <= kBidTrix; contract <<= 1) {
        engine::Node* button = bid->getContractButton(contract);
        marked += button && button->getChildByTag(GameScene::kHintMarkTag) ? 1 : 0;
    }
    EXPECT_EQ(marked, 1) << "one offered contract is marked";
}

TEST_F(StrongTableTest, RankedGamesPlayTheStandardLevelAndOfferNoHint) {
    GameScene* screen = showTable(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getStrongThinker(), nullptr);
    EXPECT_EQ(screen->getChildByTag(GameScene::kHintMenuTag), nullptr);
    for (int seat = 1; seat < 4; ++seat) EXPECT_FALSE(screen->getController()->isStrongSeat(seat));
}

}  // namespace
