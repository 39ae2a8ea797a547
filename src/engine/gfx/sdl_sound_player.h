#pragma once
// Sound effects through SDL_mixer: each file is loaded once (found through the resource search
// paths) and played on a free channel. Installed as the engine's sound player by
// installPlatformServices().
//
//   engine::Sound::playEffect("sounds/button.mp3");

#include <map>
#include <string>

#include "engine/platform/sound.h"

struct Mix_Chunk;

namespace engine {

class SdlSoundPlayer : public SoundPlayer {
  public:
    SdlSoundPlayer() = default;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;
    ~SdlSoundPlayer() override;

    // Opens the audio device; false, with a log line, when there is none (effects are then dropped).
    bool open();
    void close();
    [[nodiscard]] bool isOpen() const { return open_; }

    void playEffect(const std::string& file) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setVolume(float volume) override;
    // The mixer's volume of every channel, 0 to MIX_MAX_VOLUME (128).
    [[nodiscard]] int mixerVolume() const { return volume_; }
    // Channels playing now (paused ones included).
    [[nodiscard]] int playingCount() const;

  private:
    Mix_Chunk* chunk(const std::string& file);

    std::map<std::string, Mix_Chunk*> chunks_;
    bool open_ = false;
    bool audioStarted_ = false;
    int volume_ = 128;
};

}  // namespace engine
