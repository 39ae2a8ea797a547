#include "engine/platform/sound.h"

namespace engine {
namespace {
SoundPlayer* g_player = nullptr;
}

void Sound::setPlayer(SoundPlayer* player) {
    g_player = player;
}
SoundPlayer* Sound::player() {
    return g_player;
}

void Sound::playEffect(const std::string& file) {
    if (g_player) g_player->playEffect(file);
}
void Sound::stopAllEffects() {
    if (g_player) g_player->stopAllEffects();
}
void Sound::pauseAllEffects() {
    if (g_player) g_player->pauseAllEffects();
}
void Sound::resumeAllEffects() {
    if (g_player) g_player->resumeAllEffects();
}

}  // namespace engine
