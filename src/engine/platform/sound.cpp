/*
 * Passes sound calls on to the installed player and drops them when there is none; only the volume
 * is remembered, so a player installed later starts with it.
 */
#include "engine/platform/sound.h"

#include <algorithm>

namespace engine {
namespace {
SoundPlayer* g_player = nullptr;
float g_volume = 1.0f;
}  // namespace

void Sound::setPlayer(SoundPlayer* player) {
    g_player = player;
    if (g_player) g_player->setVolume(g_volume);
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
void Sound::setVolume(float volume) {
    // Values out of range go to the nearer end: 1.5 becomes 1 and -0.2 becomes 0.
    g_volume = std::clamp(volume, 0.0f, 1.0f);
    if (g_player) g_player->setVolume(g_volume);
}
float Sound::volume() {
    return g_volume;
}

}  // namespace engine
