#pragma once
// Installs the SDL implementations behind the engine core's seams: the sound player (SDL_mixer)
// and the image codec (SDL_image). Call once at start-up, after the window exists.
//
//   engine::installPlatformServices();      // Sound::playEffect and Images::saveAsPng now work
//   ...
//   engine::uninstallPlatformServices();

namespace engine {

class SdlSoundPlayer;

// Returns false, with a log line, when no audio device opens; images still work then.
bool installPlatformServices();
void uninstallPlatformServices();
[[nodiscard]] SdlSoundPlayer* platformSoundPlayer();

}  // namespace engine
