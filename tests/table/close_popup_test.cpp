// The leave-game confirmation: its frame from the panel's size, the safe answer standing out and
// taking the keyboard's first focus, the row mirrored in Arabic, and what yes, no and the close
// button ask of the table screen.

#include "table/close_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/label.h"
#include "engine/gfx/layer.h"
#include "engine/gfx/layer_color.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "flow/game_controller.h"
#include "services/language_manager.h"
#include "support/case_names.h"
#include "support/contrast.h"
#include "table/table_screen.h"
#include "table/table_test_support.h"

namespace {

// Also notes how many sound effects had been asked for at each call, to check the order.
class FakeTable : public RecordingTableScreen {
  public:
    // Stays null until the fixture sets it; calls are then recorded without counting sounds. The
    // table doesn't own the player.
    const RecordingSoundPlayer* sounds = nullptr;
    // Overwritten at each call, so it speaks for the latest call alone.
    std::size_t soundsAtCall = 0;

  protected:
    // The base class stores the call first, then the number of effects so far is noted. A click
    // played before the call would make that number 1 instead of 0.
    void record(std::string call) override {
        RecordingTableScreen::record(std::move(call));
        if (sounds) soundsAtCall = sounds->effects().size();
    }
};

const engine::Color4B kBlue(15, 115, 195, 255);

// Opens the dialog on a bare layer with a recording table behind it, so a test can compare the
// layout with the picture sizes and read back what each answer asked of the table.
class ClosePopupTest : public TableTest {
  protected:
    void SetUp() override {
        TableTest::SetUp();
        table.sounds = &sounds;
        host = engine::Layer::create();
        showOnEmptyScene(host);
    }
    // The screen is set before the dialog joins the scene. The tag 3001 is how the tests later
    // tell whether the dialog is still open: they ask the host for it instead of using the popup
    // pointer, which may no longer be valid once an answer has closed the dialog.
    ClosePopup* openPopup() {
        auto* popup = ClosePopup::create();
        popup->setScreen(&table);
        host->addChild(popup, 3001, 3001);
        return popup;
    }
    // Looks at the direct children only and takes the first sprite, so a sprite added to the
    // dialog ahead of the panel would be mistaken for it.
    static engine::Sprite* panel(ClosePopup* popup) {
        for (auto* child : popup->getChildren()) {
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
        }
        return nullptr;
    }
    // Takes the first item of the first menu among the dialog's direct children. That menu must
    // not be empty, as front() on an empty list is undefined; an item of another type gives null.
    static engine::MenuItemImage* closeItem(ClosePopup* popup) {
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

// Expected places are worked out from the pictures' own sizes, so replacing the artwork moves the
// expectations along with the layout. The offsets of 10 and 20 and the font sizes are fixed.
TEST_F(ClosePopupTest, FrameFollowsThePanelSize) {
    const engine::Size p = pictureSize("popup/bg_s.png");
    const engine::Size close = pictureSize("Buttons/btn_close.png");
    const engine::Size red = pictureSize(ClosePopup::kNoPicture);
    ASSERT_GT(p.width, 0);
    ClosePopup* popup = openPopup();
    // The panel is centred on the 1280 by 800 design. A panel 900 by 600 would have its lower left
    // corner at (190, 100).
    const float left = (1280 - p.width) / 2, bottom = (800 - p.height) / 2;

    // The dialog itself is the veil over the whole table, dark enough that nothing competes.
    EXPECT_EQ(popup->getFillColor(), TableDialog::kScrim);
    // 0.55 of 255 is 140.25, so the veil's alpha must be at least 141.
    EXPECT_GE(popup->getFillColor().a, 0.55f * 255);
    EXPECT_EQ(popup->getContentSize(), engine::Size(1280, 800));

    engine::Sprite* frame = panel(popup);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getLocalZOrder(), 2);
    EXPECT_EQ(frame->getPosition(), engine::Vec2(640, 400));

    auto* title = popup->getChildByTag<engine::Label>(ClosePopup::kTitleTag);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), getString4Key("leave_game"));
    EXPECT_EQ(title->getFontFile(), getFont(0));
    EXPECT_EQ(title->getFontSize(), 60);
    EXPECT_EQ(title->getTextColor(), kBlue);
    EXPECT_EQ(title->getLocalZOrder(), 3);
    // For a panel 600 high, with its bottom at 100, the title stands at 100 + 500 - 20 = 580.
    EXPECT_FLOAT_EQ(title->getPosition().y, bottom + p.height * 5 / 6 - 20);

    auto* closeButton = closeItem(popup);
    ASSERT_NE(closeButton, nullptr);
    EXPECT_EQ(closeButton->getParent()->getLocalZOrder(), 3);
    // The position is the button's centre, so half its size comes off as well as the margin of 20
    // from the panel's right and top edges.
    EXPECT_FLOAT_EQ(closeButton->getPosition().x, left + p.width - close.width / 2 - 20);
    EXPECT_FLOAT_EQ(closeButton->getPosition().y, bottom + p.height - close.height / 2 - 20);

    auto* message = popup->getChildByTag<engine::Label>(ClosePopup::kMessageTag);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), getString4Key("you_want"));
    EXPECT_EQ(message->getFontFile(), getFont(2));
    EXPECT_EQ(message->getFontSize(), 45);
    EXPECT_EQ(message->getTextColor(), kBlue);
    EXPECT_EQ(message->getPosition(), engine::Vec2(640, bottom + p.height / 2 - 10));

    struct Answer {
        engine::Button* button;
        const char* key;
        int z;
        float x;  // in the panel's coordinates
        engine::Color4B title;
    };
    // At the panel's thirds, or spread symmetrically when the buttons would touch there.
    const float apart = std::max(p.width / 3, red.width + ClosePopup::kButtonGap);
    // Each button stands half of apart from the panel's middle. For a panel 900 wide, buttons of
    // 250 and a gap of 20 need 270, so the third, 300, wins and the centres are at 300 and 600.
    // Buttons of 300 need 320, which puts them at 290 and 610.
    for (const Answer& r : {Answer{popup->getYesButton(), "r_yes", 7, p.width / 2 - apart / 2,
                                   engine::Color4B(ClosePopup::kYesTitleColour, 255)},
                            Answer{popup->getNoButton(), "r_no", 8, p.width / 2 + apart / 2,
                                   engine::Color4B(255, 255, 255, 255)}}) {
        ASSERT_NE(r.button, nullptr) << r.key;
        EXPECT_EQ(r.button->getParent(), frame);
        EXPECT_EQ(r.button->getLocalZOrder(), r.z);
        EXPECT_FLOAT_EQ(r.button->getPosition().x, r.x);
        EXPECT_FLOAT_EQ(r.button->getPosition().y, p.height / 4);
        EXPECT_EQ(r.button->getTitleText(), getString4Key(r.key));
        EXPECT_EQ(r.button->getTitleLabel()->getFontSize(), 45);
        EXPECT_EQ(r.button->getTitleLabel()->getTextColor(), r.title);
        // Whole inside the panel.
        EXPECT_GE(r.x - red.width / 2, 0);
        EXPECT_LE(r.x + red.width / 2, p.width);
    }
    // Both buttons are children of the panel, so their boxes share one coordinate system and can
    // be subtracted directly. The 0.01 allows for float rounding when the gap is exactly the
    // minimum.
    EXPECT_GE(popup->getNoButton()->getBoundingBox().minX() - popup->getYesButton()->getBoundingBox().maxX(),
              ClosePopup::kButtonGap - 0.01f)
        << "the answers do not overlap";
}

// Staying is the safe answer: its button stands out from the panel far more than leaving's, the two
// are not the same colour, each title reads on its button, and Arabic puts the confirming answer
// (yes) on the right.
class ClosePopupLanguageTest : public ClosePopupTest, public ::testing::WithParamInterface<int> {};

// The language is chosen before the dialog is opened, so that its texts and the order of its row
// are built for it. Colours are then measured on the drawn frame rather than read from the nodes,
// so what counts is what the player sees.
TEST_P(ClosePopupLanguageTest, TheSafeAnswerStandsOutAndArabicMirrorsTheRow) {
    useLanguage(GetParam());
    ClosePopup* popup = openPopup();
    engine::Button* yes = popup->getYesButton();
    engine::Button* no = popup->getNoButton();
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // A frame must be drawn with the dialog in it before the capture can show it.
    stepFrames(1);
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    const engine::Size design(1280, 800);
    // A button's face beside its title, and the panel beside the row.
    const auto face = [&](const engine::Button* button) {
        // Samples at the button's middle height, 40 in from its left edge, which keeps clear of
        // the title's letters. A button 260 wide centred at 500 is sampled at 410. A title long
        // enough to reach that point would spoil the reading.
        const engine::Vec2 c = worldCentreOf(button);
        return frame.pixelAtDesign({c.x - button->getContentSize().width / 2 + 40, c.y}, design);
    };
    const engine::Size p = pictureSize("popup/bg_s.png");
    // Taken 30 inside the panel's left edge, level with the buttons, so the colour is the one the
    // row actually lies on.
    const engine::Color3B panelFace =
        frame.pixelAtDesign({(1280 - p.width) / 2 + 30, worldCentreOf(no).y}, design);
    const double noStandsOut = test::contrastRatio(face(no), panelFace);
    const double yesStandsOut = test::contrastRatio(face(yes), panelFace);
    EXPECT_GE(noStandsOut, 3.0) << "no does not stand out from the panel";
    // A relative limit on top of the absolute one: if no reaches a ratio of 5, yes may have at
    // most 2.5.
    EXPECT_GE(noStandsOut, 2 * yesStandsOut) << "yes competes with no";
    const engine::Color3B a = face(yes), b = face(no);
    // Adds up the differences of the three channels. Differences of 60, 50 and 40 make exactly 150
    // and still fail, as the sum must be greater.
    EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 150) << "the same colour";
    for (const engine::Button* button : {yes, no}) {
        EXPECT_GE(test::contrastBesideInk(frame, design, *button->getTitleLabel()), 4.5)
            << button->getTitleText();
    }
    // Compared in world coordinates after the layout is done. Parameter 1 is Arabic and mirrors
    // the row; the colours checked above belong to the answers and don't swap with their places.
    const float yesX = worldCentreOf(yes).x;
    const float noX = worldCentreOf(no).x;
    if (GetParam() == 1) {
        EXPECT_GT(yesX, noX) << "Arabic: the confirming answer on the right";
    } else {
        EXPECT_LT(yesX, noX);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ClosePopupLanguageTest, ::testing::Values(0, 1), LanguageName());

// The keyboard starts on no: the first Tab shows the focus there, and Enter before any key moved
// the focus stays in the game.
TEST_F(ClosePopupTest, NoTakesTheKeyboardsFirstFocusAndEnterStays) {
    // The navigator belongs to the shared Director and outlives a single test, so it is reset
    // before use and again at the end, to keep this focus from leaking into the next test.
    auto& keys = engine::Director::instance().getKeyboardNavigator();
    keys.reset();
    ClosePopup* popup = openPopup();
    EXPECT_TRUE(keys.handleKey(engine::KeyCode::Tab, {}));
    EXPECT_EQ(keys.focused(), popup->getNoButton());
    // Clears the focus that Tab has just shown while the dialog stays open, so that Enter is tried
    // with no key having moved the focus before it.
    keys.reset();

    EXPECT_TRUE(keys.handleKey(engine::KeyCode::Enter, {}));
    // The same single call that a tap on no makes: the table gets its input back, and nothing asks
    // to leave.
    EXPECT_EQ(table.calls, std::vector<std::string>{"setEnabled 1"});
    EXPECT_EQ(host->getChildByTag(3001), nullptr);
    keys.reset();
}

// The button number is an index into the targets array of the test, so the two must keep the same
// order.
struct AnswerCase {
    const char* name;
    int button;          // 0 yes, 1 no, 2 close
    bool startsNewGame;  // opened by Ctrl+N
    const char* call;
};

class ClosePopupAnswerTest : public ClosePopupTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ClosePopupAnswerTest, EachAnswerCallsTheTableThenClicksAndCloses) {
    ClosePopup* popup = openPopup();
    // Set on a dialog that is already open, so the choice between the two ways of leaving must be
    // made when the answer comes, not when the dialog is built.
    popup->setStartsNewGame(GetParam().startsNewGame);
    engine::Node* targets[] = {popup->getYesButton(), popup->getNoButton(), closeItem(popup)};
    tap(worldCentreOf(targets[GetParam().button]));

    // Compares the whole list, so a second call to the table would fail as well as a wrong one. It
    // also proves that a call was recorded, without which the zero in the next check would mean
    // nothing.
    EXPECT_EQ(table.calls, std::vector<std::string>{GetParam().call});
    EXPECT_EQ(table.soundsAtCall, 0u) << "the table is called before the click";
    EXPECT_EQ(sounds.effects(), std::vector<std::string>{"sounds/button.mp3"});
    EXPECT_EQ(host->getChildByTag(3001), nullptr);
}

// Opening for a new game changes only what yes asks for, leaveForNewGame in place of back; no
// gives the same call either way.
INSTANTIATE_TEST_SUITE_P(Answers, ClosePopupAnswerTest,
                         ::testing::Values(AnswerCase{"Yes", 0, false, "back"},
                                           AnswerCase{"No", 1, false, "setEnabled 1"},
                                           AnswerCase{"Close", 2, false, "setEnabled 1"},
                                           AnswerCase{"YesToANewGame", 0, true, "leaveForNewGame"},
                                           AnswerCase{"NoToANewGame", 1, true, "setEnabled 1"}),
                         [](const auto& param) { return std::string(param.param.name); });

// The back key neither counts as an answer nor closes the dialog, so the table isn't called and
// the player still has to choose.
TEST_F(ClosePopupTest, BackKeyDoesNothing) {
    openPopup();
    pressBack();
    EXPECT_TRUE(table.calls.empty());
    EXPECT_NE(host->getChildByTag(3001), nullptr);
}

class ClosePopupShotTest : public ClosePopupTest, public ::testing::WithParamInterface<int> {};

TEST_P(ClosePopupShotTest, ConfirmationOverTheFelt) {
    useLanguage(GetParam());
    // The felt is only a backdrop at order 0, far below the dialog; if its picture can't be
    // loaded, the shot is taken without it.
    if (auto* felt = engine::Sprite::create("game/bg.png")) {
        felt->setPosition(640, 400);
        host->addChild(felt, 0);
    }
    openPopup();
    stepFrames(1);
    // Each language gets its own name, so the second run doesn't overwrite the first one's
    // picture.
    saveScreenshot(GetParam() == 0 ? "close_popup_en" : "close_popup_ar");
    const engine::FrameImage frame = engine::Director::instance().captureFrame();
    ASSERT_FALSE(frame.empty());
    // The middle of the screen lies on the panel and (20, 20) on the veiled table near a corner.
    // Equal colours would mean that the panel wasn't drawn over the veil.
    EXPECT_NE(frame.pixelAtDesign({640, 400}, {1280, 800}), frame.pixelAtDesign({20, 20}, {1280, 800}));
}

INSTANTIATE_TEST_SUITE_P(Shots, ClosePopupShotTest, ::testing::Values(0, 1), LanguageName());

}  // namespace
