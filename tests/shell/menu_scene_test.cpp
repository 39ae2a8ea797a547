// The main menu: its layout from the loaded pictures, the expert lock, starting games with their
// stakes, the sign-in dialog for a signed-out user, the training picker's slide and the mode cycle
// while it is open, the dialogs' disable/enable discipline, the busy indicator and the back key.

#include "shell/menu_scene.h"

#include "engine/gfx/button.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/platform/user_default.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "shell/auth_fail_popup.h"
#include "shell/circular_indicator.h"
#include "shell/help_scene.h"
#include "shell/login_popup.h"
#include "shell/settings_popup.h"
#include "shell/train_mode_menu.h"
#include "shell/user_scene.h"
#include "shell_test_support.h"
#include "support/contrast.h"

namespace shell_test {
namespace {

// Drives the main menu as a player would: a test opens the layer, taps its nodes or presses back,
// runs frames with step, and then reads the nodes and the state the menu leaves behind. Much of
// that state is static (Game, AppService, Firebase::menuScene, the stored sign-in flag), so tests
// that loop over cases set it again before they open the next menu. Flags, labels and arrows
// change at the tap itself, while positions hold their final values only after finishSlide. Some
// tests call the menu's methods directly where a tap could not reach the case.
class MenuSceneTest : public ShellTest {
  protected:
    MenuScene* openMenu() { return show(MenuScene::create()); }
    // Lets a slide of the picker (0.05 s delay + 0.3 s) run to its end.
    void finishSlide() { step(24); }
};

// The expected positions are computed from the sizes of the pictures themselves, so new artwork of
// another size moves the expectation along with the menu; only the margins and the screen
// fractions are fixed here.
TEST_F(MenuSceneTest, LaysOutEveryElementFromThePictureSizes) {
    MenuScene* menu = openMenu();
    const float w = 1280, h = 800;
    const engine::Size game = imageSize("Buttons/training_en.png");
    const engine::Size back = imageSize("Buttons/back.png");
    const engine::Size next = imageSize("Buttons/next.png");
    const engine::Size mode = imageSize("Buttons/mode.png");
    const engine::Size help = imageSize("Buttons/help.png");
    const engine::Size user = imageSize("Buttons/user.png");
    const engine::Size settings = imageSize("Buttons/settings.png");
    // A picture without a size would make the positions below meaningless, so the test stops here
    // rather than report a page of wrong coordinates.
    ASSERT_GT(game.width, 0);
    const engine::Sprite* panel = menu->getButtonPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), engine::Size(w, h));
    const auto* expert = menu->getGameButton(MenuScene::kExpertTag);
    ASSERT_NE(expert, nullptr);
    // Each row holds a name, the node, its position in its parent, its z order and, where given,
    // its tag. The panel is as large as the screen and the menus inside it sit at {0, 0}, so the
    // numbers read as screen coordinates while the picker is closed: the expert button is at 3 *
    // 1280 / 4 = 960, 400, and its notice 170 higher, at 960, 570. The half widths and heights
    // turn a margin from an edge into a centre: the back arrow keeps 20 from the left edge.
    expectLayout({
        {"button panel", panel, {w / 2, h / 2}, 1, MenuScene::kPanelTag},
        {"training menu", panel->getChildByTag(MenuScene::kTrainingTag), {0, 0}, 2, MenuScene::kTrainingTag},
        {"training button",
         menu->getGameButton(MenuScene::kTrainingTag),
         {w / 4, h / 2},
         0,
         MenuScene::kTrainingTag},
        {"public button",
         menu->getGameButton(MenuScene::kPublicTag),
         {w / 2, h / 2},
         0,
         MenuScene::kPublicTag},
        {"expert button", expert, {3 * w / 4, h / 2}, 0, MenuScene::kExpertTag},
        {"points notice",
         panel->getChildByTag(MenuScene::kPointsNoticeTag),
         {3 * w / 4, h / 2 + 170},
         3,
         MenuScene::kPointsNoticeTag},
        {"back arrow",
         menu->getArrow(MenuScene::kBackArrowTag),
         {back.width / 2 + 20, h / 2},
         0,
         MenuScene::kBackArrowTag},
        {"next arrow",
         menu->getArrow(MenuScene::kNextArrowTag),
         {w - next.width / 2 - 20, h / 2},
         0,
         MenuScene::kNextArrowTag},
        {"mode menu", menu->getItemMenu(MenuScene::kModeTag), {0, 0}, 2, MenuScene::kModeTag},
        {"mode item",
         menu->getItemMenu(MenuScene::kModeTag)->getChildren().front(),
         {w / 8 + mode.width / 2 - 50, h - mode.height / 2 - 40},
         0},
        {"mode label",
         menu->getModeLabel(),
         {w / 8 + mode.width / 2, h - mode.height / 2 - 60},
         2,
         MenuScene::kModeLabelTag},
        {"help item",
         menu->getItemMenu(MenuScene::kHelpTag)->getChildren().front(),
         {7 * w / 8 - help.width / 2 + 50, h - help.height / 2 - 40},
         0},
        {"user item",
         menu->getItemMenu(MenuScene::kUserTag)->getChildren().front(),
         {w / 8 + user.width / 2 - 50, user.height / 2 + 80},
         0},
        {"settings item",
         menu->getItemMenu(MenuScene::kSettingsTag)->getChildren().front(),
         {7 * w / 8 - settings.width / 2 + 50, settings.height / 2 + 80},
         0},
    });
    // The table gives the z order of these items inside their menus, which is 0; what places them
    // among the menu's other elements is the order of the menu that holds them.
    for (int tag : {MenuScene::kHelpTag, MenuScene::kUserTag, MenuScene::kSettingsTag}) {
        EXPECT_EQ(menu->getItemMenu(tag)->getLocalZOrder(), 2) << "menu of item " << tag;
    }
    // The help label sits beside its item.
    std::vector<engine::Label*> labels;
    // The help label is found by its text among all labels below the menu, so the lookup fails if
    // the label and getString4Key use different languages.
    collectChildren(menu, labels);
    const auto helpLabel = std::find_if(labels.begin(), labels.end(), [](engine::Label* l) {
        return l->getString() == getString4Key("help");
    });
    ASSERT_NE(helpLabel, labels.end());
    EXPECT_EQ((*helpLabel)->getPosition(),
              engine::Vec2(7 * w / 8 - help.width / 2, h - help.height / 2 - 60));
    // A new menu starts with the picker closed: the label carries the name for a whole kingdom,
    // and only the arrow that opens the picker can be seen.
    EXPECT_EQ(menu->getModeLabel()->getString(), getString4Key("kingdom_single"));
    EXPECT_FALSE(menu->getArrow(MenuScene::kBackArrowTag)->isVisible());
    EXPECT_TRUE(menu->getArrow(MenuScene::kNextArrowTag)->isVisible());
}

TEST_F(MenuSceneTest, GameButtonsShowThePicturesOfTheCurrentLanguage) {
    // The language is set before the menu is opened, so the buttons are built with it already in
    // force.
    setLanguage(1);
    MenuScene* menu = openMenu();
    const auto* training = menu->getGameButton(MenuScene::kTrainingTag);
    ASSERT_NE(training, nullptr);
    ASSERT_NE(training->getNormalImage(), nullptr);
    // Only the end of the texture's name matters, hence a search and not a comparison. The enabled
    // and the disabled look are separate pictures, and both have to follow the language.
    EXPECT_NE(training->getNormalImage()->getTexture()->getName().find("training_ar.png"), std::string::npos);
    EXPECT_NE(training->getDisabledImage()->getTexture()->getName().find("training_d_ar.png"),
              std::string::npos);
}

// The notice under the locked expert game reads against the felt: 4.5 : 1 at least.
TEST_F(MenuSceneTest, PointsNoticeStandsOutFromTheFelt) {
    MenuScene* menu = openMenu();
    step();
    const auto* notice = menu->getButtonPanel()->getChildByTag<engine::Label>(MenuScene::kPointsNoticeTag);
    ASSERT_NE(notice, nullptr);
    // The notice shows only while the expert game is locked, which here relies on the fixture
    // starting with a user who may not play it. Without this check the contrast of a hidden label
    // would be measured.
    ASSERT_TRUE(notice->isVisible());
    EXPECT_GE(test::contrastBehind(director().captureFrame(), director().getDesignSize(), *notice), 4.5);
}

TEST_F(MenuSceneTest, ExpertOpensOnlyForASignedInUserWithMoreThan99Points) {
    struct Case {
        bool signedIn;
        int points;
        bool unlocked;
    };
    // Both conditions are needed: 500 points do not help a signed-out user, and for a signed-in
    // one the limit lies between 99, still locked, and 100, unlocked.
    for (const Case c :
         {Case{false, 500, false}, Case{true, 99, false}, Case{true, 100, true}, Case{true, 0, false}}) {
        SCOPED_TRACE(testing::Message() << "signed in " << c.signedIn << ", " << c.points << " points");
        // Runs before the two assignments, so that the flag and the points of this case have the
        // last word over whatever it sets.
        Game::init();
        engine::UserDefault::setBool("isLogined", c.signedIn);
        Game::points = c.points;
        MenuScene* menu = openMenu();
        EXPECT_EQ(MenuScene::isExpertUnlocked(), c.unlocked);
        EXPECT_EQ(menu->getGameButton(MenuScene::kExpertTag)->isEnabled(), c.unlocked);
        EXPECT_EQ(menu->getButtonPanel()->getChildByTag(MenuScene::kPointsNoticeTag)->isVisible(),
                  !c.unlocked);
        // Re-enabling after a dialog applies the same rule.
        menu->setEnabled(false);
        EXPECT_FALSE(menu->getGameButton(MenuScene::kExpertTag)->isEnabled());
        menu->setEnabled(true);
        // Enabling the menu must not simply enable all its buttons: with 99 points the expert
        // button has to stay locked when a dialog closes, while with 100 it has to come back.
        EXPECT_EQ(menu->getGameButton(MenuScene::kExpertTag)->isEnabled(), c.unlocked);
    }
}

TEST_F(MenuSceneTest, PublicWhileSignedOutOpensTheSignInDialogWithTheModeAlreadySet) {
    MenuScene* menu = openMenu();
    Game::points = 40;
    tap(menu->getGameButton(MenuScene::kPublicTag));
    // The mode is written before the sign-in check, so it is already in place when the dialog
    // opens; the stake is not taken at that point, and the 40 points stay whole.
    EXPECT_EQ(Game::gameMode, 10);
    EXPECT_EQ(Game::points, 40) << "no stake before signing in";
    auto* popup = menu->getChildByTag<LoginPopup>(MenuScene::kLoginPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLocalZOrder(), MenuScene::kDialogDepth);
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, 0));
    // Disabling the menu has to reach both the game buttons on the panel and the item menus, or a
    // tap beside the dialog could start something behind it.
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_FALSE(menu->getGameButton(MenuScene::kTrainingTag)->isEnabled());
    EXPECT_FALSE(menu->getItemMenu(MenuScene::kSettingsTag)->isEnabled());
    EXPECT_EQ(sound_.plays("sounds/button.mp3"), 1);
    EXPECT_FALSE(director().isSceneChangePending());
}

TEST_F(MenuSceneTest, StartingAGameTakesTheStakeButNeverBelowZero) {
    struct Case {
        // The callback is called directly and not through a tap, because with 15 points the expert
        // button is locked and a tap on it would never reach the code that takes the stake.
        void (MenuScene::*press)(engine::Ref*);
        int points;
        int gameMode;
        int pointsAfter;
    };
    // The expert game costs 20: 150 points become 130, and 15 become 0 instead of -5. The public
    // game likewise stops at 0 when started with 5, and training leaves the 70 points untouched.
    for (const Case c :
         {Case{&MenuScene::menuExpertCallback, 15, 20, 0}, Case{&MenuScene::menuExpertCallback, 150, 20, 130},
          Case{&MenuScene::menuPublicCallback, 5, 10, 0}, Case{&MenuScene::menuTrainCallback, 70, 0, 70}}) {
        SCOPED_TRACE(testing::Message() << c.points << " points, mode " << c.gameMode);
        signIn(c.points);
        // A value other than 0, so that the check below proves the training callback writes the
        // mode and does not merely find it at 0.
        Game::trainingMode = 8;
        MenuScene* menu = openMenu();
        (menu->*c.press)(nullptr);
        EXPECT_EQ(Game::gameMode, c.gameMode);
        EXPECT_EQ(Game::points, c.pointsAfter);
        if (c.gameMode == 0) {
            EXPECT_EQ(Game::trainingMode, 0) << "the training button plays a whole kingdom";
        }
        EXPECT_EQ(menu->getChildByTag(MenuScene::kLoginPopupTag), nullptr);
    }
}

TEST_F(MenuSceneTest, UserButtonOpensTheProfileOnlyWhenSignedIn) {
    MenuScene* menu = openMenu();
    tap(menu->getItemMenu(MenuScene::kUserTag)->getChildren().front());
    EXPECT_FALSE(director().isSceneChangePending());
    // Gives a delayed change of scene time to appear before the same menu is expected to be still
    // on screen.
    step(40);
    EXPECT_EQ(shownLayer<MenuScene>(), menu);

    // The user signs in while the menu is already open and the menu is not rebuilt, so the button
    // has to look up the sign-in state at each tap.
    signIn(30);
    tap(menu->getItemMenu(MenuScene::kUserTag)->getChildren().front());
    EXPECT_NE(stepUntilShown<UserScene>(60), nullptr);
}

TEST_F(MenuSceneTest, PickerSlidesInAndOutAndTheArrowsSwap) {
    MenuScene* menu = openMenu();
    tap(menu->getArrow(MenuScene::kNextArrowTag));
    EXPECT_TRUE(menu->isTrainingPanelOpen());
    TrainModeMenu* picker = menu->getTrainModeMenu();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->getParent(), menu);
    EXPECT_EQ(picker->getLocalZOrder(), 3);
    EXPECT_EQ(picker->getMenu(), menu);
    EXPECT_FALSE(menu->getArrow(MenuScene::kNextArrowTag)->isVisible());
    EXPECT_TRUE(menu->getArrow(MenuScene::kBackArrowTag)->isVisible());
    // The picker deals in single contracts, so the same mode gets another name as soon as the
    // arrow is tapped, before the slide has run.
    EXPECT_EQ(menu->getModeLabel()->getString(), getString4Key("single"));
    finishSlide();
    // Both move left by one screen width of 1280: the panel from 640 to -640, out of sight, and
    // the picker into the centre the panel has left.
    EXPECT_EQ(menu->getButtonPanel()->getPosition(), engine::Vec2(-640, 400));
    EXPECT_EQ(picker->getPosition(), engine::Vec2(640, 400));
    // The picker's centre is its position.
    EXPECT_EQ(picker->convertToWorldSpace({640, 400}), engine::Vec2(640, 400));

    // Holds a reference of the test's own, because the menu lets go of the picker once the slide
    // out ends, and its position and parent are still read after that.
    engine::RefPtr<TrainModeMenu> closing(picker);
    tap(menu->getArrow(MenuScene::kBackArrowTag));
    // The menu forgets the picker at the tap, not at the end of the slide, and the picker's link
    // back to the menu is cleared at the same time. While it slides out it is only a node on its
    // way off the screen.
    EXPECT_FALSE(menu->isTrainingPanelOpen());
    EXPECT_EQ(menu->getTrainModeMenu(), nullptr);
    EXPECT_EQ(closing->getMenu(), nullptr);
    EXPECT_EQ(menu->getModeLabel()->getString(), getString4Key("kingdom_single"));
    finishSlide();
    EXPECT_EQ(menu->getButtonPanel()->getPosition(), engine::Vec2(640, 400));
    // Off the screen to the right, one width from the centre: 640 + 1280 = 1920.
    EXPECT_EQ(closing->getPosition(), engine::Vec2(1920, 400));
    EXPECT_EQ(closing->getParent(), nullptr) << "the closed picker leaves the menu after its slide";
    EXPECT_TRUE(menu->getArrow(MenuScene::kNextArrowTag)->isVisible());
    EXPECT_FALSE(menu->getArrow(MenuScene::kBackArrowTag)->isVisible());
}

TEST_F(MenuSceneTest, ClosingThePickerDuringItsSlideInEndsWithThePanelBack) {
    MenuScene* menu = openMenu();
    tap(menu->getArrow(MenuScene::kNextArrowTag));
    // Eight frames are a third of what finishSlide runs, so the back arrow is tapped while the
    // panel and the picker are still on their way.
    step(8);
    tap(menu->getArrow(MenuScene::kBackArrowTag));
    finishSlide();
    EXPECT_EQ(menu->getButtonPanel()->getPosition(), engine::Vec2(640, 400));
    // A slide in that was left running would go on pulling the panel away from the centre after
    // the slide out, so being in the right place is not enough: nothing may still move it.
    EXPECT_EQ(menu->getButtonPanel()->getNumberOfRunningActions(), 0u);
    std::vector<TrainModeMenu*> pickers;
    // Searches the whole tree, as the menu's own pointer is already null and would not show a
    // picker left behind by the interrupted slide.
    collectChildren(menu, pickers);
    EXPECT_TRUE(pickers.empty());
}

TEST_F(MenuSceneTest, ModeItemTogglesOnlySoloAndPartnersWhileThePickerIsOpen) {
    MenuScene* menu = openMenu();
    const engine::Node* modeItem = menu->getItemMenu(MenuScene::kModeTag)->getChildren().front();
    struct Press {
        bool pickerOpen;  // the arrow to press first when it differs from now
        int mode;
        bool partner;
        bool complex;
        const char* labelKey;
    };
    // The number and the two flags say the same thing: partner adds 1 and complex adds 2, so 3 is
    // both. With the picker closed a press goes on through 0, 1, 2, 3 and back to 0; with it open
    // it moves only between 2 and 3. The rows form one run, each starting from the mode the last
    // one left: 2 becomes 3 with the picker open, and 3 becomes 0 once it is closed. The name
    // depends on the picker too: mode 2 is "complex_single" when closed and "single" when open.
    const Press presses[] = {
        {false, 1, true, false, "kingdom_partner"}, {false, 2, false, true, "complex_single"},
        {true, 3, true, true, "partner"},           {true, 2, false, true, "single"},
        {true, 3, true, true, "partner"},           {false, 0, false, false, "kingdom_single"},
        {false, 1, true, false, "kingdom_partner"},
    };
    for (const Press& p : presses) {
        SCOPED_TRACE(p.labelKey);
        // Only one arrow is visible at a time, so it is tapped just when the picker has to change,
        // and the slide is finished before the mode item is pressed.
        if (p.pickerOpen != menu->isTrainingPanelOpen()) {
            tap(menu->getArrow(p.pickerOpen ? MenuScene::kNextArrowTag : MenuScene::kBackArrowTag));
            finishSlide();
        }
        tap(modeItem);
        EXPECT_EQ(AppService::mode, p.mode);
        EXPECT_EQ(AppService::partner, p.partner);
        EXPECT_EQ(AppService::complex, p.complex);
        EXPECT_EQ(menu->getModeLabel()->getString(), getString4Key(p.labelKey));
    }
}

// However long the mode's name in either language, the label stays inside the pill's room for
// text, right of its icon.
TEST_F(MenuSceneTest, ModeLabelFitsThePillInEveryModeAndLanguage) {
    for (const int language : {0, 1}) {
        setLanguage(language);
        // The mode is static and outlives the menu, so each language starts again from 0; the
        // number and both flags are set together because they have to agree.
        AppService::mode = 0;
        AppService::partner = false;
        AppService::complex = false;
        MenuScene* menu = openMenu();
        const engine::Node* modeItem = menu->getItemMenu(MenuScene::kModeTag)->getChildren().front();
        // What is left of the pill's width once the part taken up by the icon is set aside.
        const float room = modeItem->getContentSize().width - MenuScene::kModeLabelInset;
        // The label is checked before each tap, so four rounds see modes 0, 1, 2 and 3, and the
        // last tap leads back to 0.
        for (int press = 0; press < 4; ++press) {
            engine::Label* label = menu->getModeLabel();
            SCOPED_TRACE(label->getString());
            // The content size does not include the scale, so the two are multiplied to get the
            // width on screen; the half unit allows for rounding.
            EXPECT_LE(label->getContentSize().width * label->getScaleX(), room + 0.5f);
            // Sets a floor to the shrinking: without it a label could pass the check above by
            // becoming too small to read.
            EXPECT_GT(label->getScaleX(), 0.6f) << "still readable";
            tap(modeItem);
        }
    }
}

// The language changes in the settings dialog while the menu stays on screen: the mode's name is
// written in the new language's face afterwards, never in a face without its letters (blank).
TEST_F(MenuSceneTest, ModeLabelIsDrawnAfterTheLanguageChangesUnderIt) {
    for (const int from : {0, 1}) {
        SCOPED_TRACE(from == 0 ? "English to Arabic" : "Arabic to English");
        setLanguage(from);
        MenuScene* menu = openMenu();
        tap(menu->getItemMenu(MenuScene::kSettingsTag)->getChildren().front());
        auto* settings = findChild<SettingsPopup>(menu);
        ASSERT_NE(settings, nullptr);
        tap(settings->getLanguageButton());
        tap(settings->getCloseItem());
        // Makes sure the tap really switched the language; otherwise the label would be checked in
        // the face it started with and the test would prove nothing.
        ASSERT_EQ(LanguageManager::getCurrentLanguage(), from == 0 ? LanguageManager::kArabicCode : 0);
        const engine::Node* modeItem = menu->getItemMenu(MenuScene::kModeTag)->getChildren().front();
        // The open picker uses other names for the modes than the closed one, so both sets are
        // checked, the second after a slide on the same menu.
        for (const bool pickerOpen : {false, true}) {
            if (pickerOpen) {
                tap(menu->getArrow(MenuScene::kNextArrowTag));
                finishSlide();
            }
            // The tap makes the menu write a new name into the existing label, which is the moment
            // a face kept from the old language would show.
            tap(modeItem);
            const engine::Label* label = menu->getModeLabel();
            SCOPED_TRACE(label->getString());
            EXPECT_FALSE(label->getString().empty());
            // A string can be right and still draw as blanks, so the letters the label's face
            // cannot show are counted as well.
            EXPECT_EQ(label->missingLetterCount(), 0) << (pickerOpen ? "picker open" : "picker closed");
        }
    }
}

TEST_F(MenuSceneTest, DialogsDisableTheMenuAndThePickerAndGiveControlBack) {
    MenuScene* menu = openMenu();
    // The picker is opened first, since its menus are separate from the panel's and have to be
    // switched off and on along with the menu.
    tap(menu->getArrow(MenuScene::kNextArrowTag));
    finishSlide();
    TrainModeMenu* picker = menu->getTrainModeMenu();
    ASSERT_NE(picker, nullptr);

    tap(menu->getItemMenu(MenuScene::kSettingsTag)->getChildren().front());
    auto* settings = findChild<SettingsPopup>(menu);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getLocalZOrder(), MenuScene::kDialogDepth);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_TRUE(menu->isPaused());
    // The picker's six menus carry consecutive tags, starting at kFirstMenuTag.
    for (int i = 0; i < 6; ++i) {
        EXPECT_FALSE(picker->getChildByTag<engine::Menu>(TrainModeMenu::kFirstMenuTag + i)->isEnabled());
    }
    // A tap on a contract behind the dialog starts nothing.
    tap(picker->getContractButton(4));
    EXPECT_EQ(Game::trainingMode, 0);
    tap(settings->getCloseItem());
    EXPECT_EQ(findChild<SettingsPopup>(menu), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(menu->isPaused());
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(picker->getChildByTag<engine::Menu>(TrainModeMenu::kFirstMenuTag + i)->isEnabled());
    }

    tap(menu->getItemMenu(MenuScene::kHelpTag)->getChildren().front());
    ASSERT_NE(findChild<HelpScene>(menu), nullptr);
    EXPECT_FALSE(menu->isEnabled());
    // The help page is a layer on the menu, so the key has to be used up by the page; if it also
    // reached the menu, the app would end.
    pressBack();
    EXPECT_EQ(findChild<HelpScene>(menu), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(director().isEnding()) << "the back key closed the help page, not the app";
}

TEST_F(MenuSceneTest, TheBackKeyClosesEveryDialogOfTheMenuAndOnlyTheDialog) {
    MenuScene* menu = openMenu();
    tap(menu->getItemMenu(MenuScene::kSettingsTag)->getChildren().front());
    ASSERT_NE(findChild<SettingsPopup>(menu), nullptr);
    pressBack();
    EXPECT_EQ(findChild<SettingsPopup>(menu), nullptr);
    EXPECT_TRUE(menu->isEnabled());

    // Opened directly, which needs neither a game button nor a particular sign-in state.
    menu->showLoginPopup();
    ASSERT_NE(findChild<LoginPopup>(menu), nullptr);
    pressBack();
    EXPECT_EQ(findChild<LoginPopup>(menu), nullptr);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_FALSE(director().isEnding()) << "the back key closed the dialogs, not the app";

    pressBack();  // with no dialog open it leaves the game, as before
    EXPECT_TRUE(director().isEnding());
}

TEST_F(MenuSceneTest, BusyIndicatorDisablesTheMenuWhileItSpins) {
    MenuScene* menu = openMenu();
    step();
    // Taken before the indicator appears, as the measure for how much darker the same points
    // become.
    const engine::FrameImage before = director().captureFrame();
    menu->showProgress(true);
    step();
    // The whole screen under the wheel is visibly darker, and a tap on a button does nothing.
    const engine::FrameImage busy = director().captureFrame();
    auto* help = menu->getItemMenu(MenuScene::kHelpTag)->getChildren().front();
    ASSERT_NE(help, nullptr);
    // The centre of the help item in screen coordinates, used both to read its brightness and to
    // tap there.
    const engine::Vec2 at =
        help->convertToWorldSpace({help->getContentSize().width / 2, help->getContentSize().height / 2});
    for (const engine::Vec2 point : {engine::Vec2(20, 20), engine::Vec2(640, 700), at}) {
        const double lit = test::relativeLuminance(before.pixelAtDesign(point, director().getDesignSize()));
        const double dimmed = test::relativeLuminance(busy.pixelAtDesign(point, director().getDesignSize()));
        // At most 60 % of the former luminance may remain. The small constant gives nearly black
        // points room for rounding: 0.05 may become 0.032, and 0 may become 0.002.
        EXPECT_LE(dimmed, 0.6 * lit + 0.002) << point.x << ", " << point.y;
    }
    // Taps a point of the screen and not the item, then runs 30 frames, so that a help page opened
    // by a tap that got through would be there to find.
    tapAt(at);
    step(30);
    EXPECT_EQ(findChild<HelpScene>(menu), nullptr) << "a tap went through the busy screen";
    auto* wheel = menu->getChildByTag<CircularIndicator>(MenuScene::kIndicatorTag);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->getLocalZOrder(), MenuScene::kDialogDepth);
    EXPECT_TRUE(wheel->isAnimating());
    EXPECT_TRUE(wheel->getWheel()->isVisible());
    EXPECT_FALSE(menu->isEnabled());
    menu->showProgress(false);
    // The wheel and the dark veil are separate children, and both must go; a veil left behind
    // would keep an enabled menu dark.
    EXPECT_EQ(menu->getChildByTag(MenuScene::kIndicatorTag), nullptr);
    EXPECT_EQ(menu->getChildByTag(MenuScene::kBusyVeilTag), nullptr);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(MenuSceneTest, LoginRegistersTheMenuAndCallsTheChosenService) {
    struct Case {
        int kind;
        const char* method;  // null: nothing is called
    };
    // Kind 2 selects Google and kind 3 calls nothing; any other number tried here, 0 and 7 as well
    // as 1, ends at Facebook.
    for (const Case c : {Case{1, "nativeLoginFacebook"}, Case{2, "nativeLoginGoogle"}, Case{3, nullptr},
                         Case{0, "nativeLoginFacebook"}, Case{7, "nativeLoginFacebook"}}) {
        SCOPED_TRACE(c.kind);
        // The recorded calls pile up over the cases, and each case expects exactly one or none.
        java_.calls.clear();
        MenuScene* menu = openMenu();
        menu->login(c.kind);
        // The menu is registered for kind 3 too, so registering does not depend on a service being
        // called.
        EXPECT_EQ(Firebase::menuScene, menu);
        if (c.method) {
            ASSERT_EQ(java_.calls.size(), 1u);
            EXPECT_EQ(java_.calls[0].method, c.method);
        } else {
            EXPECT_TRUE(java_.calls.empty());
        }
    }
}

TEST_F(MenuSceneTest, LeavingTheScreenUnregistersItFromTheBridge) {
    MenuScene* menu = openMenu();
    menu->login(1);
    // Without this step the last check could pass merely because the pointer had been null all
    // along.
    ASSERT_EQ(Firebase::menuScene, menu);
    // An empty scene takes the menu's place. The bridge must not keep pointing to a menu that has
    // left the screen, as an answer to the sign-in may arrive later.
    runScene(engine::Scene::create());
    EXPECT_EQ(Firebase::menuScene, nullptr);
}

TEST_F(MenuSceneTest, BackKeyEndsTheAppAndForgetsTheMenu) {
    MenuScene* menu = openMenu();
    // Registers the menu first, so that the null pointer at the end shows the back key's path
    // clears it too.
    menu->login(2);
    pressBack();
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(Firebase::menuScene, nullptr);
}

}  // namespace
}  // namespace shell_test
