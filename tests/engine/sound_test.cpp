/*
 * Plays effects through the static Sound interface and reads the outcome back from the SDL player
 * that installPlatformServices() sets up. Tests install the services themselves, because one of
 * them has to set the volume before a player exists. The sound played is a WAV file generated into
 * the resource folder, so no audio asset is needed.
 */
#include "engine/platform/sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/gfx/platform_services.h"
#include "engine/gfx/sdl_sound_player.h"
#include "engine_fixture.h"
#include "support/log_capture.h"

namespace engine {
namespace {

// A one-second 440 Hz tone as a WAV file (SDL_mixer reads WAV and MP3 alike).
void writeTone(const std::string& name) {
    // The tone has to outlast the checks on playingCount(), since a sound that has ended no longer
    // counts.
    const int rate = 22050;
    std::vector<std::int16_t> samples(rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A peak of 8000 stays well inside the 16-bit range, so the cast cannot overflow.
        samples[i] =
            static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * static_cast<double>(i) / rate));
    }
    const auto path = test::resourceFolder() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the host's byte order, which matches WAV's on a little-endian machine.
    auto put32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const auto bytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // RIFF counts what follows its first 8 bytes: 36 bytes of remaining header plus 44100 of
    // samples, 44136 here.
    put32(36 + bytes);
    out.write("WAVEfmt ", 8);
    put32(16);
    put16(1);
    put16(1);
    put32(rate);
    put32(rate * 2);
    put16(2);
    put16(16);
    out.write("data", 4);
    put32(bytes);
    out.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

class SoundTest : public test::EngineTest {
  protected:
    void TearDown() override {
        // Runs even after a failed ASSERT, and takes the services down before the base fixture
        // cleans up.
        uninstallPlatformServices();
        EngineTest::TearDown();
    }
};

TEST_F(SoundTest, EffectsPlayStopPauseAndResumeOnTheDummyDevice) {
    writeTone("sounds/tone.wav");
    ASSERT_TRUE(installPlatformServices()) << "needs SDL_AUDIODRIVER=dummy";
    SdlSoundPlayer* player = platformSoundPlayer();
    Sound::playEffect("sounds/tone.wav");
    Sound::playEffect("sounds/tone.wav");
    // Playing the same file twice takes two channels; the second call does not restart the first.
    EXPECT_EQ(player->playingCount(), 2);
    Sound::pauseAllEffects();
    EXPECT_EQ(player->playingCount(), 2) << "paused effects keep their channel";
    Sound::resumeAllEffects();
    Sound::stopAllEffects();
    EXPECT_EQ(player->playingCount(), 0);
}

TEST_F(SoundTest, TheVolumeReachesTheMixerAndAPlayerInstalledLater) {
    Sound::setVolume(0.5f);
    ASSERT_TRUE(installPlatformServices()) << "needs SDL_AUDIODRIVER=dummy";
    // The mixer's full volume is 128, so the 0.5 set before installation must arrive as 64.
    EXPECT_EQ(platformSoundPlayer()->mixerVolume(), 64);
    Sound::setVolume(0.0f);
    EXPECT_EQ(platformSoundPlayer()->mixerVolume(), 0);
    Sound::setVolume(7.0f);  // clamped
    EXPECT_FLOAT_EQ(Sound::volume(), 1.0f);
    EXPECT_EQ(platformSoundPlayer()->mixerVolume(), 128);
}

TEST_F(SoundTest, AMissingEffectIsLoggedAndNothingPlays) {
    ASSERT_TRUE(installPlatformServices());
    LogCapture log;
    Sound::playEffect("sounds/absent.mp3");
    EXPECT_EQ(platformSoundPlayer()->playingCount(), 0);
    EXPECT_TRUE(log.contains("sounds/absent.mp3"));
}

}  // namespace
}  // namespace engine
