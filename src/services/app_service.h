#pragma once
// The app-wide play settings chosen in the menus: mute (kept in the key-value store as "isMute"),
// partners or solo, the complex variant, the game mode shown on the main menu's mode button and the
// play speed (these four live only for the process and start at their defaults on every launch).
//
// The four game modes, by `mode`: 0 kingdom solo, 1 kingdom partners, 2 complex solo, 3 complex
// partners. The cycling operations keep the lowest bit of `mode` equal to `partner`.

#include <string>

class AppService {
  public:
    AppService() = delete;

    static bool partner;
    static bool complex;
    static int mode;       // 0..3, see above
    static int speedMode;  // 0 fast, 1 slow; durations are multiplied by (speedMode + 1)

    static void muteVolume(bool mute);
    [[nodiscard]] static bool isMuteVolume();

    static void setPartner(bool value) { partner = value; }
    [[nodiscard]] static bool isPartner() { return partner; }
    static void setComplex(bool value) { complex = value; }
    [[nodiscard]] static bool isComplex() { return complex; }

    // partnerOnly false: the next of the four modes, with complex and partner following it.
    // partnerOnly true: only solo/partners flips (the training picker is open); complex stays.
    static void setNextMode(bool partnerOnly);
    // The localized name of the current mode, or of solo/partners alone when partnerOnly.
    [[nodiscard]] static std::string getMode(bool partnerOnly);

    static void setNextSpeedMode();
    // The localized name of the current speed.
    [[nodiscard]] static std::string getSpeedMode();
};

// Plays a sound effect once, after stopping every other, unless the sound is muted.
void playEffect(const char* file);
