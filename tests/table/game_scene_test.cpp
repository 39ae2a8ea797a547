// The table screen: its layout, the scoreboard, the last-round box, the settings slide, the back
// key and the dialogs, and a whole training game played by taps only.

#include "table/game_scene.h"

#include <sqlite3.h>

#include <cstdio>
#include <functional>

#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture_cache.h"
#include "engine/platform/user_default.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "model/player.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "services/statistics.h"
#include "support/cards.h"
#include "support/log_capture.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/close_popup.h"
#include "table/duplicate_scene.h"
#include "table/player_object.h"
#include "table/result_popup.h"
#include "table/result_scene.h"
#include "table/scene_routes.h"
#include "table/settings_layer.h"
#include "table/table_test_support.h"

namespace {

// Drives the real table screen with taps, back key presses, direct calls of its callbacks and
// passing time, then reads back node positions, visibility, log lines, sounds and saved
// statistics. The fixture installs a small main menu for the screen to leave to. Most tests use
// quietTable, whose controller tick is stopped, so that the table changes through the test's own
// calls; tests that need a deal or a running game use showTable and let time pass. Moves are
// animated, so a test passes time before it checks where something has come to rest. The last test
// plays a whole game through the same buttons and cards a user would tap.
constexpr float W = 1280;
constexpr float H = 800;
constexpr engine::Vec2 kCentre{W / 2, H / 2};

// Base for the tests below, the scoreboard cases included. It keeps what the menu factory built,
// so that a test can tell whether leaving the table really ended in that menu.
class GameSceneTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        // Stays null until the factory runs, so a running scene equal to a built menuScene proves
        // that the screen asked for its menu.
        menuScene = nullptr;
        SceneRoutes::setMainMenu([this] {
            // A menu whose button registers its touch handler as it is built, as real menus do.
            menuScene = engine::Scene::create();
            menuButton = engine::Menu::create();
            menuScene->addChild(menuButton);
            return menuScene;
        });
    }
    void TearDown() override {
        // The factory captured this fixture, so it is taken out before the fixture goes away; a
        // later call would write through a dangling pointer.
        SceneRoutes::setMainMenu({});
        TableTest::TearDown();
    }

    // A table screen whose controller does not advance on its own.
    GameScene* quietTable(int mode = 0) {
        GameScene* screen = showTable(mode);
        // Without the tick the controller deals and plays nothing by itself, while animations
        // still run when time passes. A null screen is handed on for the caller's ASSERT_NE.
        if (screen) screen->unschedule(&GameScene::onStep);
        return screen;
    }

    // Takes the button to be the first child of its menu. The result is null when the menu is not
    // there, has no children, or starts with something other than a menu item.
    static engine::MenuItem* buttonOf(GameScene* screen, int menuTag) {
        auto* menu = screen->getChildByTag<engine::Menu>(menuTag);
        return menu && !menu->getChildren().empty()
                   ? dynamic_cast<engine::MenuItem*>(menu->getChildren().front())
                   : nullptr;
    }

    // Looks by type among the screen's direct children, so the confirmation is found even while
    // another dialog is open under kDialogTag. Null means that none is open.
    static ClosePopup* closePopupOf(GameScene* screen) {
        for (engine::Node* child : screen->getChildren()) {
            if (auto* popup = dynamic_cast<ClosePopup*>(child)) return popup;
        }
        return nullptr;
    }

    engine::Scene* menuScene = nullptr;
    engine::Menu* menuButton = nullptr;
    // A member and not a local of the test, because onSetHand is given its address and the hand
    // then lives as long as the test does.
    Hand hand;
};

// The first image button under node whose normal picture is image, searched depth first.
engine::MenuItemImage* findButton(engine::Node* node, const std::string& image) {
    // The match is by pointer, which relies on the cache giving the same texture for the same file
    // name; the file name itself is never compared.
    engine::Texture* texture = engine::TextureCache::instance().addImage(image);
    // A lambda cannot call itself by name, so it is held in a std::function that it captures by
    // reference. That is sound here because the search ends before this function returns.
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

// Expected places are computed from the picture files' sizes, so new artwork of another size moves
// the expectation along with the layout. The screen's rules, such as the strip of the slide left
// in view, stay written out as numbers.
TEST_F(GameSceneTest, ChildrenAreLaidOutFromThePictureSizes) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    const engine::Size setting = pictureSize("Buttons/game_setting.png");
    const engine::Size table = pictureSize("game/bg_table.png");
    const engine::Size slide = pictureSize("game/bg_slide.png");
    const engine::Size background = pictureSize("game/bg.png");

    struct Row {
        const char* name;
        engine::Node* node;
        engine::Vec2 position;
        int z;
    };
    // One row per node, with its place in its parent and its draw order. For the slide, half its
    // width less 22 is added to the screen's width: a slide 400 wide has its centre at 1280 + 200
    // - 22 = 1458 and so its left edge at 1258.
    const Row rows[] = {
        {"settings menu", screen->getChildByTag(GameScene::kSettingsMenuTag), {0, 0}, 1800},
        {"settings button",
         buttonOf(screen, GameScene::kSettingsMenuTag),
         {W - GameScene::kSlideStrip - setting.width / 2, H / 2 - setting.height},
         0},
        {"home menu", screen->getChildByTag(GameScene::kHomeMenuTag), {0, 0}, 2200},
        {"home button",
         buttonOf(screen, GameScene::kHomeMenuTag),
         {W - GameScene::kSlideStrip - setting.width / 2, H / 2},
         0},
        {"table", screen->getChildByTag(GameScene::kTableTag), {W / 2, H / 2 - 10}, 3},
        {"last round", screen->getChildByTag(GameScene::kLastRoundTag), {W / 7 - 20, 7 * H / 8 + 10}, 4},
        {"scoreboard", screen->getChildByTag(GameScene::kScoreboardTag), {4 * W / 5 + 30, 7 * H / 8 + 20}, 4},
        {"seat 0", screen->getSeat(0), {W / 2, 0}, 110},
        {"seat 1", screen->getSeat(1), {(W - table.width) / 3, 3 * H / 5}, 102},
        {"seat 2", screen->getSeat(2), {W / 2, H - (H - table.height) / 2 - 20}, 103},
        {"seat 3", screen->getSeat(3), {table.width + 2 * (W - table.width) / 3, 3 * H / 5}, 104},
        {"slide", screen->getSettingsLayer(), {W + slide.width / 2 - 22, H / 2}, 2500},
        {"dim", screen->getChildByTag(GameScene::kDimTag), {W / 2, H / 2}, 2000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.node, nullptr);
        EXPECT_EQ(row.node->getPosition(), row.position);
        // A z of 0 in a row means that the draw order is not checked; the two buttons use it,
        // since the order that counts is that of their menus.
        if (row.z != 0) {
            EXPECT_EQ(row.node->getLocalZOrder(), row.z);
        }
    }
    EXPECT_FALSE(screen->getChildByTag(GameScene::kTableTag)->isVisible());
    EXPECT_FALSE(screen->getChildByTag(GameScene::kDimTag)->isVisible());
    EXPECT_EQ(screen->getChildByTag(GameScene::kDimTag)->getContentSize(), background);
    EXPECT_EQ(screen->getSeat(0)->getContentSize(), engine::Size((W + table.width) / 2, table.height));
    EXPECT_EQ(screen->getSlideSize(), slide);

    // The slide shows only its strip: its left edge lies 22 inside the screen's right edge.
    EXPECT_EQ(screen->getSettingsLayer()->getBoundingBox().minX(), W - 22);
    // ... and the home and settings buttons stand wholly left of that strip.
    for (int tag : {GameScene::kHomeMenuTag, GameScene::kSettingsMenuTag}) {
        EXPECT_LE(buttonOf(screen, tag)->getBoundingBox().maxX(), W - 22) << tag;
    }

    const engine::Size box = pictureSize("game/last_round.png");
    engine::Node* lastRound = screen->getChildByTag(GameScene::kLastRoundTag);
    ASSERT_EQ(lastRound->getChildrenCount(), 1u);
    auto* header = dynamic_cast<engine::Label*>(lastRound->getChildren().front());
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->getString(), getString4Key("last_round"));
    EXPECT_EQ(header->getPosition(), engine::Vec2(box.width / 2, 19 * box.height / 24));
    EXPECT_EQ(header->getFontSize(), 17);
    EXPECT_EQ(header->getLocalZOrder(), 5);

    const auto& cards = screen->getCardViews();
    ASSERT_EQ(cards.size(), 52u);
    // The views stand in index order, thirteen to a suit, with values from 2 to 14. Index 20 is
    // suit number 1 with value 20 % 13 + 2 = 9, and its z is 1009. Before the first deal z follows
    // the value, so the four cards of one value share it; newRound later orders by index instead.
    for (int i = 0; i < 52; ++i) {
        SCOPED_TRACE(i);
        const CardSprite* card = cards[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(card->getSuit(), get_suit(i / 13));
        EXPECT_EQ(card->getValue(), i % 13 + 2);
        EXPECT_EQ(card->getParent(), screen);
        EXPECT_EQ(card->getPosition(), screen->getCardHome());
        EXPECT_EQ(card->getLocalZOrder(), 1000 + card->getValue());
        EXPECT_FALSE(card->isFaceUp());
    }
    EXPECT_EQ(screen->getCardHome(), engine::Vec2(W / 2, H / 2 - 10));
}

// A scoreboard layout to expect: names gives the columns from left to right, and numbers says how
// many score labels exist. Labels from that index up to 3 must be null.
struct BoardCase {
    const char* name;
    bool partner;
    const char* picture;
    std::vector<std::string> names;
    int numbers;
};

class ScoreboardTest : public GameSceneTest, public testing::WithParamInterface<BoardCase> {};

TEST_P(ScoreboardTest, NamesAndNumbersStandInTheirColumns) {
    const BoardCase& c = GetParam();
    // The mode is set before the screen is made, since the scoreboard's picture and columns are
    // expected to follow it from the start.
    AppService::partner = c.partner;
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    auto* board = screen->getChildByTag<engine::Sprite>(GameScene::kScoreboardTag);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->getTexture(), engine::TextureCache::instance().addImage(c.picture));
    const engine::Size size = board->getContentSize();
    const int columns = static_cast<int>(c.names.size());
    for (int k = 0; k < columns; ++k) {
        SCOPED_TRACE(k);
        // Columns stand at the middle of equal parts. On a board 400 wide, partners are at 100 and
        // 300, and the four solo players at 50, 150, 250 and 350.
        const float x = c.partner ? (k == 0 ? size.width / 4 : 3 * size.width / 4)
                                  : static_cast<float>(2 * k + 1) * size.width / 8;
        bool named = false;
        // The name labels are looked up by their exact place, so a right name in a wrong column
        // leaves named false just as a wrong name does.
        for (engine::Node* child : board->getChildren()) {
            auto* label = dynamic_cast<engine::Label*>(child);
            if (label && label->getPosition() == engine::Vec2(x, 3 * size.height / 4)) {
                named = label->getString() == c.names[static_cast<std::size_t>(k)];
            }
        }
        EXPECT_TRUE(named);
        engine::Label* number = screen->getScoreLabel(k);
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->getPosition(), engine::Vec2(x, size.height / 4));
        EXPECT_EQ(number->getString(), "0");
        EXPECT_EQ(number->getLocalZOrder(), 5);
    }
    // In partner mode this asks labels 2 and 3 to be null; in solo mode the loop has nothing to
    // do.
    for (int k = c.numbers; k < 4; ++k) EXPECT_EQ(screen->getScoreLabel(k), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ScoreboardTest,
    testing::Values(BoardCase{"Solo", false, "game/scoreboard1.png", {"You", "P1", "P2", "P3"}, 4},
                    BoardCase{"Partners", true, "game/scoreboard2.png", {"Us", "Them"}, 2}),
    [](const testing::TestParamInfo<BoardCase>& param) { return std::string(param.param.name); });

TEST_F(GameSceneTest, InArabicThePartnersTableShowsItsTextsRightToLeft) {
    AppService::partner = true;
    useLanguage(1);
    GameScene* screen = showTable();
    ASSERT_NE(screen, nullptr);
    passTime(7);  // dealt
    auto* board = screen->getChildByTag(GameScene::kScoreboardTag);
    // Counts just the labels that hold one of the two team names, so 2 is reached when both are on
    // the board and both are set right to left.
    int rightToLeft = 0;
    for (engine::Node* child : board->getChildren()) {
        auto* label = dynamic_cast<engine::Label*>(child);
        if (label &&
            (label->getString() == getString4Key("us") || label->getString() == getString4Key("them"))) {
            rightToLeft += label->isRightToLeft() ? 1 : 0;
        }
    }
    EXPECT_EQ(rightToLeft, 2);
    EXPECT_EQ(screen->getSeat(0)->getPlayerName(), getString4Key("you"));
    EXPECT_TRUE(screen->getSeat(0)->getChildByTag<engine::Label>(PlayerObject::kNameTag)->isRightToLeft());
    saveScreenshot("table_partners_ar");
}

// Partners sit opposite each other: seats 0 and 2 write to label 0, seats 1 and 3 to label 1. The
// screen is told one seat's score but must show the sum of the team.
TEST_F(GameSceneTest, PartnerModeShowsEachTeamsSum) {
    AppService::partner = true;
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    GameController* game = screen->getController();
    // The values give each team a sum of its own: -15 - 45 = -60 for seats 0 and 2, and -30 + 0 =
    // -30 for seats 1 and 3. The sum comes from the controller's players, which is why the scores
    // are put there first.
    const int scores[4] = {-15, -30, -45, 0};
    for (int s = 0; s < 4; ++s) game->getPlayer(s)->score = scores[s];
    struct Case {
        int seat;
        int entry;
        const char* text;
    };
    for (const Case c : {Case{0, 0, "-60"}, Case{1, 1, "-30"}, Case{2, 0, "-60"}, Case{3, 1, "-30"}}) {
        SCOPED_TRACE(c.seat);
        // Both labels are overwritten before each case, so a number left from the case before
        // cannot pass, and a "?" that remains shows that the other team's label was not touched.
        screen->getScoreLabel(0)->setString("?");
        screen->getScoreLabel(1)->setString("?");
        screen->onShowScore(c.seat, scores[c.seat], -15);
        EXPECT_EQ(screen->getScoreLabel(c.entry)->getString(), c.text);
        EXPECT_EQ(screen->getScoreLabel(1 - c.entry)->getString(), "?") << "the other team's number";
    }
    // The players still hold their scores here, so zeros show that this call resets the labels
    // instead of summing again.
    screen->initScoreLabel();
    EXPECT_EQ(screen->getScoreLabel(0)->getString(), "0");
    EXPECT_EQ(screen->getScoreLabel(1)->getString(), "0");
}

// A new deal clears the scoreboard to the language's own zero, as every other number is written.
TEST_F(GameSceneTest, ANewDealClearsTheScoreboardInTheLanguagesDigits) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        useLanguage(language);
        GameScene* screen = quietTable();
        ASSERT_NE(screen, nullptr);
        // Gives one column something other than zero, so that clearing the board has a visible
        // effect.
        screen->onShowScore(2, -75, -75);
        screen->newRound();
        for (int seat = 0; seat < 4; ++seat)
            EXPECT_EQ(screen->getScoreLabel(seat)->getString(), localNumber(0));
    }
    useLanguage(0);
}

// One call has to reach two places: the column of the scoreboard, as a bare number, and the seat's
// own view, where the number follows the word for the score and the node under kMoveTag appears.
// Seat 0's column stays at zero to show that the others are left alone.
TEST_F(GameSceneTest, SoloScoreGoesToTheSeatsOwnColumnAndSeatView) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    screen->onShowScore(2, -75, -75);
    EXPECT_EQ(screen->getScoreLabel(2)->getString(), "-75");
    EXPECT_EQ(screen->getScoreLabel(0)->getString(), "0");
    EXPECT_EQ(screen->getSeat(2)->getChildByTag<engine::Label>(PlayerObject::kScoreTag)->getString(),
              getString4Key("score") + ":-75");
    EXPECT_TRUE(screen->getSeat(2)->getChildByTag(PlayerObject::kMoveTag)->isVisible());
}

// With a single contract in the mask there is nothing to choose, so the screen passes it straight
// to the controller and stays enabled. Two or more contracts open the dialog, and nothing is sent
// until the user picks.
TEST_F(GameSceneTest, AMaskWithOneContractNeverShowsTheDialog) {
    struct Case {
        int mask;
        bool shown;
    };
    for (const Case c : {Case{kBidTrix, false}, Case{kBidKing, false}, Case{kBidKing | kBidLotosh, true},
                         Case{kClassicBidsMask, true}}) {
        SCOPED_TRACE(c.mask);
        GameScene* screen = quietTable();
        ASSERT_NE(screen, nullptr);
        // Made anew for every case, after the screen is built, so the check for the setBid line
        // sees just what onWantBid wrote.
        LogCapture log;
        screen->onWantBid(c.mask);
        EXPECT_EQ(screen->getChildByTag<BidScene>(GameScene::kDialogTag) != nullptr, c.shown);
        EXPECT_EQ(log.contains("Call Controller::setBid"), !c.shown);
        EXPECT_EQ(screen->isEnabled(), !c.shown);
        if (c.shown) {
            EXPECT_EQ(screen->getChildByTag(GameScene::kDialogTag)->getLocalZOrder(), GameScene::kDialogZ);
            EXPECT_FALSE(screen->getChildByTag<engine::Menu>(GameScene::kSettingsMenuTag)->isEnabled());
            EXPECT_FALSE(screen->getChildByTag<engine::Menu>(GameScene::kHomeMenuTag)->isEnabled());
        }
    }
}

TEST_F(GameSceneTest, TheDoublingDialogAndTheScoreSheetOpenOverADisabledScreen) {
    struct Case {
        const char* name;
        std::function<void(GameScene*)> open;
        int tag;
        // The tag alone would not tell which dialog opened, because the contract dialog, the
        // doubling dialog and the end-of-game popup all use kDialogTag; the type is checked too.
        std::function<bool(engine::Node*)> isExpected;
    };
    const Case cases[] = {
        {"doubling", [](GameScene* s) { s->onWantDuplicate(1 | 8); }, GameScene::kDialogTag,
         [](engine::Node* n) { return dynamic_cast<DuplicateScene*>(n) != nullptr; }},
        {"score sheet", [](GameScene* s) { s->onRoundFinished(); }, GameScene::kScoreSheetTag,
         [](engine::Node* n) { return dynamic_cast<ResultScene*>(n) != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameScene* screen = quietTable();
        ASSERT_NE(screen, nullptr);
        // Thirteen cards for seat 0, so that there is a hand card whose tapping can be seen to be
        // switched off by the dialog.
        hand = sortedHandFrom("2H 5H 9H QH 3C 8C KC 4D TD AD 6S JS AS");
        screen->onSetHand(0, &hand);
        // Lets the dealing animation run out before a dialog opens, since the first hand card is
        // used below.
        passTime(6);
        c.open(screen);
        engine::Node* dialog = screen->getChildByTag(c.tag);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(c.isExpected(dialog));
        EXPECT_EQ(dialog->getLocalZOrder(), GameScene::kDialogZ);
        EXPECT_FALSE(screen->isEnabled());
        EXPECT_FALSE(screen->getSeat(0)->getHandCard(0)->isTapEnabled());
        // The back key still reaches the paused screen.
        pressBack();
        EXPECT_NE(closePopupOf(screen), nullptr);
    }
}

TEST_F(GameSceneTest, TheSettingsSlideOpensOnlyWhenClosedAndRestingAndATableTapClosesIt) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    // The strip of 22 is in view from the start, so opening moves the whole screen left by the
    // rest of the slide: 378 for a slide 400 wide.
    const float shift = screen->getSlideSize().width - 22;
    // Taken while the screen rests at 0, where a place on the display and a place within the
    // screen are the same. That lets one value serve again below after the screen has moved.
    const engine::Vec2 settingsButton = worldCentreOf(buttonOf(screen, GameScene::kSettingsMenuTag));
    tap(settingsButton);
    EXPECT_TRUE(screen->isMenuMoving());
    // The dim appears when the movement starts, not when it ends; closing below hides it at its
    // start as well.
    EXPECT_TRUE(screen->getChildByTag(GameScene::kDimTag)->isVisible());
    EXPECT_TRUE(sounds.played("sounds/button.mp3"));
    // While it moves neither the button nor a tap on the table does anything more.
    stepSeconds(0.1);
    // The button travels with the screen, so its place within the screen is converted to where it
    // now is on the display. The untouched resting place would miss it.
    tap(screen->convertToWorldSpace(settingsButton));
    tap(kCentre);
    // Together with the 0.1 second before it, this is enough for the slide to arrive. Had one of
    // the two taps turned it round, it would not be open at this point.
    passTime(0.4);
    EXPECT_TRUE(screen->isMenuOpened());
    EXPECT_FALSE(screen->isMenuMoving());
    EXPECT_EQ(screen->getPosition(), engine::Vec2(-shift, 0));
    // The whole slide is in view now.
    EXPECT_EQ(screen->getSettingsLayer()->convertToWorldSpace({0, 0}).x, W - screen->getSlideSize().width);

    // Open: the settings button no longer moves anything; a tap on the table closes the slide.
    const int before = sounds.plays("sounds/button.mp3");
    screen->menuSettingsCallback(nullptr);
    EXPECT_EQ(sounds.plays("sounds/button.mp3"), before + 1);
    EXPECT_FALSE(screen->isMenuMoving());
    // A point on the part of the table that is still in view after the shift to the left.
    tap({200, 400});
    EXPECT_TRUE(screen->isMenuMoving());
    EXPECT_FALSE(screen->getChildByTag(GameScene::kDimTag)->isVisible());
    passTime(0.4);
    EXPECT_FALSE(screen->isMenuOpened());
    EXPECT_EQ(screen->getPosition(), engine::Vec2(0, 0));
}

TEST_F(GameSceneTest, TheBackKeyOverADialogOpensTheConfirmationAboveIt) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    screen->onWantBid(kClassicBidsMask);
    ASSERT_NE(screen->getChildByTag<BidScene>(GameScene::kDialogTag), nullptr);
    pressBack();
    ClosePopup* popup = closePopupOf(screen);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), GameScene::kClosePopupZ);
    // The confirmation must be drawn above the dialog it interrupts, or the user could not see or
    // answer it.
    EXPECT_GT(popup->getLocalZOrder(), screen->getChildByTag(GameScene::kDialogTag)->getLocalZOrder());
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, 0));
    // A second back key does not stack another confirmation.
    pressBack();
    // Both presses are over before the count, so a confirmation stacked by the second would make
    // it 2.
    int confirmations = 0;
    for (engine::Node* child : screen->getChildren())
        confirmations += dynamic_cast<ClosePopup*>(child) ? 1 : 0;
    EXPECT_EQ(confirmations, 1);
}

TEST_F(GameSceneTest, TheConfirmationIsShiftedWhileTheSlideIsOpenAndTheBackKeyWaitsForTheSlide) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    // Opens the slide directly, without the settings button, because the subject here is the back
    // key during and after the movement.
    screen->showMenu(true);
    stepSeconds(0.1);
    pressBack();  // still moving
    EXPECT_EQ(closePopupOf(screen), nullptr);
    passTime(0.4);
    pressBack();
    ClosePopup* popup = closePopupOf(screen);
    ASSERT_NE(popup, nullptr);
    // The popup is a child of the shifted screen, so it is moved the opposite way: with a slide
    // 400 wide the screen stands at -378 and the popup at +378, which meet at 0 on the display.
    EXPECT_EQ(popup->getPosition(), engine::Vec2(screen->getSlideSize().width - 22, 0));
    // On the display it stands where it would on an unshifted screen.
    EXPECT_EQ(popup->convertToWorldSpace({0, 0}), engine::Vec2(0, 0));
    EXPECT_FALSE(screen->isEnabled());
    saveScreenshot("table_slide_open_confirmation");
}

TEST_F(GameSceneTest, TheConfirmationsAnswersLeaveOrGoOn) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    screen->onBack();
    ClosePopup* popup = closePopupOf(screen);
    ASSERT_NE(popup, nullptr);
    popup->menuNoCallback(nullptr);
    // The popup is looked for one frame after the answer, not within the callback's own call.
    stepFrames(1);
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_EQ(closePopupOf(screen), nullptr);

    // The home button leads to the same confirmation as the back key, and it must open again after
    // an earlier "no".
    screen->menuHomeCallback(nullptr);
    popup = closePopupOf(screen);
    ASSERT_NE(popup, nullptr);
    popup->menuYesCallback(nullptr);
    // The controller is stopped at once, before the change of scene has finished, so no further
    // step of the game runs behind the transition.
    EXPECT_EQ(screen->getController()->getState(), GameController::Idle);
    passTime(0.6);
    // The count would be 0 if leaving the table removed handlers wholesale after the menu was
    // built, and the menu would then be drawn but deaf to taps.
    EXPECT_EQ(engine::Director::instance().getRunningScene(), menuScene);
    // The table's handlers are gone; the menu's, made after them, still answer.
    EXPECT_EQ(engine::Director::instance().getEventDispatcher().listenerCount(menuButton), 1u);
}

TEST_F(GameSceneTest, LeavingWithoutAMenuToGoBackToKeepsTheGameGoing) {
    // Takes away the factory that SetUp installed, so that leaving has nowhere to go.
    SceneRoutes::setMainMenu({});
    // Uses showTable and not quietTable: whether the tick survives the failed attempt to leave is
    // what the end of this test looks at.
    GameScene* screen = showTable();
    ASSERT_NE(screen, nullptr);
    engine::Scene* running = engine::Director::instance().getRunningScene();
    LogCapture log;
    screen->backMainMenu();
    EXPECT_TRUE(log.contains("no main menu"));
    EXPECT_TRUE(screen->isEnabled());
    EXPECT_NE(screen->getController()->getState(), GameController::Idle);
    passTime(0.6);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), running);
    EXPECT_EQ(screen->getSeat(0)->getLeftCount(), 13) << "the tick still deals";
}

// Seat 2 is left out on purpose, which shows that the box and the last-suit marks depend on the
// seats that played and not on a full trick of four.
TEST_F(GameSceneTest, TheLastRoundBoxShowsTheSmallCardOfEverySeatThatPlayed) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    const auto& cards = screen->getCardViews();
    // Seats 0, 1 and 3 played QS, 2H and TD; seat 2 played nothing.
    screen->onPlayed(0, cards[static_cast<std::size_t>(get_card_index(Card{kSpades, 12}))].get());
    screen->onPlayed(1, cards[static_cast<std::size_t>(get_card_index(Card{kHearts, 2}))].get());
    screen->onPlayed(3, cards[static_cast<std::size_t>(get_card_index(Card{kDiamonds, 10}))].get());
    screen->showLastCards();

    engine::Node* box = screen->getChildByTag(GameScene::kLastRoundTag);
    const float w = box->getContentSize().width;
    const float h = box->getContentSize().height;
    auto& textures = engine::TextureCache::instance();
    struct Expected {
        const char* picture;
        engine::Vec2 position;
    };
    // One size serves all three places, since the small card pictures are taken to be equally
    // large.
    const engine::Size small = pictureSize("cards/small/s12.png");
    const Expected expected[] = {{"cards/small/s12.png", GameScene::lastTrickPlace(0, {w, h}, small)},
                                 {"cards/small/h2.png", GameScene::lastTrickPlace(1, {w, h}, small)},
                                 {"cards/small/d10.png", GameScene::lastTrickPlace(3, {w, h}, small)}};
    ASSERT_EQ(box->getChildrenCount(), 4u);  // the header and three cards
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.picture);
        bool found = false;
        for (engine::Node* child : box->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            // Each card is recognised by its texture, so the order in which the box received its
            // children does not matter.
            if (sprite && sprite->getTexture() == textures.addImage(e.picture)) {
                found = true;
                EXPECT_EQ(sprite->getPosition(), e.position);
                EXPECT_EQ(sprite->getLocalZOrder(), 5);
            }
        }
        EXPECT_TRUE(found);
    }
    for (engine::Node* child : box->getChildren()) {
        if (auto* header = dynamic_cast<engine::Label*>(child)) {
            // The header starts at 17, as the layout test has it, and is set to 16 once the box
            // shows cards.
            EXPECT_EQ(header->getFontSize(), 16);
        }
    }
    // The mark shows for a seat that played and stays hidden for the one that did not.
    EXPECT_TRUE(screen->getSeat(1)->getChildByTag(PlayerObject::kLastSuitTag)->isVisible());
    EXPECT_FALSE(screen->getSeat(2)->getChildByTag(PlayerObject::kLastSuitTag)->isVisible());
}

// Cards fly off by a full screen width or height towards the winner's side: seat 0 down, 1 left, 2
// up, 3 right. A card at x 500 won by seat 1 ends at 500 - 1280 = -780. Winner 7 is no seat, and
// the card then stays where it is.
TEST_F(GameSceneTest, PlayedCardsLeaveTowardsTheTrickWinner) {
    struct Case {
        int winner;
        engine::Vec2 away;
    };
    for (const Case c :
         {Case{0, {0, -H}}, Case{1, {-W, 0}}, Case{2, {0, H}}, Case{3, {W, 0}}, Case{7, {0, 0}}}) {
        SCOPED_TRACE(c.winner);
        GameScene* screen = quietTable();
        ASSERT_NE(screen, nullptr);
        CardSprite* card = screen->getCardViews()[20].get();
        screen->onPlayed(1, card);
        // Makes the count non-zero, so that its fall to 0 below means something.
        screen->raiseTrickCardCount();
        const engine::Vec2 start = card->getPosition();
        screen->removePlayedCards(c.winner);
        // Read before any time passes: the count is cleared when the cards set off, not when they
        // have landed, so the next trick can start counting from 0.
        EXPECT_EQ(screen->getTrickCardCount(), 0);
        passTime(0.6);
        EXPECT_EQ(card->getPosition(), start + c.away);
    }
}

TEST_F(GameSceneTest, NewRoundGathersEveryCardFaceDownUnderTheScreen) {
    GameScene* screen = showTable();
    ASSERT_NE(screen, nullptr);
    passTime(7);  // the first tick deals
    ASSERT_EQ(screen->getSeat(0)->getLeftCount(), 13);
    // Takes one card out of the hand and puts it on the table, so newRound has to gather cards
    // from both.
    screen->onPlayed(2, screen->getSeat(2)->getHandCard(0));
    screen->newRound();
    const auto& cards = screen->getCardViews();
    for (int i = 0; i < 52; ++i) {
        const CardSprite* card = cards[static_cast<std::size_t>(i)].get();
        EXPECT_EQ(card->getParent(), screen) << i;
        // The order now follows the index, which gives every card a z of its own, from 1000 to
        // 1051.
        EXPECT_EQ(card->getLocalZOrder(), 1000 + i) << i;
        EXPECT_EQ(card->getPosition(), screen->getCardHome()) << i;
        EXPECT_EQ(card->getRotation(), 0) << i;
        EXPECT_FALSE(card->isFaceUp()) << i;
        // -1 stands for a card that is in no hand.
        EXPECT_EQ(card->getHandIndex(), -1) << i;
    }
    for (int s = 0; s < 4; ++s) EXPECT_EQ(screen->getPlayedCard(s), nullptr);
}

TEST_F(GameSceneTest, APlayForASeatWithoutCardsIsLoggedAndIgnored) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    LogCapture log;
    // The quiet table has not dealt, so seat 2 has no card in slot 4. The call must end before it
    // counts a card towards the trick.
    screen->onPlayCard(2, 4);
    EXPECT_TRUE(log.contains("No cards!"));
    EXPECT_EQ(screen->getTrickCardCount(), 0);
}

TEST_F(GameSceneTest, TheTickFollowsTheSpeedTheScreenWasBuiltWith) {
    for (const auto& [speed, interval] : {std::pair{0, 0.5f}, std::pair{1, 1.0f}}) {
        // Set before the screen is made, since the interval is taken from the speed at that time:
        // 0 gives half a second and 1 a whole second.
        AppService::speedMode = speed;
        GameScene* screen = showTable();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getStepInterval(), interval);
    }
}

TEST_F(GameSceneTest, AFinishedTrainingGameUpdatesNoRecordButShowsThePopup) {
    // Starting values other than zero let the test notice a reset as well as an increase.
    Game::points = 40;
    Game::win = 3;
    GameScene* screen = quietTable(0);
    ASSERT_NE(screen, nullptr);
    screen->onGameFinished(true);
    EXPECT_TRUE(sounds.played("sounds/win.mp3"));
    EXPECT_EQ(Game::win, 3);
    EXPECT_EQ(Game::points, 40);
    EXPECT_NE(screen->getChildByTag<ResultPopup>(GameScene::kDialogTag), nullptr);
    EXPECT_FALSE(screen->isEnabled());
}

TEST_F(GameSceneTest, AFinishedRankedGameRecordsTheLoss) {
    Game::points = 40;
    // Mode 10 is a ranked table, where a loss goes into the record; mode 0 above is training and
    // leaves it alone.
    GameScene* screen = quietTable(10);
    ASSERT_NE(screen, nullptr);
    screen->onGameFinished(false);
    EXPECT_TRUE(sounds.played("sounds/lose.mp3"));
    EXPECT_EQ(Game::lose, 1);
}

// The controller's report of a finished game of one deal, straight to what the screen listens with.
void finishOneDealGame(GameScene* screen, bool win) {
    GameEvents* events = screen->getController()->getEvents();
    // An ASSERT in a helper returns from the helper alone and needs it to return void; the calling
    // test goes on, already marked as failed.
    ASSERT_NE(events, nullptr);
    const SeatScores scores = {-45, -60, -45, -45};
    // After a single deal the totals equal that deal's scores, so the same array is passed for
    // both. The order matters: the deal is reported first, then the end, and last the screen is
    // told.
    events->onRound(0, kBidLotosh, scores, scores);
    events->onEnd(scores, win);
    screen->onGameFinished(win);
}

TEST_F(GameSceneTest, AFinishedGameCountsInTheStatisticsAndADamagedTableStopsNothing) {
    Game::points = 40;
    finishOneDealGame(quietTable(10), false);
    const auto games = Statistics::games();
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 1u);
    // The mode the table was opened with is what the statistics keep as the stake; the training
    // game at the end of this file has 0 here.
    EXPECT_EQ(games->front().stake, 10);
    EXPECT_FALSE(games->front().win);
    ASSERT_EQ(games->front().deals.size(), 1u);
    EXPECT_EQ(games->front().deals.front().score, -45);

    // Someone damaged the statistics' deals table: logged, and the game ends as ever.
    Statistics::close();
    // The test changes the database through a connection of its own, after the statistics have
    // closed theirs, and closes it again before the next game needs the file.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(Statistics::databasePath().c_str(), &db), SQLITE_OK);
    // The new table has the right name but just one column, x. It is therefore found, yet the row
    // of a deal does not fit it, and saving fails.
    ASSERT_EQ(
        sqlite3_exec(db, "DROP TABLE stat_deals; CREATE TABLE stat_deals(x)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    LogCapture log;
    GameScene* next = quietTable(10);
    finishOneDealGame(next, true);
    EXPECT_TRUE(log.contains("StatsStore: saving a game's statistics failed"));
    // The second game was won and the first one lost, so 1 and 1 show that the player's record was
    // updated although the statistics could not be saved.
    EXPECT_EQ(Game::win, 1);
    EXPECT_EQ(Game::lose, 1);
    EXPECT_NE(next->getChildByTag<ResultPopup>(GameScene::kDialogTag), nullptr);
}

TEST_F(GameSceneTest, TheRecordButtonSwapsItsPicturesAndHandler) {
    GameScene* screen = quietTable();
    ASSERT_NE(screen, nullptr);
    // The button is never added to a scene; activate calls its handler directly, so no layout or
    // touch is involved.
    auto* button =
        engine::MenuItemImage::create("Buttons/record.png", "Buttons/record.png",
                                      [screen](engine::Ref* sender) { screen->menuRecordCallback(sender); });
    auto& textures = engine::TextureCache::instance();
    LogCapture log;
    button->activate();
    EXPECT_EQ(button->getNormalImage()->getTexture(), textures.addImage("Buttons/record_stop.png"));
    // The second press has to run the handler that the first one put in place. The log below shows
    // each handler called once; without the swap the first would have been called twice.
    button->activate();
    EXPECT_EQ(button->getNormalImage()->getTexture(), textures.addImage("Buttons/record.png"));
    EXPECT_EQ(log.count("Call GameScene::menuRecordCallback"), 1);
    EXPECT_EQ(log.count("Call GameScene::menuStopRecordCallback"), 1);
}

// Plays a whole training game of four kingdoms by taps alone: the user's enabled cards, the
// contract and doubling dialogs' buttons and the score sheet's close button, up to the
// end-of-game popup, whose close button goes back to the main menu.
TEST_F(GameSceneTest, AWholeTrainingGameIsPlayedByTapsAlone) {
    // Frames of half a second, the table's tick, of which one in ten is drawn: the game's timers and
    // flights depend only on elapsed time, and the screenshots below draw their own frames.
    engine::Director::instance().setLongestFrame(0.5);
    engine::Director::instance().setDrawEvery(10);
    GameScene* screen = showTable(0);
    ASSERT_NE(screen, nullptr);
    // Needed for its width alone, to work out where on a card to tap.
    const engine::Size card = pictureSize("cards/normal/h2.png");
    int userCards = 0;
    int contractsChosen = 0;
    int doublingsAnswered = 0;
    int sheetsClosed = 0;
    bool doubledOnce = false;
    ResultPopup* popup = nullptr;
    bool shotDeal = false;
    bool shotTrick = false;
    bool shotTrix = false;

    // At half a second a step, 12000 steps allow 6000 seconds of game time. A game that gets stuck
    // thus ends in the failed popup check after the loop instead of hanging the run.
    for (int frame = 0; frame < 12000 && !popup; ++frame) {
        passTime(0.5, 0.5);
        // Mid-deal: seat 1 holds seven cards already while the user's pile is not fanned yet.
        CardSprite* seventh = screen->getSeat(1)->getHandCard(6);
        // Slot 12 is the last of thirteen, so the user's hand is not complete while this card
        // still belongs to the screen and not to the seat.
        CardSprite* usersLast = screen->getSeat(0)->getHandCard(12);
        if (!shotDeal && seventh && seventh->getParent() == screen->getSeat(1) && usersLast &&
            usersLast->getParent() == screen) {
            saveScreenshot("table_deal");
            shotDeal = true;
        }
        // The sheet is dealt with before anything else, as it covers the table. Each branch that
        // taps something starts the loop anew, so the next look at the screen comes after time has
        // passed.
        if (auto* sheet = screen->getChildByTag(GameScene::kScoreSheetTag)) {
            engine::MenuItemImage* close = findButton(sheet, "Buttons/btn_close.png");
            ASSERT_NE(close, nullptr);
            tap(worldCentreOf(close));
            ++sheetsClosed;
            continue;
        }
        engine::Node* dialog = screen->getChildByTag(GameScene::kDialogTag);
        // A cast of a null dialog gives null, so with nothing open all three casts fail and the
        // loop falls through to playing a card.
        if (auto* bid = dynamic_cast<BidScene*>(dialog)) {
            // The first contract still offered, left to right.
            engine::MenuItem* first = nullptr;
            // Tags run in the order of the contracts. One that is no longer offered has no button
            // under its tag and leaves first at null, and the search moves on to the next.
            for (int tag = BidScene::kKingTag; tag <= BidScene::kComplexTag && !first; ++tag) {
                if (auto* menu = bid->getChildByTag(tag))
                    first = menu->getChildByTag<engine::MenuItem>(tag + BidScene::kButtonTagOffset);
            }
            ASSERT_NE(first, nullptr);
            tap(worldCentreOf(first));
            ++contractsChosen;
            continue;
        }
        if (auto* doubling = dynamic_cast<DuplicateScene*>(dialog)) {
            if (!doubledOnce) {
                // Double once in the game: the first offered card's toggle.
                for (engine::Node* child : doubling->getChildren()) {
                    auto* menu = dynamic_cast<engine::Menu*>(child);
                    if (!menu || menu->getChildren().empty()) continue;
                    // The close button also sits in a menu, but its item is an image and not a
                    // toggle, so the cast passes over it.
                    if (auto* toggle = dynamic_cast<engine::MenuItemToggle*>(menu->getChildren().front())) {
                        tap(worldCentreOf(toggle));
                        // Set from the chosen mask and not from the tap itself, so a tap without
                        // effect is tried again at the next doubling dialog.
                        doubledOnce = doubling->getChosenMask() != 0;
                        break;
                    }
                }
            }
            engine::MenuItemImage* close = findButton(doubling, "Buttons/btn_close.png");
            ASSERT_NE(close, nullptr);
            tap(worldCentreOf(close));
            ++doublingsAnswered;
            continue;
        }
        popup = dynamic_cast<ResultPopup*>(dialog);
        // Leaves before the card loop, because the game is over and no hand is left to play from.
        if (popup) break;

        PlayerObject* user = screen->getSeat(0);
        for (int slot = 0; slot < PlayerObject::kSlots; ++slot) {
            CardSprite* view = user->getHandCard(slot);
            // Slots can be empty, and a card is playable just when both flags are on: one says
            // that touch is on for this card, the other goes off while a dialog covers the table.
            if (!view || !view->isTouchOn() || !view->isTapEnabled()) continue;
            if (!shotTrix && screen->isTrixBid() && user->getLeftCount() < 9) {
                saveScreenshot("table_trix");
                shotTrix = true;
            }
            if (!shotTrick && !screen->isTrixBid() && screen->getTrickCardCount() >= 2) {
                saveScreenshot("table_trick");
                shotTrick = true;
            }
            const int before = user->getLeftCount();
            // Taps 15 inside the card's left edge, not on its middle, which a neighbour in the fan
            // may cover. The card's own origin is its centre: for a card 120 wide, x is -60 + 15 =
            // -45.
            tap(view->convertToWorldSpace({-card.width / 2 + 15, 0}));
            // No time passes between tap and check, so the card must leave the hand at once.
            // Exactly one card may go, even if the tap falls where two overlap.
            ASSERT_EQ(user->getLeftCount(), before - 1) << "a tap on an enabled card plays it";
            ++userCards;
            break;
        }
    }
    ASSERT_NE(popup, nullptr) << "the game did not end";
    GameResult* result = screen->getController()->getGameResult();
    EXPECT_EQ(result->getKingdomCount(), 4);
    // Four kingdoms of five contracts make 20 deals. The sheet closes after 19 of them, because
    // the last deal leads to the popup instead.
    EXPECT_EQ(result->getRoundCount(), 20);
    EXPECT_EQ(sheetsClosed, 19);
    // The user owns one kingdom: five contracts, the last one taken without the dialog.
    EXPECT_EQ(contractsChosen, 4);
    EXPECT_GE(doublingsAnswered, 0);
    // Thirteen cards in each of 20 deals give 260 at most; more than 100 taps show that the user's
    // hand was really played from here.
    EXPECT_GT(userCards, 100);
    EXPECT_EQ(Game::getWin() + Game::getLose(), 0) << "training updates no record";
    // It counts in the statistics all the same, deal by deal as the sheet has it.
    const auto games = Statistics::games();
    ASSERT_TRUE(games.has_value());
    ASSERT_EQ(games->size(), 1u);
    EXPECT_EQ(games->front().deals.size(), 20u);
    // Seat 0 is the user, and the stored total has to agree with the controller's own result,
    // which was built up separately over the whole game.
    EXPECT_EQ(games->front().totals[0], result->getTotalScore(0));
    EXPECT_EQ(games->front().stake, 0);

    engine::MenuItemImage* close = findButton(popup, "Buttons/btn_close.png");
    ASSERT_NE(close, nullptr);
    tap(worldCentreOf(close));
    // Gives the change of scene time to finish before the running scene is compared.
    passTime(0.6);
    EXPECT_EQ(engine::Director::instance().getRunningScene(), menuScene);
}

}  // namespace
