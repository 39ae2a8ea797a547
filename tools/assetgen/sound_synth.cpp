/*
 * Builds short sounds sample by sample from decaying sine waves and band-passed noise. Each public
 * sound starts from a silent buffer of fixed length, has its layers mixed in, and is scaled by
 * normalise at the end. The layers may therefore add up to more than 1 on the way, and their gains
 * matter only relative to each other. Random numbers come from generators seeded inside each
 * sound, so no state passes from one sound to another.
 */
#include "assetgen/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace assetgen {
namespace {

constexpr double kRate = SoundSynth::kSampleRate;
constexpr double kTwoPi = 2 * std::numbers::pi;

// The length is cut to whole samples: 0.2 s gives 8820.
std::vector<float> silence(double seconds) {
    return std::vector<float>(static_cast<std::size_t>(seconds * kRate), 0.0f);
}

// A two-pole band-pass filter (the usual biquad), to colour noise into paper and wood sounds.
class BandPass {
  public:
    // The coefficients are divided by a0 once, here, to keep that division out of the per-sample
    // work. The b1 term of this filter is zero and so is left out. A higher q gives a narrower
    // band.
    BandPass(double centre, double q) {
        const double w = kTwoPi * centre / kRate;
        const double alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        b0_ = alpha / a0;
        b2_ = -alpha / a0;
        a1_ = -2 * std::cos(w) / a0;
        a2_ = (1 - alpha) / a0;
    }
    // The output depends on the two previous inputs and outputs, so samples must be fed in order,
    // and a separate sound needs a fresh filter. The older value has to be shifted before the
    // newer one overwrites it.
    double operator()(double x) {
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Adds a struck tone: a few harmonics, each dying away, with a short attack to avoid a click.
void addTone(std::vector<float>& out, double start, double frequency, double length, double gain,
             double brightness) {
    const auto first = static_cast<std::size_t>(start * kRate);
    const auto count = static_cast<std::size_t>(length * kRate);
    // The second condition cuts a tone off at the end of the buffer instead of writing past it.
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Rises over the first 6 ms and falls over the last 40 ms, so the tone begins and ends at
        // zero.
        const double attack = std::min(1.0, t / 0.006);
        const double release = std::min(1.0, (length - t) / 0.04);
        double v = 0;
        for (int h = 1; h <= 4; ++h) {
            // Higher harmonics fade faster, as on a struck string: over the tone's length the
            // first falls to exp(-4.7), about 0.009, and the fourth to exp(-11.3).
            const double decay = std::exp(-t * (2.5 + h * 2.2) / length);
            v += std::pow(brightness, h - 1) * decay * std::sin(kTwoPi * frequency * h * t);
        }
        out[first + i] += static_cast<float>(gain * attack * std::max(0.0, release) * v);
    }
}

// Mixes a sine with a burst of noise that dies about three times faster. For buttonClick the sine
// is at 1250 Hz with a 12 ms decay, the noise centred on 2000 Hz with 4.2 ms.
void addClick(std::vector<float>& out, double frequency, double decay, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    BandPass body(frequency * 1.6, 2.0);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double envelope = std::exp(-t / decay);
        const double tone = std::sin(kTwoPi * frequency * t) * envelope;
        const double snap = body(noise(random)) * std::exp(-t / (decay * 0.35));
        out[i] += static_cast<float>(0.7 * tone + 1.4 * snap);
    }
}

}  // namespace

void SoundSynth::normalise(std::vector<float>& samples, float peak) {
    float loudest = 0;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Silence has no peak to scale, and going on would divide by zero.
    if (loudest <= 0) return;
    for (float& s : samples) s *= peak / loudest;
}

std::vector<float> SoundSynth::buttonClick() {
    std::vector<float> out = silence(0.09);
    addClick(out, 1250, 0.012, 7);
    normalise(out, 0.7f);
    return out;
}

std::vector<float> SoundSynth::checkClick() {
    std::vector<float> out = silence(0.07);
    addClick(out, 2300, 0.008, 13);
    normalise(out, 0.6f);
    return out;
}

std::vector<float> SoundSynth::shuffle() {
    // A riffle: some forty cards flick past the thumb, quickening, then the deck is squared up.
    std::vector<float> out = silence(1.05);
    // Gaps, gains and noise draw from this one generator in turn, so adding or moving a draw
    // changes everything that follows it.
    std::mt19937 random(29);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    double t = 0.02;
    int flick = 0;
    while (t < 0.78) {
        BandPass paper(2600 + unit(random) * 1800, 1.4);
        const double gain = 0.5 + 0.5 * unit(random);
        const auto first = static_cast<std::size_t>(t * kRate);
        // A flick lasts 12 ms (529 samples), while late gaps can shrink to 11.2 ms, so neighbours
        // may overlap and are added together.
        for (std::size_t i = 0; i < static_cast<std::size_t>(0.012 * kRate) && first + i < out.size(); ++i) {
            const double local = static_cast<double>(i) / kRate;
            out[first + i] += static_cast<float>(gain * paper(noise(random)) * std::exp(-local / 0.0035));
        }
        // The gap shrinks from 26 ms to 14 ms over the first 30 flicks and then stays there,
        // varied by up to a fifth either way. It is always positive, which ends the loop.
        const double gap = 0.026 - 0.012 * std::min(1.0, flick / 30.0);
        t += gap * (0.8 + 0.4 * unit(random));
        ++flick;
    }
    BandPass thump(240, 1.0);
    // The last flick starts before 0.78 s and is over by 0.792 s, so a short pause precedes the
    // thump.
    const auto settle = static_cast<std::size_t>(0.84 * kRate);
    for (std::size_t i = 0; settle + i < out.size(); ++i) {
        const double local = static_cast<double>(i) / kRate;
        out[settle + i] += static_cast<float>(3.0 * thump(noise(random)) * std::exp(-local / 0.03));
    }
    normalise(out, 0.75f);
    return out;
}

std::vector<float> SoundSynth::cardPop() {
    std::vector<float> out = silence(0.2);
    std::mt19937 random(31);
    std::uniform_real_distribution<double> noise(-1.0, 1.0);
    BandPass slap(1800, 1.2);
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A low thump whose pitch falls as the card settles, and the slap of the card on the cloth.
        const double frequency = 90 + 120 * std::exp(-t / 0.02);
        // The phase is summed step by step because the pitch changes, from 210 Hz at the start
        // towards 90 Hz. Computing the sine from frequency times t would bend the pitch wrongly.
        phase += kTwoPi * frequency / kRate;
        const double thump = std::sin(phase) * std::exp(-t / 0.045);
        const double hit = slap(noise(random)) * std::exp(-t / 0.01);
        out[i] = static_cast<float>(0.9 * thump + 1.6 * hit);
    }
    normalise(out, 0.75f);
    return out;
}

std::vector<float> SoundSynth::winJingle() {
    // A rising major arpeggio ending on a held chord.
    std::vector<float> out = silence(1.5);
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < 4; ++i) {
        const double start = i * 0.14;
        const double length = (i == 3) ? 1.3 : 0.45;
        // The last note starts at 0.42 s, so its 1.3 s are capped at 1.08 s; otherwise the buffer
        // would end before its release and cut it off with a click.
        addTone(out, start, notes[i], std::min(length, 1.5 - start), 0.5, 0.45);
    }
    addTone(out, 0.42, 659.25, 1.05, 0.25, 0.4);
    addTone(out, 0.42, 783.99, 1.05, 0.25, 0.4);
    normalise(out, 0.8f);
    return out;
}

std::vector<float> SoundSynth::loseJingle() {
    // Three falling notes and a long low one with a slow vibrato: the "wah wah" of a lost game.
    std::vector<float> out = silence(1.7);
    const double notes[] = {392.0, 369.99, 349.23};
    // Each note lasts 20 ms longer than the 0.3 s step, so the release of one overlaps the attack
    // of the next.
    for (int i = 0; i < 3; ++i) addTone(out, i * 0.3, notes[i], 0.32, 0.5, 0.3);
    const auto first = static_cast<std::size_t>(0.9 * kRate);
    double phase = 0;
    for (std::size_t i = 0; first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double length = 0.8;
        // The vibrato swings 1.2 percent (about 4 Hz) either way five times a second, while the
        // pitch sinks by 16 Hz over the 0.8 s.
        const double frequency = 329.63 * (1 + 0.012 * std::sin(kTwoPi * 5 * t)) - 20 * t;
        phase += kTwoPi * frequency / kRate;
        // The envelope reaches zero after 0.8 s, just where the 1.7 s buffer ends.
        const double envelope = std::min(1.0, t / 0.02) * std::max(0.0, 1 - t / length);
        out[first + i] += static_cast<float>(0.5 * envelope * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    }
    normalise(out, 0.8f);
    return out;
}

}  // namespace assetgen
