#include "assetgen/mp3_encoder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "assetgen/sound_synth.h"
#include "mp3_decoder.h"

namespace {

using assetgen::Mp3Encoder;
using assetgen::SoundSynth;

std::vector<float> sine(double frequency, double seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * SoundSynth::kSampleRate));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<float>(0.5 * std::sin(2 * std::numbers::pi * frequency *
                                                       static_cast<double>(i) / SoundSynth::kSampleRate));
    }
    return samples;
}

// Cycles per second between the first and the last upward crossing, with a dead band so that
// coding noise near zero does not count: close to the frequency of a clean tone. Measuring between
// crossings leaves out the silence the encoder adds at both ends.
double measuredFrequency(const std::vector<float>& samples, long rate) {
    std::vector<std::size_t> crossings;
    bool below = false;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (samples[i] < -0.1f) below = true;
        if (below && samples[i] > 0.1f) {
            crossings.push_back(i);
            below = false;
        }
    }
    if (crossings.size() < 2) return 0;
    const double span = static_cast<double>(crossings.back() - crossings.front()) / static_cast<double>(rate);
    return static_cast<double>(crossings.size() - 1) / span;
}

TEST(Mp3Encoder, EncodedToneDecodesToTheSamePitchAndLength) {
    const auto encoded = Mp3Encoder::encode(sine(440, 1.0), SoundSynth::kSampleRate);
    ASSERT_TRUE(encoded);
    std::string error;
    const auto audio = asset_tests::Mp3Decoder::decodeBytes(*encoded, error);
    ASSERT_TRUE(audio) << error;
    EXPECT_EQ(audio->sampleRate, SoundSynth::kSampleRate);
    EXPECT_EQ(audio->channels, 1);
    // The encoder adds its delay and pads the last frame: a few hundredths of a second at most.
    EXPECT_NEAR(audio->seconds(), 1.0, 0.08);
    EXPECT_NEAR(measuredFrequency(audio->samples, audio->sampleRate), 440, 5);
}

TEST(Mp3Encoder, OutputStartsWithAnMpegFrameAndNoTag) {
    const auto encoded = Mp3Encoder::encode(sine(1000, 0.2), SoundSynth::kSampleRate);
    ASSERT_TRUE(encoded);
    ASSERT_GE(encoded->size(), 4u);
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>((*encoded)[i]); };
    EXPECT_EQ(byte(0), 0xff);            // frame sync
    EXPECT_EQ(byte(1) & 0xfe, 0xfa);     // MPEG-1, Layer III
    EXPECT_EQ((byte(3) >> 6) & 0x3, 3);  // single channel
}

TEST(Mp3Decoder, RejectsBytesThatAreNotMpegAudio) {
    std::string error;
    EXPECT_FALSE(asset_tests::Mp3Decoder::decodeBytes(std::string(4096, 'x'), error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
