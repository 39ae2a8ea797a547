// The game played from the keyboard alone, as a player without a mouse would: launched through
// GameApp, Tab and Enter from the main menu into a training game, the contract chosen with a number
// key, cards played with Tab and Enter, every dialog answered by keys, to the end-of-game popup.
// Then the dialogs of the menu reached and closed by keys, and the shortcuts.

#include <memory>
#include <string>
#include <vector>

#include "desktop/local_java_side.h"
#include "engine/gfx/button.h"
#include "engine/gfx/director.h"
#include "engine/gfx/keyboard_navigator.h"
#include "engine/gfx/menu.h"
#include "engine/gfx/menu_item_image.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/texture.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "model/card_deck.h"
#include "services/game.h"
#include "shell/command_line.h"
#include "shell/game_app.h"
#include "shell/help_scene.h"
#include "shell/menu_scene.h"
#include "shell/settings_popup.h"
#include "shell_test_support.h"
#include "table/bid_scene.h"
#include "table/card_sprite.h"
#include "table/close_popup.h"
#include "table/duplicate_scene.h"
#include "table/game_scene.h"
#include "table/result_popup.h"
#include "table/result_scene.h"

namespace shell_test {
namespace {

using engine::KeyCode;

class KeyboardPlayTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        director().shutdown();
        CommandLine::installSeededClock(1700000000);
        LocalJavaSide::Options options;
        options.databasePath = engine::FileUtils::getWritablePath() + "records.db";
        options.userName = "Layla";
        options.today = [] { return std::string("2024-05-01"); };
        options.newId = [] { return std::string("local-keys"); };
        javaSide_ = std::make_unique<LocalJavaSide>(options);
        engine::JavaBridge::setJavaSide(javaSide_.get());
        app_ =
            std::make_unique<GameApp>(engine::WindowOptions{.width = 320, .height = 200, .offscreen = true});
        ASSERT_TRUE(app_->applicationDidFinishLaunching());
        engine::Sound::setPlayer(&sound_);
        director().addFrameHook([this] { javaSide_->update(); });
        director().setFixedTimeStep(0.1);
    }
    void TearDown() override {
        director().shutdown();
        app_.reset();
        engine::JavaBridge::setJavaSide(nullptr);
        javaSide_.reset();
        CardDeck::setClock({});
        ShellTest::TearDown();
    }

    engine::KeyboardNavigator& keys() { return director().getKeyboardNavigator(); }
    // A key pressed and released, then a frame.
    void press(KeyCode key, engine::KeyModifiers modifiers = {}) {
        director().dispatchKeyPressed(key, modifiers);
        director().dispatchKeyReleased(key, modifiers);
        step();
    }
    // Tab until the focus is on a control that `wanted` accepts (at most once round); false if none.
    template <class Wanted>
    bool tabTo(Wanted wanted) {
        const std::size_t round = keys().candidates().size() + 1;
        for (std::size_t i = 0; i <= round; ++i) {
            if (keys().isShown() && keys().focused() && wanted(keys().focused())) return true;
            press(KeyCode::Tab);
        }
        return false;
    }
    static bool isInside(const engine::Node* node, const engine::Node* ancestor) {
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }
    static bool showsPicture(const engine::Node* node, const std::string& part) {
        const auto* item = dynamic_cast<const engine::MenuItemImage*>(node);
        return item && item->getNormalImage() &&
               item->getNormalImage()->getTexture()->getName().find(part) != std::string::npos;
    }

    std::unique_ptr<LocalJavaSide> javaSide_;
    std::unique_ptr<GameApp> app_;
};

TEST_F(KeyboardPlayTest, AWholeTrainingGameFromTheMenuToItsEndByKeysAlone) {
    MenuScene* menu = stepUntilShown<MenuScene>(60);
    ASSERT_NE(menu, nullptr);
    // The training button, by Tab and Enter.
    const engine::Node* training = menu->getGameButton(MenuScene::kTrainingTag);
    ASSERT_TRUE(tabTo([&](const engine::Node* node) { return node == training; }));
    press(KeyCode::Enter);
    GameScene* table = stepUntilShown<GameScene>(40);
    ASSERT_NE(table, nullptr);

    int contracts = 0, doublings = 0, sheets = 0, cards = 0;
    ResultPopup* popup = nullptr;
    for (int frame = 0; frame < 30000 && !popup; ++frame) {
        table = shownLayer<GameScene>();
        ASSERT_NE(table, nullptr) << "the keys left the table";
        ASSERT_EQ(findChild<ClosePopup>(table), nullptr) << "no key asked to leave the game";
        popup = findChild<ResultPopup>(table);
        if (popup) break;
        if (findChild<BidScene>(table)) {
            press(KeyCode::Digit1);  // the leftmost contract on offer
            ++contracts;
        } else if (auto* doubling = findChild<DuplicateScene>(table)) {
            // No doubling: the dialog's close button.
            ASSERT_TRUE(tabTo([&](const engine::Node* node) { return showsPicture(node, "btn_close"); }));
            press(KeyCode::Enter);
            ASSERT_EQ(findChild<DuplicateScene>(table), nullptr);
            (void)doubling;
            ++doublings;
        } else if (auto* sheet = findChild<ResultScene>(table)) {
            // The sheet's own button: the focus reaches nothing under the dialog but the home button.
            ASSERT_TRUE(tabTo([&](const engine::Node* node) { return isInside(node, sheet); }));
            press(KeyCode::Enter);
            ++sheets;
        } else if (table->isEnabled() &&
                   tabTo([](const engine::Node* node) { return dynamic_cast<const CardSprite*>(node); })) {
            press(KeyCode::Enter);
            ++cards;
        } else {
            step();
        }
    }
    ASSERT_NE(popup, nullptr) << "the game did not end: " << contracts << " contracts, " << doublings
                              << " doublings, " << sheets << " sheets, " << cards << " cards";
    EXPECT_GT(contracts, 0);
    // Most of the user's 260 cards: deals of the King, the Queens and the Diamonds can end early,
    // and in Trix a user with nothing to lay passes without a key.
    EXPECT_GT(cards, 150);
    EXPECT_LE(cards, 13 * 20);
    EXPECT_GE(sheets, 19);
    EXPECT_EQ(Game::win + Game::lose, 0) << "training changes no statistic";
    (void)doublings;

    // The popup's buttons answer the keys too: its close item, back to the menu.
    std::vector<engine::MenuItemImage*> items;
    collectChildren(popup, items);
    ASSERT_FALSE(items.empty());
    const engine::Node* close = items.front();
    ASSERT_TRUE(tabTo([&](const engine::Node* node) { return node == close; }));
    press(KeyCode::Enter);
    EXPECT_NE(stepUntilShown<MenuScene>(40), nullptr);
}

TEST_F(KeyboardPlayTest, EveryMenuDialogOpensAndClosesByKeys) {
    MenuScene* menu = stepUntilShown<MenuScene>(60);
    ASSERT_NE(menu, nullptr);
    // F1 the help page; the back key closes it.
    press(KeyCode::F1);
    ASSERT_NE(findChild<HelpScene>(menu), nullptr);
    press(KeyCode::Back);
    EXPECT_EQ(findChild<HelpScene>(menu), nullptr);
    // The settings by Tab and Enter, closed by the back key.
    const engine::Node* settings = menu->getItemMenu(MenuScene::kSettingsTag)->getChildren().front();
    ASSERT_TRUE(tabTo([&](const engine::Node* node) { return node == settings; }));
    press(KeyCode::Enter);
    ASSERT_NE(findChild<SettingsPopup>(menu), nullptr);
    EXPECT_FALSE(keys().candidates().empty());
    for (const engine::Node* control : keys().candidates()) {
        EXPECT_NE(control, settings) << "the focus stays inside the dialog";
    }
    press(KeyCode::Back);
    EXPECT_EQ(findChild<SettingsPopup>(menu), nullptr);
    EXPECT_FALSE(director().isEnding());
    // Ctrl+N a training game; in it F1 opens the help over the table and the back key closes it.
    press(KeyCode::N, {.ctrl = true});
    GameScene* table = stepUntilShown<GameScene>(40);
    ASSERT_NE(table, nullptr);
    step(5);
    press(KeyCode::F1);
    ASSERT_NE(findChild<HelpScene>(table), nullptr);
    EXPECT_TRUE(table->isHelpOpen());
    press(KeyCode::Back);
    EXPECT_EQ(findChild<HelpScene>(table), nullptr);
    EXPECT_FALSE(table->isHelpOpen());
    EXPECT_EQ(findChild<ClosePopup>(table), nullptr) << "the back key closed the help, nothing more";
    // Ctrl+N asks to leave; yes starts a new game at once, without the menu.
    press(KeyCode::N, {.ctrl = true});
    ClosePopup* confirm = findChild<ClosePopup>(table);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(tabTo([&](const engine::Node* node) {
        return node == static_cast<const engine::Node*>(confirm->getYesButton());
    }));
    press(KeyCode::Enter);
    GameScene* next = nullptr;
    for (int frame = 0; frame < 40 && (next == nullptr || next == table); ++frame) {
        step();
        next = shownLayer<GameScene>();
    }
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, table) << "a new table";
    EXPECT_EQ(shownLayer<MenuScene>(), nullptr) << "straight into the new game";
}

// What the keyboard's shortcuts do, whichever screen is up.
TEST_F(KeyboardPlayTest, TheShortcutsTable) {
    ASSERT_NE(stepUntilShown<MenuScene>(60), nullptr);
    struct Shortcut {
        KeyCode key;
        engine::KeyModifiers modifiers;
        bool taken;
    };
    const Shortcut shortcuts[] = {
        {KeyCode::F11, {}, true},               // fullscreen
        {KeyCode::Enter, {.alt = true}, true},  // fullscreen
        {KeyCode::Enter, {}, false},            // left to the screen
        {KeyCode::Q, {}, false},
        {KeyCode::Z, {.ctrl = true}, false},
    };
    for (const Shortcut& s : shortcuts) {
        EXPECT_EQ(GameApp::handleShortcut(s.key, s.modifiers), s.taken) << static_cast<int>(s.key);
    }
    EXPECT_FALSE(director().isEnding());
    press(KeyCode::Q, {.ctrl = true});
    EXPECT_TRUE(director().isEnding()) << "Ctrl+Q quits";
}

}  // namespace
}  // namespace shell_test
