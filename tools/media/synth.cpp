// synth.cpp: oscillators, filters, envelopes and the final PCM conversion.
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qarn::media {

namespace {
constexpr double kTwoPi = 2.0 * std::numbers::pi;
}

std::size_t FramesFor(double seconds) {
    // Truncates, so 0.25 s gives 5512 frames, not 5512.5; zero or negative spans give none.
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate);
}

float Noise::Next() {
    // These shifts keep a nonzero state nonzero, which is why the constructor replaces a zero
    // seed.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Top 24 bits give an exact float in 0..1; map to -1..1.
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
}

double Noise::Between(double lo, double hi) {
    // u lies in 0..1 excluding 1, so the result lies in lo..hi excluding hi.
    const double u = (static_cast<double>(Next()) + 1.0) / 2.0;
    return lo + (hi - lo) * u;
}

float Oscillator::Sine(double hz) {
    const float v = static_cast<float>(std::sin(kTwoPi * phase_));
    phase_ += hz / kSampleRate;
    // Dropping the whole cycles keeps the phase in 0..1 for any length; 441 Hz steps 0.02 cycles,
    // so one cycle takes 50 samples.
    phase_ -= std::floor(phase_);
    return v;
}

float Oscillator::Bright(double hz, int harmonics) {
    // Sum the harmonics below the Nyquist frequency only: no aliasing whine.
    double v = 0.0;
    // At 3000 Hz only k = 1..3 pass, since 4 x 3000 exceeds 11025 Hz.
    for (int k = 1; k <= harmonics && k * hz < kSampleRate / 2.0; ++k) {
        v += std::sin(kTwoPi * k * phase_) / k;
    }
    phase_ += hz / kSampleRate;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v * 0.6);
}

float LowPass::Step(float in, double cutoffHz) {
    // 1000 Hz gives a of about 0.248, so each sample moves the state a quarter of the way to the
    // input.
    const double a = 1.0 - std::exp(-kTwoPi * cutoffHz / kSampleRate);
    state_ += static_cast<float>(a) * (in - state_);
    return state_;
}

float BandPass::Step(float in, double centreHz, double q) {
    // Clamp the tuning coefficient: the Chamberlin form is stable for f < ~1.
    const double f = std::min(2.0 * std::sin(std::numbers::pi * centreHz / kSampleRate), 0.9);
    const double damp = 1.0 / std::max(q, 0.5);
    // high uses the old band and low; band is updated first, so low takes the new band.
    const float high = in - low_ - static_cast<float>(damp) * band_;
    band_ += static_cast<float>(f) * high;
    low_ += static_cast<float>(f) * band_;
    return band_;
}

double Sweep(double from, double to, double seconds, double t) {
    if (t >= seconds) return to;
    // From 100 to 400 Hz over 1 s gives 200 Hz at 0.5 s.
    return from * std::pow(to / from, t / seconds);
}

double AttackDecay(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    // The rise ends at 1, where the decay starts; with attack 0 this branch is skipped, so there
    // is no division by zero.
    if (t < attack) return 0.5 - 0.5 * std::cos(std::numbers::pi * t / attack);
    return std::exp(-(t - attack) / tau);
}

void MixInto(Samples& mix, const Samples& part, std::size_t offset, float gain) {
    // New room is zero-filled, so an offset past the end leaves silence before the part.
    if (mix.size() < offset + part.size()) mix.resize(offset + part.size(), 0.0f);
    for (std::size_t i = 0; i < part.size(); ++i) mix[offset + i] += gain * part[i];
}

void Normalise(Samples& s, float peak) {
    float most = 0.0f;
    for (float v : s) most = std::max(most, std::fabs(v));
    if (most == 0.0f) return;
    // A peak of 0.89 over a loudest sample of 0.5 gives k = 1.78.
    const float k = peak / most;
    for (float& v : s) v *= k;
}

void FadeEdges(Samples& s, double in, double out) {
    const std::size_t n = s.size();
    const std::size_t fin = std::min(FramesFor(in), n);
    const std::size_t fout = std::min(FramesFor(out), n);
    for (std::size_t i = 0; i < fin; ++i) {
        s[i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fin));
    }
    // The last sample gets gain 0 exactly, so the sound ends at silence.
    for (std::size_t i = 0; i < fout; ++i) {
        s[n - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * i / fout));
    }
}

std::vector<int16_t> ToPcm16(const Samples& s) {
    std::vector<int16_t> pcm;
    pcm.reserve(s.size());
    for (float v : s) {
        // 0.89 becomes 29162.63, which rounds to 29163.
        double scaled = std::nearbyint(static_cast<double>(v) * 32767.0);
        if (std::isnan(scaled)) scaled = 0.0;  // a NaN must not reach the integer cast
        pcm.push_back(static_cast<int16_t>(std::clamp(scaled, -32767.0, 32767.0)));
    }
    return pcm;
}

}  // namespace qarn::media
