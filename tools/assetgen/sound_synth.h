#pragma once

#include <vector>

namespace assetgen {

// Synthesizes the game's sound effects as mono samples in -1..1 at kSampleRate: two clicks, a card
// riffle, a card landing, and a winning and a losing jingle. Fixed seeds make every build the same.
class SoundSynth {
  public:
    static constexpr int kSampleRate = 44100;

    static std::vector<float> buttonClick();
    static std::vector<float> checkClick();
    static std::vector<float> shuffle();
    static std::vector<float> cardPop();
    static std::vector<float> winJingle();
    static std::vector<float> loseJingle();

    // Scales the samples so that the loudest one reaches `peak`.
    static void normalise(std::vector<float>& samples, float peak);
};

}  // namespace assetgen
