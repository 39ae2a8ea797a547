/*
 * Brings the program up and ties the director's hooks to it. Launch goes in a fixed order: the
 * window, the director's settings and hooks, the platform services, the game's own services, and
 * last the first scene, which is a replay if one was asked for and the splash screen otherwise.
 * Two of the hooks call back into this object when the program leaves the foreground or returns,
 * so the object takes them out again when it is destroyed.
 */
#include "shell/game_app.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/gfx/label.h"
#include "engine/gfx/platform_services.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/sound.h"
#include "services/accessibility_settings.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/launch_options.h"
#include "shell/main_menu_route.h"
#include "shell/resume_offer.h"
#include "shell/start_scene.h"
#include "shell/window_settings.h"
#include "table/replay_scene.h"
#include "table/scene_routes.h"

GameApp::GameApp(engine::WindowOptions window) : window_(std::move(window)) {}

GameApp::~GameApp() {
    // The director outlives the app object; it must not call back into it.
    auto& director = engine::Director::instance();
    // Only these two hooks captured this object; the shortcut and quit hooks capture nothing and
    // can stay.
    director.onEnterBackground = nullptr;
    director.onEnterForeground = nullptr;
    engine::uninstallPlatformServices();
}

void GameApp::initGLContextAttrs() {
    // SDL applies these values when it creates a window, so setting them after
    // applicationDidFinishLaunching() would not change the window that is already open.
    const ContextAttributes attributes = contextAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
    // A count of 0 sets both multisample values to 0, which asks for none; a positive count asks
    // for one buffer with that many samples.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamplingCount > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamplingCount);
}

bool GameApp::applicationDidFinishLaunching() {
    auto& director = engine::Director::instance();
    // A window that is already open is kept, and window_ is then ignored. A failure to open one
    // returns before any hook or service has been installed.
    if (!director.hasWindow()) {
        if (window_.title.empty()) window_.title = "CardGame";
        if (!director.createWindow(window_)) return false;
    }
    // The design area keeps its proportions in any window; the felt fills the rest.
    director.setDesignResolution({1280, 800});
    director.setLetterboxPicture(kLetterboxPicture);
    director.onShortcut = [](engine::KeyCode key, engine::KeyModifiers modifiers) {
        return handleShortcut(key, modifiers);
    };
    // The geometry is read when the hook runs, not now, so what is saved is the window as the
    // player left it.
    director.onWillQuit = [] { WindowSettings::save(engine::Director::instance().getWindowGeometry()); };
    director.setAnimationInterval(1.0 / 60.0);
    director.onEnterBackground = [this] { applicationDidEnterBackground(); };
    director.onEnterForeground = [this] { applicationWillEnterForeground(); };
    // Without an audio device the game still runs, silently; the engine has logged why.
    engine::installPlatformServices();
    engine::Label::setFallbackFont(kLatinFallbackFont);
    const auto& folders = engine::FileUtils::searchPaths();
    // The list of folders can be empty, and front() must not be called on an empty list.
    ENGINE_LOG_INFO("GameApp: resources from %s", folders.empty() ? "(nowhere)" : folders.front().c_str());

    AccessibilitySettings::apply();
    Firebase::initFirebase();
    LanguageManager::setLanguageFile();
    Game::initGame();
    // Done before a scene runs, since the replay's callback below asks SceneRoutes for the main
    // menu.
    MainMenuRoute::install();
    // A replay takes the place of the splash screen. The early return keeps the resume check below
    // from running now; the callback makes it later, just before it builds the menu.
    if (!LaunchOptions::replay.empty()) {
        // The viewer only reads: the saved game is looked at once the player goes on to the menu.
        director.runWithScene(ReplayScene::createScene(LaunchOptions::replay, [] {
            ResumeOffer::checkAtLaunch();
            return SceneRoutes::createMainMenu();
        }));
        return true;
    }
    ResumeOffer::checkAtLaunch();

    director.runWithScene(StartScene::createScene());
    return true;
}

bool GameApp::handleShortcut(engine::KeyCode key, engine::KeyModifiers modifiers) {
    auto& director = engine::Director::instance();
    // F11 counts whatever modifiers are held, but Enter only together with Alt; a plain Enter
    // falls through to false and is reported as not taken.
    if (key == engine::KeyCode::F11 || (key == engine::KeyCode::Enter && modifiers.alt)) {
        director.toggleFullscreen();
        return true;
    }
    if (key == engine::KeyCode::Q && modifiers.ctrl) {
        ENGINE_LOG_INFO("GameApp: quit from the keyboard");
        director.end();
        return true;
    }
    return false;
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::instance().stopAnimation();
    engine::Sound::pauseAllEffects();
}

void GameApp::applicationWillEnterForeground() {
    engine::Director::instance().startAnimation();
    engine::Sound::resumeAllEffects();
}
