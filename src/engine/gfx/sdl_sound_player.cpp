/*
 * Plays sound effects through SDL_mixer, decoding a file when it is first asked for and keeping
 * the chunk under that name. open() has to succeed before anything sounds: until then playing,
 * stopping, pausing and resuming do nothing, while setVolume() still stores its value for open()
 * to apply. close() undoes what open() started, also from the destructor, and the player can be
 * opened again afterwards.
 */
#include "engine/gfx/sdl_sound_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/gfx/resource_path.h"

namespace engine {

SdlSoundPlayer::~SdlSoundPlayer() {
    close();
}

bool SdlSoundPlayer::open() {
    if (open_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            ENGINE_LOG_ERROR("Sound: no audio: %s", SDL_GetError());
            return false;
        }
        // Records that this object started the audio subsystem, so close() shuts it down only in
        // that case. It is set before the device is opened, so close() also cleans up after an
        // open() that failed below.
        audioStarted_ = true;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        ENGINE_LOG_ERROR("Sound: cannot open the audio device: %s", Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(16);
    Mix_Volume(-1, volume_);
    open_ = true;
    return true;
}

void SdlSoundPlayer::close() {
    if (open_) {
        // The channels are halted first because they read from the chunks freed next; the device
        // closes after both.
        Mix_HaltChannel(-1);
        for (auto& [file, chunk] : chunks_) Mix_FreeChunk(chunk);
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
        open_ = false;
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioStarted_ = false;
    }
}

Mix_Chunk* SdlSoundPlayer::chunk(const std::string& file) {
    if (auto it = chunks_.find(file); it != chunks_.end()) return it->second;
    const std::string path = findResource(file);
    if (path.empty()) {
        ENGINE_LOG_ERROR("Sound: cannot find effect \"%s\"", file.c_str());
        return nullptr;
    }
    Mix_Chunk* loaded = Mix_LoadWAV(path.c_str());
    if (!loaded) {
        ENGINE_LOG_ERROR("Sound: cannot decode effect \"%s\": %s", path.c_str(), Mix_GetError());
        return nullptr;
    }
    // Successful loads alone are kept, so a missing or broken file is searched for and logged
    // again at the next call.
    chunks_.emplace(file, loaded);
    return loaded;
}

void SdlSoundPlayer::playEffect(const std::string& file) {
    if (!open_) return;
    Mix_Chunk* effect = chunk(file);
    // Channel -1 takes the first free channel and 0 loops plays the effect once. With all 16
    // channels busy the call returns -1 and the effect is dropped with a warning.
    if (effect && Mix_PlayChannel(-1, effect, 0) < 0) {
        ENGINE_LOG_WARN("Sound: cannot play \"%s\": %s", file.c_str(), Mix_GetError());
    }
}

void SdlSoundPlayer::stopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlSoundPlayer::pauseAllEffects() {
    if (open_) Mix_Pause(-1);
}

void SdlSoundPlayer::resumeAllEffects() {
    if (open_) Mix_Resume(-1);
}

int SdlSoundPlayer::playingCount() const {
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace engine

namespace engine {

void SdlSoundPlayer::setVolume(float volume) {
    // Maps 0..1 to the mixer's 0..128 after clamping: 0.5 gives 64, and 1.7 gives 128.
    volume_ = static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    if (open_) Mix_Volume(-1, volume_);
}

}  // namespace engine
