/*
 * Owns one sound player and one image codec and lends raw pointers to them to Sound and Images; a
 * repeated install reuses both objects and opens audio again.
 */
#include "engine/gfx/platform_services.h"

#include <memory>

#include "engine/gfx/sdl_image_codec.h"
#include "engine/gfx/sdl_sound_player.h"
#include "engine/platform/image_codec.h"
#include "engine/platform/sound.h"

namespace engine {
namespace {
std::unique_ptr<SdlSoundPlayer> g_player;
std::unique_ptr<SdlImageCodec> g_codec;
}  // namespace

bool installPlatformServices() {
    if (!g_codec) g_codec = std::make_unique<SdlImageCodec>();
    Images::setCodec(g_codec.get());
    if (!g_player) g_player = std::make_unique<SdlSoundPlayer>();
    const bool audio = g_player->open();
    Sound::setPlayer(g_player.get());
    return audio;
}

void uninstallPlatformServices() {
    // The lent pointers are withdrawn before the objects die, so Sound and Images are not left
    // pointing at freed memory.
    Sound::setPlayer(nullptr);
    Images::setCodec(nullptr);
    g_player.reset();
    g_codec.reset();
}

SdlSoundPlayer* platformSoundPlayer() {
    return g_player.get();
}

}  // namespace engine
