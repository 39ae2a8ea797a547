// trix-screenshots: renders every registered shot to PNG, offscreen, in a throwaway settings and
// data folder, so nothing of the user's own game is read or changed.
//
//   SDL_VIDEODRIVER=offscreen trix-screenshots --out shots [--only main_menu]   (--help for more)

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "cli/checked_output.h"
#include "cli/option_parser.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/gfx/director.h"
#include "engine/gfx/label.h"
#include "engine/gfx/scene.h"
#include "engine/platform/file_utils.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/user_default.h"
#include "services/app_service.h"
#include "services/firebase.h"
#include "services/game.h"
#include "services/language_manager.h"
#include "services/statistics.h"
#include "shell/game_app.h"
#include "shot_registry.h"

namespace {

constexpr const char* kProgram = "trix-screenshots";

class DirectorStage : public ShotStage {
  public:
    explicit DirectorStage(int language) : language_(language) {}
    void show(engine::Scene* scene) override {
        auto& director = engine::Director::instance();
        if (director.getRunningScene()) {
            director.replaceScene(scene);
            director.stepFrame(0);
        } else {
            director.runWithScene(scene);
        }
    }
    void step(int frames) override { engine::Director::instance().stepFrames(frames); }
    void tap(float x, float y) override {
        auto& director = engine::Director::instance();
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
    std::filesystem::remove_all(folder, error);
    std::filesystem::create_directories(folder / "config", error);
    engine::UserDefault::setFolder((folder / "config").string() + "/");
    engine::FileUtils::setWritablePath((folder / "data").string() + "/");
    engine::FileUtils::setStatePath((folder / "state").string() + "/");
    engine::UserDefault::setInt("Language", language);
    LanguageManager::setLanguageFile();
    engine::Label::setFallbackFont(GameApp::kLatinFallbackFont);
    Game::init();
    AppService::partner = false;
    AppService::complex = false;
    AppService::mode = 0;
    AppService::speedMode = 0;
    Firebase::menuScene = nullptr;
    Firebase::gameScene = nullptr;
    Firebase::leaderboardScene = nullptr;
    Statistics::close();  // the folder is made anew: so is its record database
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "screenshots";
    std::string only;
    cli::OptionParser parser({.name = kProgram,
                              .summary =
                                  "Renders every screen and dialog of the game offscreen to PNG files, in "
                                  "English and Arabic.",
                              .footer = "Run with SDL_VIDEODRIVER=offscreen where there is no display."});
    parser.text("out", "DIR", "the folder for the pictures (default: screenshots)", out)
        .value("only", "NAME", "render only the shot NAME (main_menu, ...)",
               [&only](const std::string& name) {
                   for (const Shot& shot : ShotRegistry::shots()) {
                       if (shot.name != name) continue;
                       only = name;
                       return std::string();
                   }
                   return std::string("the name of a shot, such as main_menu");
               });
    const cli::ParseResult parsed = parser.parse({argv + 1, argv + argc});
    if (parsed.outcome != cli::Outcome::Run) return parsed.respond();
    std::filesystem::create_directories(out);
    // One scratch folder per run, so two runs side by side never clear each other's state.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("trix-screenshots-state-" + std::to_string(getpid()));
    engine::setLogLevel(engine::LogLevel::Warn);

    auto& director = engine::Director::instance();
    int failures = 0;
    int written = 0;
    for (const Shot& shot : ShotRegistry::shots()) {
        if (!only.empty() && shot.name != only) continue;
        for (const int language : shot.languages) {
            resetServices(scratch, language);
            if (!director.createWindow({.offscreen = true})) return 1;
            director.setDesignResolution({1280, 800});
            director.setFixedTimeStep(1.0 / 60.0);
            DirectorStage stage(language);
            const std::string file = out + "/" + shot.name + (language == 1 ? "_ar" : "_en") + ".png";
            if (!shot.stage(stage) || !director.saveFrameAsPng(file)) {
                std::fprintf(stderr, "trix-screenshots: %s failed\n", file.c_str());
                ++failures;
            } else {
                ++written;
            }
            director.shutdown();
            engine::JavaBridge::setJavaSide(nullptr);
            engine::AutoreleasePool::drain();
        }
    }
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    std::printf("trix-screenshots: %d pictures in %s, %d failed\n", written, out.c_str(), failures);
    if (!cli::closeOutput(stdout, kProgram)) return 1;
    return failures == 0 ? 0 : 1;
}
