// trix, the desktop game: the app with the local Java side attached, in a resizable window.

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/checked_output.h"
#include "desktop/desktop_log.h"
#include "desktop/local_java_side.h"
#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "engine/platform/java_bridge.h"
#include "record/replay_timeline.h"
#include "services/launch_options.h"
#include "shell/command_line.h"
#include "shell/game_app.h"
#include "shell/window_settings.h"

#ifndef TRIX_VERSION
#define TRIX_VERSION "unknown"
#endif

int main(int argc, char** argv) {
    const auto launched = std::chrono::steady_clock::now();
    const CommandLine line = CommandLine::parse({argv + 1, argv + argc}, TRIX_VERSION);
    if (line.result.outcome != cli::Outcome::Run) return line.result.respond();
    if (line.seed) CommandLine::installSeededClock(*line.seed);
    LaunchOptions::resume = line.resume;
    LaunchOptions::autoplay = line.autoplay;
    const DesktopLog log(line.verbose);
    if (!line.replay.empty()) {
        // A record that cannot be shown is told here, before a window opens for nothing.
        const ReplayLoad loaded = ReplayTimeline::load(line.replay);
        if (!loaded.timeline) {
            ENGINE_LOG_ERROR("trix: cannot replay %s", loaded.error.c_str());
            std::fprintf(stderr, "trix: cannot replay %s\n", loaded.error.c_str());
            return 1;
        }
        LaunchOptions::replay = line.replay;
    }

    LocalJavaSide java(LocalJavaSide::defaultOptions());
    engine::JavaBridge::setJavaSide(&java);

    int status = 0;
    {
        GameApp app(
            WindowSettings::restore({.title = "CardGame", .width = 1280, .height = 800, .resizable = true}));
        app.initGLContextAttrs();
        if (!app.applicationDidFinishLaunching()) {
            std::fputs("trix: cannot open the game's window\n", stderr);
            status = 1;
        } else {
            auto& director = engine::Director::instance();
            if (line.fastForward) director.setTimeScale(*line.fastForward);
            // The Java side answers on a later frame, as the app's Java side would.
            director.addFrameHook([&java] { java.update(); });
            // The hook runs before a frame is drawn: its second call follows the first drawn frame.
            auto calls = std::make_shared<int>(0);
            director.addFrameHook([launched, calls] {
                if (++*calls != 2) return;
                const auto elapsed = std::chrono::steady_clock::now() - launched;
                ENGINE_LOG_INFO("trix: first frame %.1f ms after launch",
                                std::chrono::duration<double, std::milli>(elapsed).count());
            });
            if (line.frames) {
                // The hook runs before each frame is drawn: its call N + 1 follows the N-th drawn frame.
                auto drawn = std::make_shared<long>(0);
                const long limit = *line.frames;
                director.addFrameHook([drawn, limit] {
                    if (++*drawn > limit) engine::Director::instance().end();
                });
            }
            director.mainLoop();
        }
    }
    engine::JavaBridge::setJavaSide(nullptr);
    // The game writes nothing to standard output today; whatever it writes there must have arrived.
    if (!cli::closeOutput(stdout, "trix")) status = 1;
    return status;
}
