// The sign-in flow through the dialogs: the sign-in choice and the failure notice, laid out from
// the small panel, with a failure code, a retry and the offline game.

#include "shell/login_popup.h"

#include "engine/gfx/button.h"
#include "engine/gfx/label.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/platform/user_default.h"
#include "services/firebase.h"
#include "services/game.h"
#include "shell/auth_fail_popup.h"
#include "shell/menu_scene.h"
#include "shell_test_support.h"
#include "table/game_scene.h"

namespace shell_test {
namespace {

// Walks the sign-in from the menu's public button through the choice of service, the answer and
// the player's record to the game table. Taps go to the real dialogs, java_ keeps the calls made
// towards the Java side, and the tests play that side's answers through Firebase::onLogin,
// onLoginFailed and onUserData. Those answers reach the menu through the static
// Firebase::menuScene, so a menu has to be shown before any is sent. A ranked game needs both the
// sign-in and the record, and the later tests hold back one or the other.
class LoginFlowTest : public ShellTest {
  public:
    using ShellTest::director;
    using ShellTest::step;

  protected:
    // The menu with the sign-in dialog open after a press of the public button while signed out.
    LoginPopup* pressPublicSignedOut() {
        // The menu is kept in menu_ because the tests need it after the dialog has closed. The
        // result is null if the press opened no sign-in dialog.
        menu_ = show(MenuScene::create());
        tap(menu_->getGameButton(MenuScene::kPublicTag));
        return menu_->getChildByTag<LoginPopup>(MenuScene::kLoginPopupTag);
    }
    MenuScene* menu_ = nullptr;
};

TEST_F(LoginFlowTest, SignInChoiceLaysOutOnTheSmallPanel) {
    LoginPopup* popup = pressPublicSignedOut();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log_.contains(" Call LoginPopup::init()"));
    const engine::Size panel = imageSize("popup/bg_s.png");
    const engine::Size close = imageSize("Buttons/btn_close.png");
    const float pw = panel.width, ph = panel.height;
    // The lower left corner of the centred panel, from which the window positions below are
    // counted.
    const float left = (1280 - pw) / 2, bottom = (800 - ph) / 2;
    // The two services stand at one third and two thirds of the panel's width, both a third of the
    // way up. Each item sits in a menu of its own at the origin, so its position can be written in
    // window coordinates.
    expectLayout({
        {"panel", popup->getPanel(), {640, 400}, 2},
        {"title", popup->getChildByTag(MenuDialog::kTitleTag), {640, bottom + ph * 5 / 6 - 20}, 3},
        {"close item",
         popup->getCloseItem(),
         {left + pw - close.width / 2 - 20, bottom + ph - close.height / 2 - 20},
         0},
        {"close menu", popup->getCloseItem()->getParent(), {0, 0}, 3},
        {"facebook item", popup->getFacebookItem(), {left + pw / 3, bottom + ph / 3}, 0},
        {"facebook menu", popup->getFacebookItem()->getParent(), {0, 0}, 7},
        {"google item", popup->getGoogleItem(), {left + 2 * pw / 3, bottom + ph / 3}, 0},
        {"google menu", popup->getGoogleItem()->getParent(), {0, 0}, 8},
    });
}

TEST_F(LoginFlowTest, FailureNoticeLaysOutMessageAndRedButtonsInThePanel) {
    MenuScene* menu = show(MenuScene::create());
    menu->showAuthFailPopup(0);
    AuthFailPopup* popup = findChild<AuthFailPopup>(menu);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(log_.contains(" Call AuthFailPopup::init()"));
    const engine::Size panel = imageSize("popup/bg_s.png");
    const float red = imageSize("Buttons/btn_red.png").width;
    const float pw = panel.width, ph = panel.height;
    const float left = (1280 - pw) / 2, bottom = (800 - ph) / 2;
    // The two buttons are children of the panel, so their positions count from the panel's corner,
    // while the message belongs to the dialog and needs bottom added. Each button's centre lies
    // half a button and 15 units from the panel's middle, which leaves 30 units between them.
    expectLayout({
        {"message", popup->getChildByTag(MenuDialog::kMessageTag), {640, bottom + ph / 2 - 10}, 3},
        {"play offline", popup->getPlayButton(), {pw / 2 - red / 2 - 15, ph / 4}, 7},
        {"retry", popup->getRetryButton(), {pw / 2 + red / 2 + 15, ph / 4}, 8},
    });
    // Both inside the panel and apart.
    EXPECT_GT(left + pw / 2 - red - 15, left);
    // The retry button's right edge in window coordinates, a whole button and 15 units from the
    // middle. With a panel 600 wide and buttons of 200 it would lie at 515 from the panel's left.
    EXPECT_LT(left + pw / 2 + red + 15, left + pw);
    EXPECT_EQ(popup->getPlayButton()->getParent(), popup->getPanel());
    EXPECT_EQ(popup->getPlayButton()->getTitleText(), "Play offline");
    EXPECT_EQ(popup->getRetryButton()->getTitleText(), "Retry");
    EXPECT_EQ(popup->getChildByTag<engine::Label>(MenuDialog::kTitleTag)->getString(), "Sign-in failed");
}

TEST_F(LoginFlowTest, EachFailureCodeShowsItsReason) {
    struct Case {
        int code;
        const char* message;
    };
    // Codes 2 and 3 have reasons of their own. The others tried, among them a negative one, share
    // the first text, so an unexpected code still shows a message.
    for (const Case c : {Case{0, "Google API connection failed."}, Case{1, "Google API connection failed."},
                         Case{2, "Google Signin failed."}, Case{3, "Facebook connection failed."},
                         Case{-4, "Google API connection failed."}}) {
        SCOPED_TRACE(c.code);
        MenuScene* menu = show(MenuScene::create());
        menu->showAuthFailPopup(c.code);
        auto* popup = findChild<AuthFailPopup>(menu);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->getChildByTag<engine::Label>(MenuDialog::kMessageTag)->getString(), c.message);
        EXPECT_EQ(popup->getLocalZOrder(), MenuScene::kDialogDepth);
        // The menu under the notice takes no input while the notice is open.
        EXPECT_FALSE(menu->isEnabled());
    }
}

TEST_F(LoginFlowTest, AFailedSignInCanBeRetriedAndThenPlayedOffline) {
    // A known amount, so that finding 25 again at the end proves that no stake was taken.
    Game::points = 25;
    LoginPopup* popup = pressPublicSignedOut();
    ASSERT_NE(popup, nullptr);
    tap(popup->getFacebookItem());
    // Choosing a service closes the dialog, so popup is stale from here until it is looked up
    // again after the retry.
    EXPECT_EQ(menu_->getChildByTag(MenuScene::kLoginPopupTag), nullptr);
    EXPECT_EQ(java_.count("nativeLoginFacebook"), 1);
    // The menu has to stay registered while the sign-in runs, or the answer would have nowhere to
    // go.
    EXPECT_EQ(Firebase::menuScene, menu_);

    // The Java side answers with a Facebook failure.
    Firebase::onLoginFailed(3);
    step();
    auto* notice = findChild<AuthFailPopup>(menu_);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getChildByTag<engine::Label>(MenuDialog::kMessageTag)->getString(),
              "Facebook connection failed.");
    EXPECT_FALSE(menu_->isEnabled());

    tap(notice->getRetryButton());
    EXPECT_EQ(findChild<AuthFailPopup>(menu_), nullptr);
    popup = menu_->getChildByTag<LoginPopup>(MenuScene::kLoginPopupTag);
    ASSERT_NE(popup, nullptr);
    // The sign-in dialog has taken the notice's place, so the menu must not wake up between the
    // two.
    EXPECT_FALSE(menu_->isEnabled());
    tap(popup->getGoogleItem());
    EXPECT_EQ(java_.count("nativeLoginGoogle"), 1);

    Firebase::onLoginFailed(2);
    step();
    notice = findChild<AuthFailPopup>(menu_);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getChildByTag<engine::Label>(MenuDialog::kMessageTag)->getString(),
              "Google Signin failed.");
    tap(notice->getPlayButton());
    // The flow began at the public button, which leads to mode 10 after a sign-in, so the offline
    // button has to set the mode itself.
    EXPECT_EQ(Game::gameMode, 0) << "offline play is unranked whatever was chosen";
    EXPECT_EQ(Game::points, 25) << "and takes no stake";
    auto* table = stepUntilShown<GameScene>(60);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getMode(), 0);
}

TEST_F(LoginFlowTest, TheGameASignInStartsWaitsForTheRecordAndTakesItsStakeFromIt) {
    LoginPopup* popup = pressPublicSignedOut();
    ASSERT_NE(popup, nullptr);
    tap(popup->getGoogleItem());
    // This answers the sign-in only. The points are not known before onUserData, so no stake can
    // be taken yet.
    Firebase::onLogin("local-1", "Nour", nullptr);
    // Half a second, to give a game that wrongly starts at once the time to show itself.
    step(30);
    EXPECT_FALSE(director().isSceneChangePending()) << "the game started before the record arrived";
    EXPECT_NE(menu_->getChildByTag(MenuScene::kIndicatorTag), nullptr);
    EXPECT_FALSE(menu_->isEnabled());
    EXPECT_TRUE(log_.contains("waits for the player's record"));

    Firebase::onUserData(4, 2, 1, 55, "2024-05-01");
    auto* table = stepUntilShown<GameScene>(60);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getMode(), 10);
    // The record brings 55 points and the stake is 10, which leaves 45. Had the stake been taken
    // before the record came, the record would have overwritten it.
    EXPECT_EQ(Game::points, 45) << "the stake comes from the stored points";
    EXPECT_EQ(Game::win, 4);
    EXPECT_EQ(Firebase::menuScene, nullptr) << "the menu left and unregistered";
}

TEST_F(LoginFlowTest, ARankedPressBeforeTheLaunchRecordArrivesWaitsForIt) {
    // The stored sign-in is written before Game::initGame and before the menu is made, so that the
    // press below finds a player who is already signed in.
    engine::UserDefault::setBool("isLogined", true);
    engine::UserDefault::setString("userid", "local-1");
    Game::initGame();
    menu_ = show(MenuScene::create());
    tap(menu_->getGameButton(MenuScene::kPublicTag));
    step(30);
    EXPECT_FALSE(director().isSceneChangePending());
    EXPECT_EQ(menu_->getChildByTag(MenuScene::kLoginPopupTag), nullptr) << "already signed in";
    EXPECT_NE(menu_->getChildByTag(MenuScene::kIndicatorTag), nullptr);

    // What the Java side sends at start: the sign-in answer, then the record.
    Firebase::onLogin("local-1", "Nour", nullptr);
    // The sign-in answer alone must not release the waiting game; the record has to follow.
    step(5);
    EXPECT_FALSE(director().isSceneChangePending());
    Firebase::onUserData(21, 4, 3, 150, "2024-05-01");
    auto* table = stepUntilShown<GameScene>(60);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->getMode(), 10);
    // The record's 150 points less the stake of 10.
    EXPECT_EQ(Game::points, 140);
}

TEST_F(LoginFlowTest, AWaitThatEndsWithoutTheRecordStartsNoGameAndTheNextPressSignsInAgain) {
    const struct {
        const char* what;
        // The function gets the test as a LoginFlowTest, the base of the class that runs it. C++
        // does not let a derived class reach protected members through a reference to its base,
        // which is why the fixture makes director and step public.
        void (*end)(LoginFlowTest&);
        bool notice;
    } cases[] = {
        {"the Java side cannot send it", [](LoginFlowTest&) { Firebase::onLoginFailed(0); }, true},
        {"it never comes",
         [](LoginFlowTest& test) {
             test.director().setFixedTimeStep(0.1);  // the longest frame the director takes
             // At a tenth of a second a frame, ten steps make one second, so this runs half a
             // second past the limit. The usual step is put back afterwards for the passes and
             // checks that follow.
             test.step(static_cast<int>(MenuScene::kRecordWaitSeconds * 10) + 5);
             test.director().setFixedTimeStep(1.0 / 60.0);
         },
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The pass before ended with a player signed in, and pressPublicSignedOut needs one who is
        // not.
        Game::init();
        LoginPopup* popup = pressPublicSignedOut();
        ASSERT_NE(popup, nullptr);
        tap(popup->getGoogleItem());
        Firebase::onLogin("local-1", "Nour", nullptr);
        step();
        // Emptied so that the message looked for below can come only from the way this wait ends.
        log_.clear();
        c.end(*this);
        step();
        EXPECT_FALSE(director().isSceneChangePending());
        EXPECT_EQ(menu_->getChildByTag(MenuScene::kIndicatorTag), nullptr);
        // A failure answer brings the notice, while a wait that merely runs out gives the menu
        // back without one.
        EXPECT_EQ(findChild<AuthFailPopup>(menu_) != nullptr, c.notice);
        if (!c.notice) {
            EXPECT_TRUE(log_.contains("did not arrive"));
            EXPECT_TRUE(menu_->isEnabled());
            // The wait has been given up, so the press opens the sign-in choice again and does not
            // start another wait.
            tap(menu_->getGameButton(MenuScene::kPublicTag));
            EXPECT_NE(menu_->getChildByTag(MenuScene::kLoginPopupTag), nullptr) << "sign in again";
        }
        Firebase::onUserData(4, 2, 1, 55, "2024-05-01");  // too late: it starts nothing by itself
        step(40);
        EXPECT_FALSE(director().isSceneChangePending());
    }
}

TEST_F(LoginFlowTest, CloseItemGivesTheMenuBackWithoutSigningIn) {
    LoginPopup* popup = pressPublicSignedOut();
    ASSERT_NE(popup, nullptr);
    tap(popup->getCloseItem());
    EXPECT_EQ(menu_->getChildByTag(MenuScene::kLoginPopupTag), nullptr);
    EXPECT_TRUE(menu_->isEnabled());
    // Closing the dialog must not begin a sign-in with either service, so nothing at all may have
    // been sent to the Java side.
    EXPECT_TRUE(java_.calls.empty());
}

}  // namespace
}  // namespace shell_test
