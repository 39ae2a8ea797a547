/*
 * Renders the sound effects one after another from a table that pairs an output name with its
 * synthesizer function, encodes the samples and hands the bytes to the writer. The encoder must
 * get the rate at which the samples were made, or pitch and length would change.
 */
#include "assetgen/sound_art.h"

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "assetgen/mp3_encoder.h"
#include "assetgen/sound_synth.h"

namespace assetgen {

void SoundArt::write(AssetWriter& writer) {
    const struct {
        const char* name;
        std::function<std::vector<float>()> make;
    } sounds[] = {
        {"sounds/button.mp3", SoundSynth::buttonClick}, {"sounds/check.mp3", SoundSynth::checkClick},
        {"sounds/shuffle.mp3", SoundSynth::shuffle},    {"sounds/pop.mp3", SoundSynth::cardPop},
        {"sounds/win.mp3", SoundSynth::winJingle},      {"sounds/lose.mp3", SoundSynth::loseJingle},
    };
    for (const auto& sound : sounds) {
        const auto encoded = Mp3Encoder::encode(sound.make(), SoundSynth::kSampleRate);
        // A failed sound is reported and skipped, so the others are still written.
        if (!encoded) {
            std::fprintf(stderr, "assetgen: cannot encode %s\n", sound.name);
            continue;
        }
        writer.file(sound.name, *encoded);
    }
}

}  // namespace assetgen
