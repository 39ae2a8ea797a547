// The settings dialog: its frame and rows laid out from the panel's size, the switches' initial
// states and what they store, the language button, sign-out and the way to the help page.

#include "shell/settings_popup.h"

#include "engine/gfx/button.h"
#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/menu_item_toggle.h"
#include "engine/platform/motion.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "services/accessibility_settings.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/number_text.h"
#include "shell/accessibility_popup.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"

namespace shell_test {
namespace {

// Every test starts from the real menu, so the dialog is opened by the menu's own handler and each
// close can be checked from the menu's side. The popup is looked up by type under menu_, and the
// result is null if the tap opened nothing, which is why callers assert on it before using it.
class SettingsPopupTest : public ShellTest {
  protected:
    // The menu with its settings dialog open, as a press of the settings item opens it.
    SettingsPopup* openSettings() {
        // Each call builds a new menu in a new scene and replaces the running one. After a second
        // call in one test, popup pointers from the first belong to a screen that is no longer
        // running.
        menu_ = show(MenuScene::create());
        // The tag finds the menu node, and its first child is the item itself. The item has to be
        // the target because tap() aims at the centre of the node it is given.
        tap(menu_->getItemMenu(MenuScene::kSettingsTag)->getChildren().front());
        return findChild<SettingsPopup>(menu_);
    }
    MenuScene* menu_ = nullptr;
};

// The match is exact and the first hit in drawing order wins, so the text must be given in the
// language the dialog was built in. A null result is reported by expectLayout as a missing
// element.
const engine::Label* labelWithText(const engine::Node* parent, const std::string& text) {
    std::vector<engine::Label*> labels;
    collectChildren(parent, labels);
    for (const engine::Label* label : labels) {
        if (label->getString() == text) return label;
    }
    return nullptr;
}

TEST_F(SettingsPopupTest, LaysOutFrameRowsAndButtonsFromThePanelSize) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    const engine::Size panel = imageSize("popup/bg_settings.png");
    const engine::Size close = imageSize("Buttons/btn_close.png");
    const float pw = panel.width, ph = panel.height;
    // The panel's lower-left corner when it is centred on the 1280 x 800 screen. A panel of 800 x
    // 600 would give left 240 and bottom 100, and so a title at y = 100 + 600 * 6 / 7, about 614.
    const float left = (1280 - pw) / 2, bottom = (800 - ph) / 2;
    EXPECT_EQ(popup->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(popup->getContentSize(), engine::Size(1280, 800));
    // Positions are relative to each node's parent. The menus are expected at (0, 0), so the
    // positions of the items inside them read as dialog coordinates too. Such an item has z 0
    // within its menu, and the menu's own z (3 or 10) places it above the panel. Rows take x from
    // the panel's width, but their y values are fixed.
    expectLayout({
        {"panel", popup->getPanel(), {640, 400}, 2},
        {"title",
         popup->getChildByTag(MenuDialog::kTitleTag),
         {640, bottom + ph * 6 / 7},
         3,
         MenuDialog::kTitleTag},
        {"close item",
         popup->getCloseItem(),
         {left + pw - close.width / 2 - 20, bottom + ph - close.height / 2 - 20},
         0},
        {"close menu", popup->getCloseItem()->getParent(), {0, 0}, 3},
        {"music label", labelWithText(popup, getString4Key("music")), {left + pw / 3, 545}, 3},
        {"sound switch", popup->getSoundSwitch(), {left + 2 * pw / 3 + 20, 545}, 0},
        {"sound menu",
         popup->getChildByTag(SettingsPopup::kSoundMenuTag),
         {0, 0},
         10,
         SettingsPopup::kSoundMenuTag},
        {"notifications label",
         labelWithText(popup, getString4Key("notifications")),
         {left + pw / 3, 460},
         3},
        {"notification switch", popup->getNotifySwitch(), {left + 2 * pw / 3 + 20, 460}, 0},
        {"notification menu",
         popup->getChildByTag(SettingsPopup::kNotifyMenuTag),
         {0, 0},
         10,
         SettingsPopup::kNotifyMenuTag},
        {"language label", labelWithText(popup, getString4Key("language")), {left + pw / 3, 380}, 3},
        {"language button",
         popup->getLanguageButton(),
         {left + 2 * pw / 3, 370},
         7,
         SettingsPopup::kLanguageTag},
        {"computer players label",
         labelWithText(popup, getString4Key("computer_players")),
         {left + pw / 3, 285},
         3},
        {"level button", popup->getLevelButton(), {left + 2 * pw / 3, 275}, 7, SettingsPopup::kLevelTag},
        {"log-out button", popup->getLogoutButton(), {left + pw / 3 - 20, 165}, 7},
        {"help button", popup->getHelpButton(), {left + 2 * pw / 3 + 20, 165}, 8},
    });
    // The dimming layer under the panel.
    const auto* dim = dynamic_cast<const engine::LayerColor*>(popup->getChildren().front());
    // The cast gives null if the dialog's first child is not a colour layer, so this also checks
    // which child comes first.
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getLocalZOrder(), 1);
    EXPECT_EQ(dim->getFillColor(), MenuDialog::kScrim);
    // The bound is 140.25, so an alpha of 140 fails and 141 passes.
    EXPECT_GE(dim->getFillColor().a, 0.55f * 255) << "the menu shows through the dialog's veil";
    EXPECT_EQ(popup->getLogoutButton()->getTitleText(), getString4Key("r_log_out"));
    EXPECT_EQ(popup->getLanguageButton()->getTitleText(), getString4Key("english"));
}

// The privacy line sits whole on the panel, below the buttons: the panel's light face shows just
// under its text and on both sides of it, never the table behind.
TEST_F(SettingsPopupTest, PrivacyLineLiesOnThePanelBelowTheButtons) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        // The language must be set before the dialog is opened, because the screens take their
        // texts when they are built.
        setLanguage(language);
        SettingsPopup* popup = openSettings();
        ASSERT_NE(popup, nullptr);
        // The same English words are looked up in both passes: this line is expected to stay
        // untranslated.
        const engine::Label* privacy = labelWithText(popup, "Privacy Policy.");
        ASSERT_NE(privacy, nullptr);
        const engine::Vec2 c = privacy->getPosition();
        const engine::Size text = privacy->getTextSize();
        const engine::Rect help = popup->getHelpButton()->getBoundingBox();
        EXPECT_LE(c.y + text.height / 2, help.minY()) << "the line runs into the buttons";
        const engine::FrameImage frame = director().captureFrame();
        const engine::Size design = director().getDesignSize();
        // The probes lie just outside the text so that no letter is sampled. For a text of 120 x
        // 20 centred at (640, 110) they are (640, 97), (576, 100) and (704, 100).
        for (const engine::Vec2 p : {engine::Vec2(c.x, c.y - text.height / 2 - 3),
                                     engine::Vec2(c.x - text.width / 2 - 4, c.y - text.height / 2),
                                     engine::Vec2(c.x + text.width / 2 + 4, c.y - text.height / 2)}) {
            const engine::Color3B under = frame.pixelAtDesign(p, design);
            // The sum must exceed 540, an average above 180 per channel. A colour of 200, 190, 160
            // passes with 550 although one channel is below 180.
            EXPECT_GT(under.r + under.g + under.b, 3 * 180) << "off the panel at " << p.x << ", " << p.y;
        }
        popup->removeFromParent();
    }
}

TEST_F(SettingsPopupTest, SwitchesStartFromTheStoredSettings) {
    // Index 0 means "on" for both switches, but the stored flags run opposite ways: isMute false
    // gives sound index 0, while Notification true gives notification index 0.
    struct Case {
        bool muted;
        bool notification;
        std::size_t soundIndex;
        std::size_t notifyIndex;
    };
    for (const Case c : {Case{false, false, 0, 1}, Case{true, true, 1, 0}}) {
        // Both values are stored before the dialog is opened, since the test is about the state
        // the switches are built with.
        engine::UserDefault::setBool("isMute", c.muted);
        engine::UserDefault::setBool("Notification", c.notification);
        SettingsPopup* popup = openSettings();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getSoundSwitch()->getSelectedIndex(), c.soundIndex);
        EXPECT_EQ(popup->getNotifySwitch()->getSelectedIndex(), c.notifyIndex);
    }
}

TEST_F(SettingsPopupTest, SoundOffPlaysTheCheckOnceAndSoundOnPlaysNothing) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    // Opening the dialog may have left events of its own, so the record is emptied to count only
    // what the next tap plays.
    sound_.events.clear();
    tap(popup->getSoundSwitch());
    EXPECT_TRUE(AppService::isMuteVolume());
    EXPECT_EQ(popup->getSoundSwitch()->getSelectedIndex(), 1u);
    // The press that mutes is still heard once, even though the mute is already in force when the
    // tap returns.
    EXPECT_EQ(sound_.plays("sounds/check.mp3"), 1);
    // Without this the check sound of the first tap would still be recorded and the final empty
    // check would fail.
    sound_.events.clear();
    tap(popup->getSoundSwitch());
    EXPECT_FALSE(AppService::isMuteVolume());
    EXPECT_EQ(popup->getSoundSwitch()->getSelectedIndex(), 0u);
    EXPECT_TRUE(sound_.events.empty()) << "the press was made while muted";
}

TEST_F(SettingsPopupTest, NotificationSwitchStoresItsState) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    tap(popup->getNotifySwitch());  // off (1) -> on (0)
    EXPECT_TRUE(engine::UserDefault::getBool("Notification"));
    // The second tap shows that the handler follows the switch both ways and does not merely store
    // true.
    tap(popup->getNotifySwitch());
    EXPECT_FALSE(engine::UserDefault::getBool("Notification"));
}

TEST_F(SettingsPopupTest, LanguageButtonRelabelsOnlyItselfAndTheDialogStaysOpen) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    // The title is copied before the tap, so the later comparison is with the old text and not
    // with whatever the label shows by then.
    const std::string englishTitle = popup->getChildByTag<engine::Label>(MenuDialog::kTitleTag)->getString();
    tap(popup->getLanguageButton());
    EXPECT_EQ(engine::UserDefault::getInt("Language"), 1);
    // This text and the font below are looked up after the tap, so they come from the language the
    // tap has left current.
    EXPECT_EQ(popup->getLanguageButton()->getTitleText(), getString4Key("arabic"));
    EXPECT_EQ(popup->getLanguageButton()->getTitleLabel()->getFontFile(), getFont(0))
        << "the name in its own script";
    EXPECT_EQ(popup->getChildByTag<engine::Label>(MenuDialog::kTitleTag)->getString(), englishTitle);
    EXPECT_EQ(menu_->getModeLabel()->getString(), "Kingdom, solo")
        << "the menu keeps its texts until rebuilt";
    // Comparing pointers shows that the very same dialog is still open, not a new one built in its
    // place.
    EXPECT_EQ(findChild<SettingsPopup>(menu_), popup);
    tap(popup->getLanguageButton());
    EXPECT_EQ(engine::UserDefault::getInt("Language"), 0);
    EXPECT_EQ(popup->getLanguageButton()->getTitleText(), "English");
}

TEST_F(SettingsPopupTest, LevelButtonSwitchesTheComputerPlayersBetweenStandardAndStrong) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getLevelButton()->getTitleText(), "Standard");
    tap(popup->getLevelButton());
    // The setting is stored as a fixed lower-case word, separate from the button's title, so a
    // translated or reworded title leaves the stored value readable.
    EXPECT_EQ(engine::UserDefault::getString("computerLevel"), "strong");
    EXPECT_EQ(popup->getLevelButton()->getTitleText(), "Strong");
    EXPECT_EQ(findChild<SettingsPopup>(menu_), popup);
    tap(popup->getLevelButton());
    EXPECT_EQ(engine::UserDefault::getString("computerLevel"), "standard");
    EXPECT_EQ(popup->getLevelButton()->getTitleText(), "Standard");
}

TEST_F(SettingsPopupTest, LogOutSignsOutAndTheMenuLocksExpertAgain) {
    // Signing in comes before the menu is built, so the menu starts from a player with 300 points
    // and signing out has something to take away.
    signIn(300);
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(menu_->getGameButton(MenuScene::kExpertTag)->isEnabled() ==
                false);  // disabled under the dialog
    tap(popup->getLogoutButton());
    // The dialog is gone from here on, so popup must not be used again; the remaining checks go
    // through menu_ and the services.
    EXPECT_EQ(findChild<SettingsPopup>(menu_), nullptr);
    EXPECT_EQ(java_.count("nativeLogOut"), 1);
    EXPECT_FALSE(Firebase::isLogined());
    EXPECT_EQ(Game::points, 0);
    // This gives the next check its meaning: with the menu enabled again, a disabled expert button
    // can only come from the lost sign-in and points, not from an open dialog.
    EXPECT_TRUE(menu_->isEnabled());
    EXPECT_FALSE(menu_->getGameButton(MenuScene::kExpertTag)->isEnabled());
    EXPECT_TRUE(menu_->getButtonPanel()->getChildByTag(MenuScene::kPointsNoticeTag)->isVisible());
}

TEST_F(SettingsPopupTest, HelpButtonClosesTheDialogAndOpensTheHelpPage) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    tap(popup->getHelpButton());
    EXPECT_EQ(findChild<SettingsPopup>(menu_), nullptr);
    // The help page is found under the same menu, so it opens as a layer over it and not as a new
    // scene. That is why its depth is checked and the menu has to be disabled meanwhile.
    auto* help = findChild<HelpScene>(menu_);
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->getLocalZOrder(), MenuScene::kDialogDepth);
    EXPECT_FALSE(menu_->isEnabled());
    tap(help->getCloseItem());
    EXPECT_EQ(findChild<HelpScene>(menu_), nullptr);
    EXPECT_TRUE(menu_->isEnabled());
}

TEST_F(SettingsPopupTest, TapsOutsideItsButtonsNeverReachTheMenuBehind) {
    SettingsPopup* popup = openSettings();
    ASSERT_NE(popup, nullptr);
    // Where the training button lies under the dialog.
    tapAt({320, 400});
    // The tap must be swallowed without closing the dialog either: the same popup is still there.
    EXPECT_EQ(findChild<SettingsPopup>(menu_), popup);
    EXPECT_FALSE(director().isSceneChangePending());
    EXPECT_EQ(Game::gameMode, 0);
}

// The accessibility settings: reached from the settings dialog, each control stores and shows its
// value at once, the engine applies motion and volume, and the back key returns to the menu. Every
// control lies inside the panel and no two overlap, in both languages.
TEST_F(SettingsPopupTest, TheAccessibilitySettingsOpenFromTheSettingsAndStoreEachChange) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        setLanguage(language);
        SettingsPopup* settings = openSettings();
        ASSERT_NE(settings, nullptr);
        ASSERT_NE(settings->getAccessibilityButton(), nullptr);
        const engine::Label* caption = settings->getAccessibilityButton()->getTitleLabel();
        ASSERT_NE(caption, nullptr);
        // The label's content size is taken before scaling, so it is multiplied by the scale: 300
        // wide at scale 0.5 counts as 150.
        EXPECT_LE(caption->getContentSize().width * caption->getScaleX(),
                  settings->getAccessibilityButton()->getContentSize().width)
            << "the caption fits its button";
        tap(settings->getAccessibilityButton());
        auto* access = findChild<AccessibilityPopup>(menu_);
        ASSERT_NE(access, nullptr);
        // The accessibility dialog takes the place of the settings dialog, so the settings pointer
        // must not be used below this point.
        EXPECT_EQ(findChild<SettingsPopup>(menu_), nullptr);

        const engine::Rect panel = access->getPanel()->getBoundingBox();
        std::vector<engine::Rect> controls;
        for (const engine::Node* control :
             {static_cast<const engine::Node*>(access->getCardSizeButton()),
              static_cast<const engine::Node*>(access->getVolumeButton()),
              static_cast<const engine::Node*>(access->getMotionSwitch()),
              static_cast<const engine::Node*>(access->getFourColourSwitch())}) {
            ASSERT_NE(control, nullptr);
            const engine::Rect box = control->getBoundingBox();
            // Two opposite corners are enough, because both boxes are upright rectangles.
            EXPECT_TRUE(panel.containsPoint({box.minX(), box.minY()}) &&
                        panel.containsPoint({box.maxX(), box.maxY()}));
            // Each box is compared with those before it, so every pair is checked once: four
            // controls make 0 + 1 + 2 + 3 = 6 comparisons.
            for (const engine::Rect& other : controls) {
                // Two boxes are apart if they are separated along at least one axis. Touching
                // edges are allowed: x ranges 100 to 200 and 200 to 300 count as apart.
                const bool apart = box.maxX() <= other.minX() || other.maxX() <= box.minX() ||
                                   box.maxY() <= other.minY() || other.maxY() <= box.minY();
                EXPECT_TRUE(apart);
            }
            controls.push_back(box);
        }

        tap(access->getCardSizeButton());
        EXPECT_EQ(AccessibilitySettings::cardScalePercent(), 115);
        const bool arabic = LanguageManager::getCurrentLanguage() == LanguageManager::kArabicCode;
        // Both the digits and the percent sign follow the language, with the number first in
        // either: English expects "115%".
        EXPECT_EQ(access->getCardSizeButton()->getTitleText(), localNumber(115) + (arabic ? "\u066A" : "%"));
        tap(access->getMotionSwitch());
        EXPECT_TRUE(AccessibilitySettings::isReducedMotion());
        EXPECT_TRUE(engine::Motion::isReduced());
        tap(access->getFourColourSwitch());
        EXPECT_TRUE(AccessibilitySettings::isFourColourDeck());
        tap(access->getVolumeButton());
        EXPECT_EQ(AccessibilitySettings::volumePercent(), 75);
        // The setting is a percentage while the engine takes a fraction, so 75 becomes 0.75.
        EXPECT_FLOAT_EQ(engine::Sound::volume(), 0.75f);

        pressBack();
        EXPECT_EQ(findChild<AccessibilityPopup>(menu_), nullptr);
        EXPECT_TRUE(menu_->isEnabled());
        // Back to the usual settings for the next language.
        engine::UserDefault::setInt("cardScale", 100);
        // The switches flip their value, so one left on would be turned off by the next pass's tap
        // and its check for true would fail. Card size and volume likewise have to start from 100
        // for one tap to give 115 and 75.
        AccessibilitySettings::setReducedMotion(false);
        AccessibilitySettings::setFourColourDeck(false);
        AccessibilitySettings::setVolumePercent(100);
    }
}

}  // namespace
}  // namespace shell_test
