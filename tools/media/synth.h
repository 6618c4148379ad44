// synth.h: the small sound-synthesis kit the five game sounds are made from.
//
// Everything works on mono float samples in -1..1 at one fixed rate. The noise
// source is seeded, never clock-driven, so every build writes the same files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qarn::media {

inline constexpr int kSampleRate = 22050;

using Samples = std::vector<float>;

// Number of sample frames in a span of seconds (rounded down).
std::size_t FramesFor(double seconds);

// Time in seconds of sample frame i.
inline double TimeOf(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// White noise in -1..1 from a 32-bit xorshift generator: fully determined by the seed.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed != 0 ? seed : 0x9E3779B9u) {}
    float Next();
    // Uniform in lo..hi; used for the random timing and pitch of grains.
    double Between(double lo, double hi);

private:
    uint32_t state_;
};

// Sine oscillator whose frequency may change every sample (sweeps, vibrato)
// without the phase jumps that sin(2*pi*f(t)*t) would give.
class Oscillator {
public:
    float Sine(double hz);
    // A band-limited-enough bright tone: the first harmonics of a sawtooth.
    float Bright(double hz, int harmonics);

private:
    double phase_ = 0.0;  // in cycles, 0..1
};

// One-pole low-pass filter; the cut-off may move from sample to sample.
class LowPass {
public:
    float Step(float in, double cutoffHz);

private:
    float state_ = 0.0f;
};

// State-variable band-pass filter (Chamberlin), for noise with a "pitch".
class BandPass {
public:
    float Step(float in, double centreHz, double q);

private:
    float low_ = 0.0f;
    float band_ = 0.0f;
};

// Exponential sweep from `from` to `to` over `seconds`, held at `to` afterwards.
double Sweep(double from, double to, double seconds, double t);

// Attack-then-decay envelope: a raised-cosine rise over `attack` seconds,
// then exponential decay with time constant `tau`.
double AttackDecay(double t, double attack, double tau);

// Mixes `part` into `mix` starting at sample `offset`, growing `mix` as needed.
void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain);

// Scales so that the largest magnitude is `peak` (silence stays silence).
void Normalise(Samples& s, float peak);

// Raised-cosine fade over the first `in` and the last `out` seconds, so the
// sound starts and ends at zero and the speaker does not pop.
void FadeEdges(Samples& s, double in, double out);

// 16-bit PCM, rounded to nearest and clamped to +-32767 so nothing wraps.
std::vector<int16_t> ToPcm16(const Samples& s);

}  // namespace qarn::media
