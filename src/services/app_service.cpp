/*
 * Holds the menu's play choices in static fields, while mute is read from the store at each call.
 * setNextMode moves mode, partner and complex together, and getMode turns them into a localized
 * text. playEffect asks for mute first, so a muted call leaves sounds already playing alone.
 */
#include "services/app_service.h"

#include "engine/base/log.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"
#include "services/language_manager.h"

bool AppService::partner = false;
bool AppService::complex = false;
int AppService::mode = 0;
int AppService::speedMode = 0;

namespace {

constexpr const char* kMuteKey = "isMute";

constexpr const char* kModeKeys[4] = {"kingdom_single", "kingdom_partner", "complex_single",
                                      "complex_partner"};

}  // namespace

void AppService::muteVolume(bool mute) {
    engine::UserDefault::setBool(kMuteKey, mute);
}

bool AppService::isMuteVolume() {
    return engine::UserDefault::getBool(kMuteKey);
}

void AppService::setNextMode(bool partnerOnly) {
    if (!partnerOnly) {
        mode = (mode + 1) % 4;
        // The remainder keeps its sign in C++: a mode of -3 gives -2 here, which becomes 2.
        if (mode < 0) mode += 4;
        complex = mode == 2 || mode == 3;
        partner = mode % 2 != 0;
        return;
    }
    // Relies on partner matching the lowest bit of mode: 3 goes to 2 and 0 to 1, so the kingdom or
    // complex half is kept.
    if (partner) {
        partner = false;
        mode -= 1;
    } else {
        partner = true;
        mode += 1;
    }
}

std::string AppService::getMode(bool partnerOnly) {
    if (partnerOnly) return getString4Key(partner ? "partner" : "single");
    // A negative mode turns into a huge unsigned number, so one comparison covers both ends.
    const auto index = static_cast<unsigned>(mode);
    return getString4Key(index < 4 ? kModeKeys[index] : kModeKeys[0]);
}

void AppService::setNextSpeedMode() {
    speedMode = (speedMode + 1) % 2;
}

std::string AppService::getSpeedMode() {
    return getString4Key(speedMode == 0 ? "r_fast" : "r_slow");
}

void playEffect(const char* file) {
    if (AppService::isMuteVolume()) return;
    if (!file) {
        ENGINE_LOG_ERROR("playEffect: no sound file given");
        return;
    }
    engine::Sound::stopAllEffects();
    engine::Sound::playEffect(file);
}
