// Every dialog of the main menu: its title, in both languages, stands wholly above the rule line
// its panel draws under it, and inside the panel.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include "engine/gfx/frame_image.h"
#include "engine/gfx/label.h"
#include "engine/gfx/sprite.h"
#include "shell/accessibility_popup.h"
#include "shell/auth_fail_popup.h"
#include "shell/help_scene.h"
#include "shell/login_popup.h"
#include "shell/menu_dialog.h"
#include "shell/resume_popup.h"
#include "shell/settings_popup.h"
#include "shell_test_support.h"
#include "support/title_rule.h"

namespace shell_test {
namespace {

// Opens each listed dialog in a given language and measures its drawn title against the rule line
// and the top of the panel. A case holds a function and not a finished dialog, because the dialog
// may be created only after the test has set the language. The measuring compares two captured
// pictures, one with the title and one without, so it judges the ink on the screen and not the
// label's box.
struct TitleCase {
    const char* name;
    int language;
    std::function<MenuDialog*()> open;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside TitleCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const TitleCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogTitleTest : public ShellTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(DialogTitleTest, TitleStandsClearAboveThePanelsRule) {
    setLanguage(GetParam().language);
    MenuDialog* dialog = show(GetParam().open());
    ASSERT_NE(dialog, nullptr);
    auto* title = dialog->getChildByTag<engine::Label>(MenuDialog::kTitleTag);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(dialog->getPanel(), nullptr);

    const engine::Size design = director().getDesignSize();
    step();
    const engine::FrameImage with = director().captureFrame();
    // With the title hidden the second picture differs from the first by the title's ink alone,
    // and the rule can be looked for without letters in the way.
    title->setVisible(false);
    step();
    const engine::FrameImage without = director().captureFrame();
    const float rule = test::ruleTopBelow(without, design, title->getPosition(), 200);
    // Both measures give NaN when they find nothing. A comparison with NaN is false, so the
    // assertions here name the real cause first.
    ASSERT_FALSE(std::isnan(rule)) << "no rule line below the title";
    const float ink = test::inkBottom(with, without, design, *title);
    ASSERT_FALSE(std::isnan(ink)) << "the title draws nothing";
    // Heights grow upwards, so the lowest ink must lie at least 3 units over the rule's top: with
    // the rule at 500, the ink may reach down to 503.
    EXPECT_GE(ink, rule + 3) << "the title's descenders reach the rule";
    EXPECT_LE(test::textTop(*title), dialog->panelBottom() + dialog->panelSize().height);
}

// This and the functions below give every dialog a creator of the same form, so a table row needs
// only its name.
MenuDialog* settings() {
    return SettingsPopup::create();
}
MenuDialog* accessibility() {
    return AccessibilityPopup::create();
}
MenuDialog* login() {
    return LoginPopup::create();
}
MenuDialog* loginFailed() {
    auto* dialog = AuthFailPopup::create();
    // The notice is given a failure code before it is shown, so the title is measured with a
    // reason set under it.
    if (dialog) dialog->setMessage(3);
    return dialog;
}
MenuDialog* resume() {
    return ResumePopup::create();
}
MenuDialog* help() {
    return HelpScene::create();
}

// The names become part of the test names, so they must be unique and made of letters, digits or
// underscores. Language 0 is English and 1 is Arabic.
INSTANTIATE_TEST_SUITE_P(Dialogs, DialogTitleTest,
                         ::testing::Values(TitleCase{"SettingsEn", 0, settings},
                                           TitleCase{"SettingsAr", 1, settings},
                                           TitleCase{"AccessibilityEn", 0, accessibility},
                                           TitleCase{"AccessibilityAr", 1, accessibility},
                                           TitleCase{"SignInEn", 0, login}, TitleCase{"SignInAr", 1, login},
                                           TitleCase{"SignInFailedEn", 0, loginFailed},
                                           TitleCase{"SignInFailedAr", 1, loginFailed},
                                           TitleCase{"ResumeEn", 0, resume}, TitleCase{"ResumeAr", 1, resume},
                                           TitleCase{"HelpEn", 0, help}, TitleCase{"HelpAr", 1, help}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace shell_test
