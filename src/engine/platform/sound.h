#pragma once
// Sound effects as the services see them. The SDL half of the engine installs the real player at
// start-up; until then (the simulator, most tests) effects are silently dropped.

#include <string>

namespace engine {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    virtual void playEffect(const std::string& file) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    // 0 silent to 1 full.
    virtual void setVolume(float /*volume*/) {}
};

class Sound {
  public:
    // Not owned; null detaches the player.
    static void setPlayer(SoundPlayer* player);
    [[nodiscard]] static SoundPlayer* player();

    static void playEffect(const std::string& file);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    // Kept for a player installed later; 0 silent to 1 full (clamped).
    static void setVolume(float volume);
    [[nodiscard]] static float volume();
};

}  // namespace engine
