// Shots of the start-up screen, the menus, their dialogs, the profile and the top ten.

#include "engine/gfx/director.h"
#include "engine/gfx/key_code.h"
#include "engine/gfx/scene.h"
#include "engine/platform/user_default.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/game_score.h"
#include "shell/circular_indicator.h"
#include "shell/leaderboard_scene.h"
#include "shell/menu_scene.h"
#include "shell/settings_popup.h"
#include "shell/start_scene.h"
#include "shell/user_scene.h"
#include "shot_registry.h"

namespace {

// Registers the shots of the screens around the game, each as a static registrar that runs while
// the program starts and only stores a lambda. When a shot is staged, its lambda shows a scene,
// finds the live layer by type through running(), calls the menu handlers directly instead of
// tapping, and lets the screen settle. A null layer or a failed settle() becomes false, which
// marks the shot as not staged. Shots that need a player call signInWith() before they create the
// scene. The language lists stay above the registrars, because statics of one file are initialised
// from top to bottom.
const std::vector<int> kBoth = {0, 1};
const std::vector<int> kEnglish = {0};

// The running scene's first layer of type T.
template <class T>
T* running() {
    // Looks only at the scene's direct children, so a layer nested deeper is not found; findIn()
    // is the one that descends. The scene owns the result, so the pointer is good only while that
    // scene runs.
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    if (!scene) return nullptr;
    for (engine::Node* child : scene->getChildren()) {
        if (auto* layer = dynamic_cast<T*>(child)) return layer;
    }
    return nullptr;
}

void signInWith(int points) {
    // Puts a signed-in player straight into the stored settings and the Game statics, with no
    // sign-in dialog or network. The callers do this before creating their scene, so the screen is
    // built with the player already there.
    engine::UserDefault::setBool("isLogined", true);
    Game::userId = "local-shots";
    Game::userName = "Nour Haddad";
    Game::lastSeen = "2024-05-01";
    Game::setScore(31, 12, 4, points);
    Game::recordState = Game::RecordState::Arrived;
}

// The first node of type T under node, depth first.
template <class T>
T* findIn(engine::Node* node) {
    // The null check covers a missing running scene, so callers can pass getRunningScene()
    // unchecked. The node itself is tested before its children, so an outer match wins over one
    // nested inside it.
    if (!node) return nullptr;
    if (auto* hit = dynamic_cast<T*>(node)) return hit;
    for (engine::Node* child : node->getChildren()) {
        if (auto* hit = findIn<T>(child)) return hit;
    }
    return nullptr;
}

MenuScene* showMenu(ShotStage& stage) {
    // The layer is looked up after the screen has settled, and null means that no MenuScene is
    // running. The result of settle() is not passed on here; shots that open something on top
    // return that of their own later settle().
    stage.show(MenuScene::createScene());
    stage.settle();
    return running<MenuScene>();
}

const ShotRegistry::Registrar splash(
    "splash", kBoth,
    [](ShotStage& stage) {
        // Thirty frames of 1/60 s make half a second. step() is used because settle() would run on
        // until the bar stopped, and the inMotion flag below marks the movement as intended.
        stage.show(StartScene::createScene());
        stage.step(30);  // the bar half full
        return running<StartScene>() != nullptr;
    },
    /*inMotion=*/true);

const ShotRegistry::Registrar menuSignedOut("main_menu_signed_out", kBoth,
                                            [](ShotStage& stage) { return showMenu(stage) != nullptr; });

const ShotRegistry::Registrar menuExpert("main_menu_expert_open", kBoth, [](ShotStage& stage) {
    signInWith(150);
    return showMenu(stage) != nullptr;
});

const ShotRegistry::Registrar picker("main_menu_training_picker", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->menuTrainModeCallback(nullptr, true);
    return stage.settle();
});

const ShotRegistry::Registrar settings("settings_dialog", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->menuSettingsCallback(nullptr);
    return stage.settle();
});

// Offered at launch when a game was left unfinished.
const ShotRegistry::Registrar resumeDialog("resume_dialog", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    // The popup is opened directly, so no unfinished game has to be prepared first.
    menu->showResumePopup();
    return stage.settle();
});

// The menu in English switched to Arabic from the settings dialog, then its mode button pressed:
// every label must follow in the new language's font (a label in the old font shows blank).
MenuScene* menuSwitchedToArabic(ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return nullptr;
    menu->menuSettingsCallback(nullptr);
    // The dialog must be open and at rest before it is searched for and used.
    stage.settle();
    // Searches the whole tree, since the popup need not be a direct child of the scene.
    auto* popup = findIn<SettingsPopup>(engine::Director::instance().getRunningScene());
    if (!popup) return nullptr;
    popup->menuLanguageCallback(nullptr);
    engine::Director::instance().dispatchKeyReleased(engine::KeyCode::Back);  // closes the dialog
    stage.settle();
    // Looked up again because the language change may have rebuilt the menu; the pointer from
    // before the switch must not be used after this point.
    menu = running<MenuScene>();
    if (!menu) return nullptr;
    menu->menuModeCallback(nullptr);
    stage.settle();
    return menu;
}

// Registered for language 0 only, since the staging has to start in English and makes the switch
// to Arabic itself.
const ShotRegistry::Registrar switched("main_menu_language_switched", kEnglish, [](ShotStage& stage) {
    return menuSwitchedToArabic(stage) != nullptr;
});

const ShotRegistry::Registrar switchedPicker("main_menu_training_picker_language_switched", kEnglish,
                                             [](ShotStage& stage) {
                                                 MenuScene* menu = menuSwitchedToArabic(stage);
                                                 if (!menu) return false;
                                                 // Opens the picker on the menu that went through the
                                                 // switch, so its labels are checked after a change
                                                 // of language and not just after a launch in Arabic.
                                                 menu->menuTrainModeCallback(nullptr, true);
                                                 return stage.settle();
                                             });

const ShotRegistry::Registrar help("help_page", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->showHelp();
    return stage.settle();
});

const ShotRegistry::Registrar login("login_dialog", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->showLoginPopup();
    return stage.settle();
});

const ShotRegistry::Registrar authFail("login_failed_dialog", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->showAuthFailPopup(3);
    return stage.settle();
});

const ShotRegistry::Registrar busy("busy_indicator", kBoth, [](ShotStage& stage) {
    MenuScene* menu = showMenu(stage);
    if (!menu) return false;
    menu->showProgress(true);
    return stage.settle();
});

const ShotRegistry::Registrar profile("profile", kBoth, [](ShotStage& stage) {
    signInWith(1250);
    stage.show(UserScene::createScene());
    stage.settle();
    return running<UserScene>() != nullptr;
});

const ShotRegistry::Registrar topTen("leaderboard", kBoth, [](ShotStage& stage) {
    signInWith(1250);
    stage.show(UserScene::createScene());
    stage.settle();
    // The profile is the way in: the leaderboard is opened through its own button handler, so the
    // layer has to be found first.
    auto* profileScreen = running<UserScene>();
    if (!profileScreen) return false;
    profileScreen->menuTopPlayersCallback(nullptr);
    // No frame is stepped between the handler and this line, so the board must have been
    // registered by the handler itself. If the pointer is still null, the cast gives null and the
    // shot fails.
    auto* board = dynamic_cast<LeaderboardScene*>(Firebase::leaderboardScene);
    if (!board) return false;
    const char* names[10] = {"Rami", "Lina",  "Omar", "Sara",        "Karim",
                             "Huda", "Yusuf", "Maya", "Nour Haddad", "Adam"};
    GameScore scores[10];
    for (int i = 0; i < 10; ++i) {
        scores[i].userName = names[i];
        // Points rise by 95 a row, from 400 at index 0 to 400 + 95 * 9 = 1255 at index 9, so the
        // rows are handed over lowest first.
        scores[i].points = 400 + 95 * i;
    }
    // Delivers the rows as a finished query would, without waiting for the network. The array is
    // local but outlives the settle() below.
    board->onFirebase(scores, 10);
    return stage.settle();
});

}  // namespace
