/*
 * Translates between the stored text and LevelKind, reading the store afresh at each call. Unknown
 * text reads as the standard level, and game modes other than 0 get that level whatever is stored.
 */
#include "services/computer_level_setting.h"

#include "engine/base/log.h"
#include "engine/platform/user_default.h"
#include "services/language_manager.h"

namespace {

constexpr const char* kLevelKey = "computerLevel";
constexpr const char* kStandard = "standard";
constexpr const char* kStrong = "strong";

}  // namespace

LevelKind ComputerLevelSetting::level() {
    // With nothing stored the default comes back, so a first launch logs no warning.
    const std::string stored = engine::UserDefault::getString(kLevelKey, kStandard);
    if (stored == kStrong) return LevelKind::Strong;
    if (stored != kStandard) {
        // A value the settings never wrote (an edited file) counts as the standard level.
        ENGINE_LOG_WARN("ComputerLevelSetting: \"%s\" is not a level; the standard level is used",
                        stored.c_str());
    }
    return LevelKind::Standard;
}

void ComputerLevelSetting::setLevel(LevelKind kind) {
    engine::UserDefault::setString(kLevelKey, kind == LevelKind::Strong ? kStrong : kStandard);
}

void ComputerLevelSetting::setNextLevel() {
    // Unknown stored text counts as standard, so the first step replaces it with "strong".
    setLevel(level() == LevelKind::Strong ? LevelKind::Standard : LevelKind::Strong);
}

LevelKind ComputerLevelSetting::levelForGame(int gameMode) {
    return gameMode == 0 ? level() : LevelKind::Standard;
}

std::string ComputerLevelSetting::levelName() {
    return getString4Key(level() == LevelKind::Strong ? "level_strong" : "level_standard");
}
