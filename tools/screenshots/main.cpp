// trix-screenshots: renders every registered shot to PNG, offscreen, in a throwaway settings and
// data folder, so nothing of the user's own game is read or changed.
//
//   SDL_VIDEODRIVER=offscreen trix-screenshots --out shots [--only main_menu]   (--help for more)

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "cli/checked_output.h"
#include "cli/option_parser.h"
#include "engine/base/log.h"
#include "engine/gfx/director.h"
#include "shot_registry.h"
#include "shot_session.h"

namespace {

constexpr const char* kProgram = "trix-screenshots";

}  // namespace

int main(int argc, char** argv) {
    std::string out = "screenshots";
    std::string only;
    cli::OptionParser parser({.name = kProgram,
                              .summary =
                                  "Renders every screen and dialog of the game offscreen to PNG files, in "
                                  "English and Arabic.",
                              .footer = "Run with SDL_VIDEODRIVER=offscreen where there is no display."});
    // For --only, an empty string from the check accepts the name; otherwise it returns a
    // description of what was expected. Checking against the registry stops a mistyped name from
    // giving a run with no pictures.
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
    // Anything but a normal run, such as a request for help, ends here, before a folder is made.
    if (parsed.outcome != cli::Outcome::Run) return parsed.respond();
    std::filesystem::create_directories(out);
    // One scratch folder per run, so two runs side by side never clear each other's state.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("trix-screenshots-state-" + std::to_string(getpid()));
    engine::setLogLevel(engine::LogLevel::Warn);

    int failures = 0;
    int written = 0;
    for (const Shot& shot : ShotRegistry::shots()) {
        if (!only.empty() && shot.name != only) continue;
        for (const int language : shot.languages) {
            // Each picture gets a session of its own, so settings changed while staging one are
            // not carried on by the same session object into the next.
            ShotSession session(scratch, language, {1280, 800});
            // A session that does not open ends the run, whereas a shot that fails below is
            // counted and the others still follow.
            if (!session.open()) return 1;
            const std::string file = out + "/" + shot.name + (language == 1 ? "_ar" : "_en") + ".png";
            // A shot that could not be staged is not saved, because the second test is then
            // skipped.
            if (!session.stage(shot) || !engine::Director::instance().saveFrameAsPng(file)) {
                std::fprintf(stderr, "trix-screenshots: %s failed\n", file.c_str());
                ++failures;
            } else {
                ++written;
            }
        }
    }
    // With an error code, remove_all reports a failure here instead of throwing, so leftover
    // scratch files do not change the result.
    std::error_code error;
    std::filesystem::remove_all(scratch, error);
    std::printf("trix-screenshots: %d pictures in %s, %d failed\n", written, out.c_str(), failures);
    // The summary counts too: if standard output cannot be closed properly, the exit code is 1
    // even when every picture was written.
    if (!cli::closeOutput(stdout, kProgram)) return 1;
    return failures == 0 ? 0 : 1;
}
