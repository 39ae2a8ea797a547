/*
 * Reads and writes the settings straight in the key-value store, keeping no copy in memory. Reads
 * put right what the store may hold: an unlisted card size becomes the first one, and the volume
 * is clamped. The setters for motion and volume store first and then call apply(), which reads the
 * values back and passes them to the engine. Card size and deck are only stored, so a screen sees
 * a change when it next asks.
 */
#include "services/accessibility_settings.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/platform/motion.h"
#include "engine/platform/sound.h"
#include "engine/platform/user_default.h"

namespace {

constexpr const char* kCardScaleKey = "cardScale";
constexpr const char* kReducedMotionKey = "reducedMotion";
constexpr const char* kFourColourKey = "fourColourDeck";
constexpr const char* kVolumeKey = "volume";

}  // namespace

int AccessibilitySettings::cardScalePercent() {
    const int stored = engine::UserDefault::getInt(kCardScaleKey, kCardScalePercents.front());
    // A value the settings never offered (an edited file) counts as the usual size.
    if (std::find(kCardScalePercents.begin(), kCardScalePercents.end(), stored) == kCardScalePercents.end()) {
        return kCardScalePercents.front();
    }
    return stored;
}

float AccessibilitySettings::cardScale() {
    return static_cast<float>(cardScalePercent()) / 100.0f;
}

void AccessibilitySettings::setNextCardScale() {
    // The search always finds its value, because cardScalePercent() returns nothing outside the
    // list; at + 1 is therefore at most the end. From 130 it wraps to 100.
    const auto* at = std::find(kCardScalePercents.begin(), kCardScalePercents.end(), cardScalePercent());
    const auto* next = at + 1 == kCardScalePercents.end() ? kCardScalePercents.begin() : at + 1;
    engine::UserDefault::setInt(kCardScaleKey, *next);
}

bool AccessibilitySettings::isReducedMotion() {
    return engine::UserDefault::getBool(kReducedMotionKey);
}

void AccessibilitySettings::setReducedMotion(bool reduced) {
    engine::UserDefault::setBool(kReducedMotionKey, reduced);
    // Must follow the write, as apply() takes the value from the store.
    apply();
}

bool AccessibilitySettings::isFourColourDeck() {
    return engine::UserDefault::getBool(kFourColourKey);
}

void AccessibilitySettings::setFourColourDeck(bool fourColours) {
    engine::UserDefault::setBool(kFourColourKey, fourColours);
}

int AccessibilitySettings::volumePercent() {
    return std::clamp(engine::UserDefault::getInt(kVolumeKey, 100), 0, 100);
}

void AccessibilitySettings::setVolumePercent(int percent) {
    engine::UserDefault::setInt(kVolumeKey, std::clamp(percent, 0, 100));
    apply();
}

void AccessibilitySettings::setNextVolume() {
    const int volume = volumePercent();
    // Steps 100, 75, 50, 25, 0, then 100 again. A stored 60 goes 35, 10, and then 0 rather than
    // -15.
    setVolumePercent(volume == 0 ? 100 : std::max(0, volume - kVolumeStep));
}

void AccessibilitySettings::apply() {
    engine::Motion::setReduced(isReducedMotion());
    engine::Sound::setVolume(static_cast<float>(volumePercent()) / 100.0f);
    ENGINE_LOG_DEBUG("AccessibilitySettings: cards %d%%, reduced motion %s, volume %d%%", cardScalePercent(),
                     isReducedMotion() ? "on" : "off", volumePercent());
}
