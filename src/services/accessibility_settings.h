#pragma once
// The settings for players who see or move differently, kept in the key-value store: larger cards
// in the user's hand, reduced motion, the four-colour deck and the sound's volume. apply() hands
// the ones the engine acts on (motion, volume) to it; the app calls it at launch and after a change.
//
//   AccessibilitySettings::setReducedMotion(true);   // stored and applied at once
//   const float fan = AccessibilitySettings::cardScale();   // 1.0, 1.15 or 1.3

#include <array>

class AccessibilitySettings {
  public:
    AccessibilitySettings() = delete;

    // The sizes the user's hand may take, smallest first.
    static constexpr std::array<int, 3> kCardScalePercents = {100, 115, 130};
    static constexpr int kVolumeStep = 25;

    // The user's hand drawn this many times its usual size (1 unless chosen).
    [[nodiscard]] static float cardScale();
    [[nodiscard]] static int cardScalePercent();
    // The next size of kCardScalePercents, back to the first after the last.
    static void setNextCardScale();

    [[nodiscard]] static bool isReducedMotion();
    static void setReducedMotion(bool reduced);

    [[nodiscard]] static bool isFourColourDeck();
    static void setFourColourDeck(bool fourColours);

    // 0 to 100; 100 unless chosen. Mute is apart from it (AppService).
    [[nodiscard]] static int volumePercent();
    static void setVolumePercent(int percent);
    // Down by kVolumeStep, back to 100 after 0.
    static void setNextVolume();

    // Gives the engine the motion and volume settings.
    static void apply();
};
