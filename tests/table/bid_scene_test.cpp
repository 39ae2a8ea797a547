// The contract choice dialog: its layout in both variants for every kind of mask, and a press that
// reaches a real game waiting for the user's contract.

#include "table/bid_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/scene.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/user_default.h"
#include "flow/game_controller.h"
#include "flow/recording_view.h"
#include "model/card_deck.h"
#include "services/app_service.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "support/case_names.h"
#include "support/log_capture.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

using FakeTable = RecordingTableScreen;

// Gives each test an empty host layer and a recording table for the dialog to report to. The
// parameterised suites below derive from it and add only their case type.
class BidSceneTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        Game::gameMode = 10;
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }

    // The second 2000 is the tag: tests look it up on `host` to tell whether the dialog is still
    // open.
    BidScene* openDialog(int mask) {
        auto* dialog = BidScene::create();
        dialog->setScreen(&table);
        dialog->setEnabledBids(mask);
        host->addChild(dialog, 2000, 2000);
        return dialog;
    }
    // A tap on the middle of a node.
    void tap(engine::Node* node) { TableTest::tap(worldCentreOf(node)); }

    FakeTable table;
    engine::Layer* host = nullptr;
};

// The middle of the 1280 x 800 design area, from which the expected positions are measured.
constexpr float kCx = 640, kCy = 400;

TEST_F(BidSceneTest, FrameAndTitleFollowTheBackgroundSize) {
    const engine::Size bg = pictureSize("popup/bg_bid.png");
    ASSERT_GT(bg.width, 0);
    BidScene* dialog = openDialog(31);

    EXPECT_EQ(dialog->getFillColor(), TableDialog::kScrim);  // the veil over the table
    EXPECT_EQ(dialog->getContentSize(), engine::Size(1280, 800));
    // The picture is recognised by being a sprite at z-order 1; the title and the button menus are
    // expected at 2.
    const engine::Sprite* background = nullptr;
    for (auto* child : dialog->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child); sprite && child->getLocalZOrder() == 1)
            background = sprite;
    }
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->getPosition(), engine::Vec2(kCx, kCy));
    EXPECT_EQ(background->getContentSize(), bg);

    auto* title = dialog->getChildByTag<engine::Label>(BidScene::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("bid"));
    EXPECT_EQ(title->getFontFile(), getFont(0));
    EXPECT_EQ(title->getFontSize(), 60);
    EXPECT_EQ(title->getTextColor(), engine::Color4B(15, 115, 195, 255));
    EXPECT_EQ(title->getLocalZOrder(), 2);
    EXPECT_FLOAT_EQ(title->getPosition().x, kCx);
    // A third of the picture's height above the centre, less 20: a picture 480 high would put the
    // title at 400 + 160 - 20 = 540.
    EXPECT_FLOAT_EQ(title->getPosition().y, kCy + bg.height / 3 - 20);
}

// One mask of offered contracts and the menus it should leave. Bits 1, 2, 4, 8, 16 and 32 stand
// for tags 11 to 16 in that order, so 1 | 16 gives {11, 15}. The classic variant ignores bit 32,
// the complex one ignores the four lowest bits.
struct MaskCase {
    bool complex;
    int mask;
    std::vector<int> menuTags;  // left to right
};

class BidSceneMaskTest : public BidSceneTest, public ::testing::WithParamInterface<MaskCase> {};

TEST_P(BidSceneMaskTest, RemainingButtonsAreCentredAndEvenlySpaced) {
    const MaskCase& c = GetParam();
    AppService::setComplex(c.complex);
    const engine::Size bg = pictureSize("popup/bg_bid.png");
    // The spacing rests on the width of one picture per variant, even when that button itself is
    // not offered, as with mask 8.
    const float firstWidth =
        pictureSize(c.complex ? "Buttons/bid_complex.png" : "Buttons/bid_king.png").width;
    BidScene* dialog = openDialog(c.mask);

    const int n = static_cast<int>(c.menuTags.size());
    EXPECT_EQ(dialog->getButtonCount(), n);
    EXPECT_FLOAT_EQ(dialog->getButtonWidth(), firstWidth);
    // Checks absence as well as presence, so a menu left over for a contract not on offer fails
    // too.
    for (int tag = BidScene::kKingTag; tag <= BidScene::kComplexTag; ++tag) {
        const bool expected = std::find(c.menuTags.begin(), c.menuTags.end(), tag) != c.menuTags.end();
        EXPECT_EQ(dialog->getChildByTag(tag) != nullptr, expected) << "menu " << tag;
    }
    // Follows from n buttons of width w with n + 1 equal gaps filling the picture's width less 60:
    // gap + w = (width - 60 + w) / (n + 1). With width 1060, w 100 and n 4 the step is 1100 / 5 =
    // 220, the gaps are 120, and the centres are 310, 530, 750 and 970.
    const float step = (bg.width - 60 + firstWidth) / static_cast<float>(n + 1);
    const float x0 = kCx - step * static_cast<float>(n - 1) / 2;
    for (int i = 0; i < n; ++i) {
        auto* menu = dialog->getChildByTag<engine::Menu>(c.menuTags[static_cast<std::size_t>(i)]);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->getLocalZOrder(), 2);
        // With the menu at the origin, the button's own position can be compared directly with
        // dialog coordinates.
        EXPECT_EQ(menu->getPosition(), engine::Vec2(0, 0));
        auto* button = menu->getChildByTag(menu->getTag() + BidScene::kButtonTagOffset);
        ASSERT_NE(button, nullptr) << "button of menu " << menu->getTag();
        EXPECT_NEAR(button->getPosition().x, x0 + step * static_cast<float>(i), 0.01) << "button " << i;
        EXPECT_NEAR(button->getPosition().y, kCy - bg.height / 6, 0.01);
    }
    // States the two-button case without x0: the pair stands half a step either side of the
    // centre.
    if (n == 2) {
        auto* left = dialog->getChildByTag(c.menuTags[0])->getChildByTag(c.menuTags[0] + 100);
        auto* right = dialog->getChildByTag(c.menuTags[1])->getChildByTag(c.menuTags[1] + 100);
        EXPECT_NEAR(left->getPosition().x, kCx - step / 2, 0.01);
        EXPECT_NEAR(right->getPosition().x, kCx + step / 2, 0.01);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Masks, BidSceneMaskTest,
    ::testing::Values(MaskCase{false, 31, {11, 12, 13, 14, 15}},  // a fresh kingdom
                      MaskCase{false, 63, {11, 12, 13, 14, 15}},  // the complex bit means nothing here
                      MaskCase{false, 1 | 16, {11, 15}}, MaskCase{false, 2 | 4 | 8, {12, 13, 14}},
                      MaskCase{false, 8, {14}}, MaskCase{false, 0, {}}, MaskCase{false, 32, {}},
                      MaskCase{true, 48, {15, 16}},  // Trix moves left of Complex
                      MaskCase{true, 63, {15, 16}}, MaskCase{true, 16, {15}}, MaskCase{true, 32, {16}},
                      MaskCase{true, 15, {}}),
    [](const testing::TestParamInfo<MaskCase>& p) {
        // Test names must be unique within a suite, so a mask may appear only once per variant;
        // mask 48 gives "ComplexMask48".
        return (p.param.complex ? "ComplexMask" : "ClassicMask") + std::to_string(p.param.mask);
    });

// A game whose first kingdom is the user's, stepped until it asks for his contract.
bool waitForUserBid(FakeTable& table, RecordingView& view) {
    // Tries up to 399 clock values, with a new controller for each. On success the waiting
    // controller stays in table.controller, ready for the dialog's press; the last clock also
    // stays set.
    for (std::time_t seed = 1; seed < 400; ++seed) {
        // The seed is captured by value because the clock function outlives this pass of the loop.
        CardDeck::setClock([seed] { return seed; });
        table.controller = engine::RefPtr<GameController>(GameController::create());
        // Events of the previous try would otherwise end the stepping below at once.
        view.clear();
        table.controller->setScreen(&view);
        table.controller->setPlayMode(false, false);
        // A "showBid" without a "wantBid" means that a contract was settled without asking the
        // user, so this try is given up; 20 steps bound a game that reports neither.
        for (int tick = 0; tick < 20 && !view.saw("wantBid") && !view.saw("showBid"); ++tick) {
            table.controller->step();
        }
        if (view.saw("wantBid")) return true;
    }
    return false;
}

TEST_F(BidSceneTest, PressSendsTheContractAndClosesTheDialog) {
    RecordingView view;
    ASSERT_TRUE(waitForUserBid(table, view));
    BidScene* dialog = openDialog(31);
    auto* queens = dialog->getChildByTag(BidScene::kQueensTag)->getChildByTag(BidScene::kQueensTag + 100);
    ASSERT_NE(queens, nullptr);

    // Starts after the game has been set up, so the contract line found below can only come from
    // the press.
    LogCapture log;
    tap(queens);

    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    // Compares the whole list, so the press must cause exactly this one call on the table.
    EXPECT_EQ(table.calls, std::vector<std::string>{"setEnabled 1"});
    EXPECT_EQ(table.controller->getCurrentBid(), kBidQueens);
    EXPECT_TRUE(view.saw("showBid 0 2"));
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
    EXPECT_TRUE(log.contains("Bid val (2)"));
}

// The number keys choose by place in the row: with King and Lotosh taken, 1 is Queens, 3 is Trix, and
// a number past the row's end does nothing.
TEST_F(BidSceneTest, NumberKeysChooseTheContractAtTheirPlaceInTheRow) {
    RecordingView view;
    ASSERT_TRUE(waitForUserBid(table, view));
    BidScene* dialog = openDialog(kBidQueens | kBidDiamonds | kBidTrix);
    EXPECT_EQ(dialog->offeredInOrder(), (std::vector<BidType>{kBidQueens, kBidDiamonds, kBidTrix}));
    // The key past the end comes first, while the dialog is still open; a valid key closes it, and
    // the check would then prove nothing.
    engine::Director::instance().dispatchKeyPressed(engine::KeyCode::Digit4);
    EXPECT_NE(host->getChildByTag(2000), nullptr) << "there is no fourth contract";
    engine::Director::instance().dispatchKeyPressed(engine::KeyCode::Digit3);
    EXPECT_EQ(host->getChildByTag(2000), nullptr);
    EXPECT_EQ(table.controller->getCurrentBid(), kBidTrix);
}

// `name` becomes both the test's name and part of the picture's file name, so it must be unique
// and use only letters, digits and underscores.
struct BidShot {
    const char* name;
    int language;
    bool complex;
    int mask;
};

class BidSceneShotTest : public BidSceneTest, public ::testing::WithParamInterface<BidShot> {};

TEST_P(BidSceneShotTest, DialogOverTheFelt) {
    const BidShot& c = GetParam();
    // Language and variant are set before the dialog is opened, so that it is built with them.
    engine::UserDefault::setInt("Language", c.language);
    LanguageManager::setLanguageFile();
    AppService::setComplex(c.complex);
    // Without the picture the test still runs, just with no felt behind the dialog.
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(kCx, kCy);
        host->addChild(felt, 0);
    }
    openDialog(c.mask);
    // Draws a frame with the new dialog in it before it is saved and captured.
    engine::Director::instance().stepFrame();
    const std::string path = screenshotFolder() + "bid_scene_" + c.name + ".png";
    EXPECT_TRUE(engine::Director::instance().saveFrameAsPng(path)) << path;
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    // Compares a point 150 units above the centre, where the dialog should be, with one near the
    // corner, where only the veil is expected. Equal colours would mean that the dialog's picture
    // was not drawn.
    EXPECT_NE(frame.pixelAtDesign({kCx, kCy + 150}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, BidSceneShotTest,
                         ::testing::Values(BidShot{"en_classic", 0, false, 31},
                                           BidShot{"en_classic_three", 0, false, 2 | 8 | 16},
                                           BidShot{"en_complex", 0, true, 48},
                                           BidShot{"ar_classic", 1, false, 31},
                                           BidShot{"ar_complex", 1, true, 48}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
