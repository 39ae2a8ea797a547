// The end-of-game popup: its layout, the result and what it means for won, lost, training and
// ranked games, its pictures, the final standings solo and with partners, the layout invariants in
// both languages (Arabic mirrored), and where each button takes the user.

#include "table/result_popup.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/transition_scene.h"
#include "flow/game_controller.h"
#include "flow/game_result.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "support/contrast.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

// A table whose continue button finds a new game to go to.
class FakeTable : public RecordingTableScreen {
  public:
    // createGameScene on this table can hand out the scene held here. A test that wants the other
    // outcome empties nextGame before the popup opens.
    FakeTable() { nextGame.reset(engine::Scene::create()); }
};

// The middle of the 1280 by 800 design area, on which the expected positions are based.
constexpr float kCx = 640, kCy = 400;

// Fixture that opens the popup on an otherwise empty scene, with a fake table that records the
// calls it gets. The popup's effect is then read from that list, from the host's children and from
// the sounds played.
class ResultPopupTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }
    // The play mode, scores, language and the static Game values must be set before this call,
    // because the popup fills in its texts while it is being opened.
    ResultPopup* openPopup(bool win) {
        auto* popup = ResultPopup::create();
        // The screen comes first: the standings shown by viewResult are taken from its game.
        popup->setScreen(&table);
        popup->viewResult(win, Game::getWin(), Game::getLose());
        // The second 2000 is the tag. The tests look it up on the host to see whether the popup is
        // still there or has removed itself.
        host->addChild(popup, 2000, 2000);
        return popup;
    }
    // Takes the first item of the first menu among the popup's children, or null if there is no
    // menu or the item is of another type. The menu must not be empty.
    static engine::MenuItemImage* closeItem(ResultPopup* popup) {
        for (auto* child : popup->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                return dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front());
            }
        }
        return nullptr;
    }

    FakeTable table;
    engine::Layer* host = nullptr;
};

TEST_F(ResultPopupTest, ButtonsFollowTheBackgroundSize) {
    // The expected places are worked out from the pictures' real sizes, so the popup is held to
    // following its background and not to fixed coordinates.
    const engine::Size bg = pictureSize("popup/bg_result.png");
    const engine::Size close = pictureSize("Buttons/btn_close.png");
    // A picture that could not be read would have no width, and every sum below would then be
    // meaningless.
    ASSERT_GT(bg.width, 0);
    ResultPopup* popup = openPopup(true);

    engine::Sprite* background = nullptr;  // the largest picture: the result's own is small
    for (auto* child : popup->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && (!background || sprite->getContentSize().width > background->getContentSize().width))
            background = sprite;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getLocalZOrder(), 2);
    EXPECT_EQ(background->getPosition(), engine::Vec2(kCx, kCy));
    EXPECT_EQ(background->getContentSize(), bg);

    auto* closeButton = closeItem(popup);
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->getParent()->getLocalZOrder(), 2);
    // The panel's right edge, less half the button and a margin of 95. With a panel 800 wide and a
    // button 60 wide this is 240 + 800 - 30 - 95 = 915.
    EXPECT_FLOAT_EQ(closeButton->getPosition().x, (1280 - bg.width) / 2 + bg.width - close.width / 2 - 95);
    // The y axis points up, so this counts down from the panel's top edge. With a panel 600 high
    // and a button 60 high it is 100 + 600 - 30 - 20 = 650.
    EXPECT_FLOAT_EQ(closeButton->getPosition().y, (800 - bg.height) / 2 + bg.height - close.height / 2 - 20);

    engine::Button* next = popup->getContinueButton();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->getParent(), popup);
    EXPECT_EQ(next->getLocalZOrder(), 7);
    // First in the button row at the panel's foot, review beside it, the two centred.
    engine::Button* review = popup->getReviewButton();
    ASSERT_NE(review, nullptr);
    // The row lies 75 above the panel's lower edge, so a panel 600 high puts it at 100 + 75 = 175.
    EXPECT_FLOAT_EQ(next->getPosition().y, (800 - bg.height) / 2 + 75);
    EXPECT_FLOAT_EQ(review->getPosition().y, next->getPosition().y);
    EXPECT_LT(next->getPosition().x, review->getPosition().x);
    EXPECT_FLOAT_EQ((next->getPosition().x + review->getPosition().x) / 2, kCx);
    EXPECT_TRUE(next->isVisible());
    EXPECT_TRUE(next->isTouchEnabled());
    EXPECT_EQ(next->getTitleText(), getString4Key("r_continue"));
    EXPECT_EQ(next->getTitleLabel()->getFontFile(), getFont(0));
    EXPECT_EQ(next->getTitleLabel()->getFontSize(), 45);

    engine::Button* share = popup->getShareButton();
    ASSERT_NE(share, nullptr);
    // Share is a child of the background and not of the popup, so its position is measured from
    // the background's lower left corner.
    EXPECT_EQ(share->getParent(), background);
    EXPECT_EQ(share->getLocalZOrder(), 8);
    EXPECT_EQ(share->getPosition(), engine::Vec2(bg.width / 2, bg.height / 4));
    EXPECT_FALSE(share->isVisible());
    EXPECT_EQ(share->getTitleText(), getString4Key("r_share"));
}

// One finished game and the lines it must give. The game mode is also the number of points at
// stake, with 0 for training, and points is the total after the game, which the popup shows as it
// is.
struct OutcomeCase {
    const char* name;
    bool win;
    int gameMode;
    int points;
    const char* resultKey;
    std::string pointsText;
};

// The fixture already derives from the test class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ResultOutcomeTest : public ResultPopupTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ResultOutcomeTest, ResultAndPointsLines) {
    const OutcomeCase& c = GetParam();
    // These are static values, so each case sets both and does not depend on what an earlier test
    // left there.
    Game::gameMode = c.gameMode;
    Game::points = c.points;
    ResultPopup* popup = openPopup(c.win);

    auto* result = popup->getChildByTag<engine::Label>(ResultPopup::kResultTag);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getString(), getString4Key(c.resultKey));
    EXPECT_EQ(result->getLocalZOrder(), 3);
    // A quarter of the screen height above the middle: 400 + 200 = 600. The meaning line sits an
    // eighth above it, at 500.
    EXPECT_EQ(result->getPosition(), engine::Vec2(kCx, kCy + 800.0f / 4));
    EXPECT_EQ(result->getTextColor(), engine::Color4B(15, 115, 195, 255));
    EXPECT_EQ(result->getFontSize(), 60);

    // What the result means, on the ribbon: the points won or lost with their unit and the new
    // total, or that a training game has none.
    auto* meaning = popup->getMeaningLine();
    ASSERT_NE(meaning, nullptr);
    EXPECT_EQ(meaning->getString(), c.pointsText);
    EXPECT_EQ(meaning->getPosition(), engine::Vec2(kCx, kCy + 800.0f / 8));
    EXPECT_EQ(meaning->getTextColor(), engine::Color4B(255, 255, 255, 255));

    // A picture of its own for a win and for a loss.
    ASSERT_NE(popup->getResultPicture(), nullptr);
    // The sprite made here only serves to find the texture of the expected file; it is not added
    // to the scene.
    EXPECT_EQ(popup->getResultPicture()->getTexture(),
              engine::Sprite::create(c.win ? "popup/result_win.png" : "popup/result_lose.png")->getTexture());
}

// A won mode 10 game with a total of 160 reads "+10 points · total 160": the stake is not added
// again. The lambda turns each case's name into the test's name, so names must be unique and made
// of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Games, ResultOutcomeTest,
    ::testing::Values(OutcomeCase{"TrainingWon", true, 0, 150, "you_win", "Training game · no points"},
                      OutcomeCase{"TrainingLost", false, 0, 150, "you_lose", "Training game · no points"},
                      OutcomeCase{"PublicWon", true, 10, 160, "you_win", "+10 points · total 160"},
                      OutcomeCase{"ExpertLost", false, 20, 0, "you_lose", "-20 points · total 0"}),
    [](const auto& param) { return std::string(param.param.name); });

// The standings come from the screen's game: solo the four seats by total with shared places for
// equal totals, with partners the two sides; the user's row is marked.
struct StandingsCase {
    const char* name;
    bool partners;
    // Scores by seat, with the user at seat 0. The lists after it go by row from the top and must
    // be equally long.
    std::array<int, 4> totals;       // seats 0..3
    std::vector<std::string> names;  // top to bottom
    std::vector<std::string> places;
    std::vector<std::string> shownTotals;
    // Counted from 0 at the top; with partners it is the row of the user's side.
    int userRow;
};

class ResultStandingsTest : public ResultPopupTest, public ::testing::WithParamInterface<StandingsCase> {};

TEST_P(ResultStandingsTest, RowsListEverySeatOrSideByItsTotal) {
    const StandingsCase& c = GetParam();
    // The play mode decides whether the popup lists four seats or two sides, so it is set before
    // the popup reads the game.
    table.controller->setPlayMode(c.partners, false);
    // A single round is scored, so its four values are also the final totals.
    table.controller->getGameResult()->addRoundScore(kBidLotosh, c.totals[0], c.totals[1], c.totals[2],
                                                     c.totals[3]);
    ResultPopup* popup = openPopup(true);
    const auto& rows = popup->getStandingRows();
    // The test stops here on a wrong number of rows, since the loop uses the same index for the
    // expected lists.
    ASSERT_EQ(rows.size(), c.names.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name->getString(), c.names[i]) << i;
        EXPECT_EQ(rows[i].place->getString(), c.places[i]) << i;
        EXPECT_EQ(rows[i].total->getString(), c.shownTotals[i]) << i;
        // Checked on each row, so the mark must be on the user's row and on no other.
        EXPECT_EQ(rows[i].user, static_cast<int>(i) == c.userRow) << i;
        if (i > 0) {
            // With y pointing up, a row further down the list has the smaller y.
            EXPECT_LT(rows[i].name->getPosition().y, rows[i - 1].name->getPosition().y) << "top to bottom";
        }
    }
}

// Solo, -45 is only third best, so the user is in row 2. In the tie both seats with 100 share
// place 1 in seat order and the next is 3, as place 2 is used up. With partners, seats 0 and 2
// make -100 - 20 = -120 and seats 1 and 3 make 40 - 70 = -30, so "Them" comes first.
INSTANTIATE_TEST_SUITE_P(
    Games, ResultStandingsTest,
    ::testing::Values(
        StandingsCase{"Solo",
                      false,
                      {-45, -105, -15, -30},
                      {"Player 2", "Player 3", "You", "Player 1"},
                      {"1", "2", "3", "4"},
                      {"-15", "-30", "-45", "-105"},
                      2},
        StandingsCase{"SoloTieForFirst",
                      false,
                      {100, 100, -50, -150},
                      {"You", "Player 1", "Player 2", "Player 3"},
                      {"1", "1", "3", "4"},
                      {"100", "100", "-50", "-150"},
                      0},
        StandingsCase{
            "Partners", true, {-100, 40, -20, -70}, {"Them", "Us"}, {"1", "2"}, {"-30", "-120"}, 1}),
    [](const auto& param) { return std::string(param.param.name); });

// What a player sees must fit: the title, its picture, the meaning line on the ribbon, every row of
// the standings and the buttons lie on the panel's face without touching one another, every text of
// the popup's own reads at 4.5 : 1 at least (the buttons' pictures have their own checks), and Arabic mirrors
// the columns (place on the right) and the button row.
struct LayoutCase {
    const char* name;
    // 0 is English and 1 is Arabic; the mirrored checks below compare against 1.
    int language;
    bool partners;
    bool win;
    int gameMode;
};

class ResultLayoutTest : public ResultPopupTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ResultLayoutTest, EverythingFitsApartAndReads) {
    const LayoutCase& c = GetParam();
    // The language is set before the popup is opened, because both its texts and the side each
    // column goes to depend on it.
    useLanguage(c.language);
    Game::gameMode = c.gameMode;
    // A total of four digits, and a score of -1050 below, make the lines long enough to test the
    // room they have.
    Game::points = 1250;
    table.controller->setPlayMode(c.partners, false);
    // With partners these scores add up to 300 for seats 0 and 2 and -1200 for seats 1 and 3.
    table.controller->getGameResult()->addRoundScore(kBidTrix, 200, -150, 100, -1050);
    ResultPopup* popup = openPopup(c.win);
    engine::Button* second = popup->getReviewButton();
    ASSERT_NE(second, nullptr);
    // A frame must be drawn before the picture is captured, or the popup would not be in it and
    // the contrast could not be measured.
    stepFrames(1);
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    const engine::Size design(1280, 800);

    const engine::Size bg = pictureSize("popup/bg_result.png");
    // The panel without an 18 wide border on each side, hence 36 off the width and height. A panel
    // 800 wide runs from 240 to 1040, and its face from 258 to 1022.
    const engine::Rect face((1280 - bg.width) / 2 + 18, (800 - bg.height) / 2 + 18, bg.width - 36,
                            bg.height - 36);
    // Measures the drawn letters and not the label's box, which can be larger than its text. Two
    // opposite corners are enough as long as the label is not rotated.
    const auto inkBox = [](const engine::Label* label) {
        const engine::Rect ink = label->inkBounds();
        const engine::Vec2 low = label->convertToWorldSpace({ink.minX(), ink.minY()});
        const engine::Vec2 high = label->convertToWorldSpace({ink.maxX(), ink.maxY()});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // Builds the box from the content size around the world centre, so it fits nodes shown
    // unrotated and at their natural size.
    const auto nodeBox = [](const engine::Node* node) {
        const engine::Vec2 centre = worldCentreOf(node);
        const engine::Size size = node->getContentSize();
        return engine::Rect(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
    };
    // The name kept with each box is what a failure prints, so it tells which two parts collide.
    std::vector<std::pair<std::string, engine::Rect>> boxes;
    // Only the popup's own texts go in here for the contrast check; the button titles are left
    // out.
    std::vector<const engine::Label*> texts;
    auto* result = popup->getChildByTag<engine::Label>(ResultPopup::kResultTag);
    ASSERT_NE(result, nullptr);
    ASSERT_NE(popup->getMeaningLine(), nullptr);
    ASSERT_NE(popup->getResultPicture(), nullptr);
    boxes.emplace_back("result", inkBox(result));
    boxes.emplace_back("picture", nodeBox(popup->getResultPicture()));
    boxes.emplace_back("meaning", inkBox(popup->getMeaningLine()));
    boxes.emplace_back("continue", nodeBox(popup->getContinueButton()));
    boxes.emplace_back("review", nodeBox(second));
    texts.push_back(result);
    texts.push_back(popup->getMeaningLine());

    const auto& rows = popup->getStandingRows();
    // The row count is checked first, so that a popup without standings cannot pass by having
    // nothing to compare.
    ASSERT_EQ(rows.size(), c.partners ? 2u : 4u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const engine::Label* label : {rows[i].place, rows[i].name, rows[i].total}) {
            boxes.emplace_back("row " + std::to_string(i) + " " + label->getString(), inkBox(label));
            texts.push_back(label);
        }
        // Arabic: the place on the right, the total on the left.
        const bool placeRight = worldCentreOf(rows[i].place).x > worldCentreOf(rows[i].total).x;
        // The comparison holds in both directions: English must have the place on the left just as
        // Arabic must have it on the right.
        EXPECT_EQ(placeRight, c.language == 1) << "row " << i;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const engine::Rect& a = boxes[i].second;
        EXPECT_TRUE(a.minX() >= face.minX() && a.maxX() <= face.maxX() && a.minY() >= face.minY() &&
                    a.maxY() <= face.maxY())
            << boxes[i].first << " leaves the panel";
        // Starting at i + 1 compares each pair once and never a box with itself.
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            const engine::Rect& b = boxes[j].second;
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // boxes spanning 0 to 10 and 10 to 20 share an edge but do not count as overlapping.
            const bool overlap =
                a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
            EXPECT_FALSE(overlap) << boxes[i].first << " overlaps " << boxes[j].first;
        }
    }
    for (const engine::Label* text : texts) {
        // The contrast is taken from the captured frame, so it is against what is really drawn
        // behind the text; the design size relates the label's place to the frame's pixels.
        EXPECT_GE(test::contrastBesideInk(frame, design, *text), 4.5) << text->getString();
    }
    // The row of buttons: continue, the confirming one, first in reading order.
    const bool continueRight = worldCentreOf(popup->getContinueButton()).x > worldCentreOf(second).x;
    EXPECT_EQ(continueRight, c.language == 1);
}

// Each language runs once solo and once with partners, so both column directions are tested with
// four rows and with two.
INSTANTIATE_TEST_SUITE_P(Games, ResultLayoutTest,
                         ::testing::Values(LayoutCase{"SoloWonRankedEnglish", 0, false, true, 10},
                                           LayoutCase{"SoloLostTrainingArabic", 1, false, false, 0},
                                           LayoutCase{"PartnersLostRankedArabic", 1, true, false, 20},
                                           LayoutCase{"PartnersWonTrainingEnglish", 0, true, true, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ResultPopupTest, CloseGoesBackToTheMainMenu) {
    ResultPopup* popup = openPopup(true);
    tap(worldCentreOf(closeItem(popup)));
    // The fake table only records the call and changes no scene, so the popup's own removal can
    // still be checked on the host afterwards.
    EXPECT_EQ(table.calls, std::vector<std::string>{"backMainMenu"});
    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

TEST_F(ResultPopupTest, ContinueFadesToANewTableInTheSameModeWithoutAStake) {
    Game::gameMode = 10;
    Game::points = 40;
    ResultPopup* popup = openPopup(false);
    // The pointer is taken before the tap, because continuing hands the scene on and nextGame may
    // no longer hold it.
    engine::Scene* next = table.nextGame.get();
    tap(worldCentreOf(popup->getContinueButton()));

    EXPECT_EQ(table.calls, std::vector<std::string>{"createGameScene 10"});
    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    // The new game must not cost anything on the way in: taking the stake of 10 would leave 30.
    EXPECT_EQ(Game::points, 40);
    auto& director = engine::Director::instance();
    // After one frame the running scene is the transition and not yet the new table; 0.6 seconds
    // later the fade is over and the new scene itself runs.
    stepFrames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(director.getRunningScene()), nullptr) << "a fade";
    stepSeconds(0.6);
    EXPECT_EQ(director.getRunningScene(), next);
}

TEST_F(ResultPopupTest, ContinueWithoutANewTableGoesBackToTheMenu) {
    // With no scene to hand out, the popup first asks for a game and then falls back to the menu,
    // and the recorded calls show that order. The 0 is the training mode.
    table.nextGame.reset();
    ResultPopup* popup = openPopup(true);
    tap(worldCentreOf(popup->getContinueButton()));
    EXPECT_EQ(table.calls, (std::vector<std::string>{"createGameScene 0", "backMainMenu"}));
}

TEST_F(ResultPopupTest, ShareGivesTheTableBackAndKeepsThePopup) {
    ResultPopup* popup = openPopup(true);
    // The callback is called directly because the share button is hidden and cannot be tapped.
    popup->menuShareCallback(nullptr);
    // The popup gives the table its input back but stays on the host, unlike close and continue,
    // which remove it.
    EXPECT_EQ(table.calls, std::vector<std::string>{"setEnabled 1"});
    EXPECT_EQ(host->getChildByTag(2000), popup);
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
}

struct PopupShot {
    // Used both as the test's name and as the end of the screenshot's file name, so it must be
    // unique and fit for both.
    const char* name;
    int language;
    bool win;
    int gameMode;
};

class ResultPopupShotTest : public ResultPopupTest, public ::testing::WithParamInterface<PopupShot> {};

TEST_P(ResultPopupShotTest, PopupOverTheFelt) {
    const PopupShot& c = GetParam();
    useLanguage(c.language);
    Game::gameMode = c.gameMode;
    Game::points = 130;
    // The felt is only a backdrop at order 0, far below the popup's 2000. If the picture cannot be
    // loaded, the test goes on without it.
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(kCx, kCy);
        host->addChild(felt, 0);
    }
    openPopup(c.win);
    stepFrames(1);
    saveScreenshot(std::string("result_popup_") + c.name);
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    // The middle lies on the panel and (20, 20) near a corner outside it, so equal colours would
    // mean that the popup was not drawn.
    EXPECT_NE(frame.pixelAtDesign({kCx, kCy}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, ResultPopupShotTest,
                         ::testing::Values(PopupShot{"en_training_won", 0, true, 0},
                                           PopupShot{"en_public_lost", 0, false, 10},
                                           PopupShot{"ar_training_won", 1, true, 0},
                                           PopupShot{"ar_expert_lost", 1, false, 20}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
