// Every shot of the screenshots tool, in English and Arabic, checked for what a player would see
// wrong: at 1280 x 800, in a wide window and in a tall one (the design area is fitted into each, so
// the text is rendered at another pixel scale and the frame is read back anew), and whether the shot
// shows a settled screen. The faults still open are listed once, below, each with its reason; a
// listed fault that no longer shows is reported so that its line can go.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/gfx/director.h"
#include "layout_checker.h"
#include "scene_motion.h"
#include "shot_registry.h"
#include "shot_session.h"
#include "support/temp_folder.h"

namespace {

// A fault known and not mended yet. `language` is "en", "ar" or "" for both; `node` is a part of
// the fault's description (the node's text or picture).
struct KnownFault {
    const char* shot;
    const char* language;
    const char* check;
    const char* node;
    const char* reason;
};

// clang-format off
const KnownFault kKnownFaults[] = {
    // Not a fault: the busy wheel is its veil's sibling, meant to draw over it; the check takes a
    // veil's later siblings for the screen below.
    {"busy_indicator", "", "dialog-on-top", "c_indicator.png", "the busy wheel over its own veil, a sibling of it"},
    // The profile: the streak's caption is wider than its circle.
    {"profile", "ar", "contrast", "انتصارات متتالية", "the caption spills out of its circle onto the navy (1.6 : 1)"},
    // Arabic button rows.
    {"login_failed_dialog", "ar", "contrast", "العب دون اتصال", "the Arabic title overflows its button onto the white panel"},
    {"statistics_reset_confirmation", "ar", "arabic-align", "tag 4", "the reset question wraps to two centred lines in a tall window"},
};
// clang-format on

struct WindowCase {
    const char* name;
    ShotSession::WindowSize size;
};
const WindowCase kWindows[] = {
    {"1280x800", {1280, 800}}, {"wide 2560x1080", {2560, 1080}}, {"tall 900x1400", {900, 1400}}};

struct ShotCase {
    std::string shot;
    int language;
};

std::vector<ShotCase> allCases() {
    std::vector<ShotCase> cases;
    for (const Shot& shot : ShotRegistry::shots()) {
        for (const int language : shot.languages) cases.push_back({shot.name, language});
    }
    return cases;
}

const char* languageCode(int language) {
    return language == 1 ? "ar" : "en";
}

bool matches(const KnownFault& known, const ShotCase& shotCase, const LayoutFault& fault) {
    if (known.shot[0] == '\0') return false;
    if (shotCase.shot != known.shot) return false;
    if (known.language[0] != '\0' && std::strcmp(known.language, languageCode(shotCase.language)) != 0)
        return false;
    return fault.check == known.check && fault.what.find(known.node) != std::string::npos;
}

class LayoutTest : public ::testing::TestWithParam<ShotCase> {};

TEST_P(LayoutTest, ShotReadsCleanlyAtEveryWindowSize) {
    const ShotCase& shotCase = GetParam();
    const auto found = std::find_if(ShotRegistry::shots().begin(), ShotRegistry::shots().end(),
                                    [&](const Shot& s) { return s.name == shotCase.shot; });
    ASSERT_NE(found, ShotRegistry::shots().end());
    TempFolder scratch;
    ShotSession session(scratch.path(), shotCase.language, kWindows[0].size);
    ASSERT_TRUE(session.open());
    ASSERT_TRUE(session.stage(*found)) << "the shot could not reach its state";

    // Each fault once, with the windows it shows in.
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> faults;
    auto& director = engine::Director::instance();
    for (const WindowCase& window : kWindows) {
        ASSERT_TRUE(session.resizeWindow(window.size)) << window.name;
        for (const LayoutFault& fault : checkLayout(director.captureFrame()))
            faults[{fault.check, fault.what}].push_back(window.name);
    }
    if (!found->inMotion) {
        const std::string motion = motionInNextFrame();
        if (!motion.empty()) faults[{"settled", motion}].push_back("any");
    }

    std::vector<bool> used(std::size(kKnownFaults), false);
    for (const auto& [key, windows] : faults) {
        const LayoutFault fault{key.first, key.second};
        std::string where;
        for (const std::string& w : windows) where += (where.empty() ? "" : ", ") + w;
        bool known = false;
        for (std::size_t k = 0; k < std::size(kKnownFaults); ++k) {
            if (matches(kKnownFaults[k], shotCase, fault)) {
                used[k] = true;
                known = true;
            }
        }
        if (known) {
            std::printf("known: %s %s\n", fault.check.c_str(), fault.what.c_str());
        } else {
            ADD_FAILURE() << shotCase.shot << "_" << languageCode(shotCase.language) << ": " << fault.check
                          << ": " << fault.what << " (" << where << ")";
        }
    }
    for (std::size_t k = 0; k < std::size(kKnownFaults); ++k) {
        const KnownFault& known = kKnownFaults[k];
        const bool applies =
            shotCase.shot == known.shot &&
            (known.language[0] == '\0' || std::strcmp(known.language, languageCode(shotCase.language)) == 0);
        if (applies && !used[k])
            std::printf("mended: the known fault %s / %s / %s no longer shows; remove its line\n", known.shot,
                        known.check, known.node);
    }
}

INSTANTIATE_TEST_SUITE_P(Shots, LayoutTest, ::testing::ValuesIn(allCases()),
                         [](const ::testing::TestParamInfo<ShotCase>& param) {
                             return param.param.shot + "_" + languageCode(param.param.language);
                         });

}  // namespace
