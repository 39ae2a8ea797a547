/*
 * Prepares a clean launch for one shot and connects the shot to the director. open() wipes the
 * scratch folder and resets the services, then makes the offscreen window, and only after that
 * creates the stage, so stage() refuses to run before a successful open(). The shot drives the
 * director through DirectorStage, and the destructor takes the director down again. Services and
 * director are process-wide, so two sessions must not be open at the same time.
 */
#include "shot_session.h"

#include <SDL.h>

#include <system_error>
#include <utility>

#include "engine/base/ref.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scene.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/user_default.h"
#include "scene_motion.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/statistics.h"
#include "shell/game_app.h"

namespace {

class DirectorStage : public ShotStage {
  public:
    explicit DirectorStage(int language) : language_(language) {}
    void show(engine::Scene* scene) override {
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
            // A frame of zero length brings the new scene in at once without advancing its time,
            // so callers can look up its layers straight after show().
            director.stepFrame(0);
        } else {
            director.runWithScene(scene);
        }
    }
    void step(int frames) override { engine::Director::instance().stepFrames(frames); }
    bool settle() override { return settleScene(); }
    void tap(float x, float y) override {
        auto& director = engine::Director::instance();
        // Press and release arrive with no frame between them, which makes a tap and not a hold;
        // the frame after them lets the screen react.
        director.dispatchTouchBegan({x, y});
        director.dispatchTouchEnded({x, y});
        director.stepFrame();
    }
    [[nodiscard]] int language() const override { return language_; }

  private:
    int language_;
};

// A fresh launch: every service at its defaults, the language chosen, nobody signed in.
void resetServices(const std::filesystem::path& folder, int language) {
    std::error_code error;
    // Deletes the whole scratch folder, so the caller must pass one that holds nothing worth
    // keeping.
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder / "config", error);
    engine::UserDefault::setFolder((folder / "config").string() + "/");
    engine::FileUtils::setWritablePath((folder / "data").string() + "/");
    engine::FileUtils::setStatePath((folder / "state").string() + "/");
    // Stored after setFolder(), so it lands in the new folder, and before setLanguageFile(), which
    // is given no language of its own.
    engine::UserDefault::setInt("Language", language);
    LanguageManager::setLanguageFile();
    engine::Label::setFallbackFont(GameApp::kLatinFallbackFont);
    Game::init();
    AppService::partner = false;
    AppService::complex = false;
    AppService::mode = 0;
    AppService::speedMode = 0;
    // These statics may still point at scenes of an earlier session, so they are cleared before
    // anything can use them.
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
    Statistics::close();  // the folder is made anew: so is its record database
}

}  // namespace

ShotSession::ShotSession(std::filesystem::path scratch, int language, WindowSize window)
    : scratch_(std::move(scratch)), language_(language), window_(window) {}

ShotSession::~ShotSession() {
    engine::Director::instance().shutdown();
    engine::JavaBridge::setJavaSide(nullptr);
    // Drained last, so that objects the shutdown leaves to the pool are released too.
    engine::AutoreleasePool::drain();
}

bool ShotSession::open() {
    resetServices(scratch_, language_);
    auto& director = engine::Director::instance();
    if (!director.createWindow({.width = window_.width, .height = window_.height, .offscreen = true}))
        return false;
    director.setDesignResolution({1280, 800});
    // Each frame counts as exactly 1/60 s whatever the machine's speed, so step(30) is half a
    // second in each run.
    director.setFixedTimeStep(1.0 / 60.0);
    stage_ = std::make_unique<DirectorStage>(language_);
    return true;
}

bool ShotSession::stage(const Shot& shot) {
    return stage_ && shot.stage(*stage_);
}

bool ShotSession::resizeWindow(WindowSize window) {
    auto& director = engine::Director::instance();
    SDL_Window* sdlWindow = director.getSdlWindow();
    if (!sdlWindow) return false;
    SDL_SetWindowSize(sdlWindow, window.width, window.height);
    director.pollEvents();  // the size change reaches the renderer and the labels' pixel scale
    window_ = window;
    // Compares what the window really got with what was asked. On a display with two pixels to a
    // unit, a request for 1280 x 800 would give 2560 x 1600 and return false.
    const engine::Size pixels = director.getWindowSizeInPixels();
    return static_cast<int>(pixels.width) == window.width && static_cast<int>(pixels.height) == window.height;
}
