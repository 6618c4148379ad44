// sounds.cpp: recipes of the five game sounds, each under a second long.
//
// Every recipe builds its raw mix, then Finish() brings it to one common peak
// level and fades its edges. The seeds are fixed, so the files never change
// from build to build.
#include "sounds.h"

#include <array>
#include <cmath>
#include <numbers>

namespace qarn::media {

namespace {

Samples Finish(Samples s, double fadeIn, double fadeOut) {
    Normalise(s, kPeakLevel);
    FadeEdges(s, fadeIn, fadeOut);  // after normalising: fades only lower the level
    return s;
}

// First difference of white noise: its energy sits high up, which makes a
// short burst sound crisp instead of dull.
class HissSource {
public:
    explicit HissSource(uint32_t seed) : noise_(seed) {}
    float Next() {
        const float white = noise_.Next();
        const float hiss = 0.5f * (white - last_);
        last_ = white;
        return hiss;
    }

private:
    Noise noise_;
    float last_ = 0.0f;
};

// One note of the fanfare: quick attack, a short bloom settling to a steady
// level, a gentle release at its end. Vibrato only on long notes.
Samples Note(double hz, double seconds) {
    Oscillator osc;
    Oscillator vibrato;
    const std::size_t n = FramesFor(seconds);
    const double release = 0.03;
    Samples s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = TimeOf(i);
        const double wobble = seconds > 0.3 && t > 0.12 ? 0.004 * vibrato.Sine(5.5) : 0.0;
        const double rise = t < 0.006 ? 0.5 - 0.5 * std::cos(std::numbers::pi * t / 0.006) : 1.0;
        double level = rise * (0.7 + 0.3 * std::exp(-t / 0.05));
        const double left = seconds - t;
        if (left < release) level *= 0.5 - 0.5 * std::cos(std::numbers::pi * left / release);
        s[i] = static_cast<float>(level) * osc.Bright(hz * (1.0 + wobble), 6);
    }
    return s;
}

// A water drop: a tiny sine chirp gliding upwards, gone in a few milliseconds.
Samples Droplet(double hz) {
    Oscillator osc;
    const std::size_t n = FramesFor(0.05);
    Samples s(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = TimeOf(i);
        s[i] = static_cast<float>(AttackDecay(t, 0.001, 0.012)) * osc.Sine(Sweep(hz, hz * 2.2, 0.03, t));
    }
    return s;
}

}  // namespace

Samples MakeClick() {
    HissSource hiss(0xC11C0001u);
    Oscillator ping;
    Oscillator body;
    Samples s(FramesFor(0.07));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        s[i] = static_cast<float>(0.9 * hiss.Next() * std::exp(-t / 0.003) +
                                  0.55 * ping.Sine(3100.0) * std::exp(-t / 0.007) +
                                  0.6 * body.Sine(850.0) * std::exp(-t / 0.014));
    }
    return Finish(std::move(s), 0.0008, 0.015);
}

Samples MakeCrash() {
    Noise noise(0xC4A50002u);
    std::array<LowPass, 2> crunchFilter;  // two poles: the muffling is heard, not just measured
    Oscillator fall;
    std::array<Oscillator, 3> clang;
    Samples s(FramesFor(0.85));
    // The crunch is a rapid series of grains of random strength: debris.
    std::size_t nextGrain = 0;
    double grainStart = 0.0;
    double grainLevel = 0.0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        if (i >= nextGrain) {
            grainStart = t;
            grainLevel = noise.Between(0.35, 1.0);
            nextGrain = i + FramesFor(noise.Between(0.006, 0.022));
        }
        const double grain = grainLevel * std::exp(-(t - grainStart) / 0.006);
        const double cutoff = Sweep(6000.0, 500.0, 0.7, t);
        const double crunch = crunchFilter[1].Step(crunchFilter[0].Step(noise.Next(), cutoff), cutoff) *
                              (0.4 + 0.6 * grain) * AttackDecay(t, 0.003, 0.22);
        const double falling =
            std::tanh(2.5 * fall.Sine(Sweep(650.0, 70.0, 0.65, t))) * AttackDecay(t, 0.01, 0.3);
        const double metal =
            (clang[0].Sine(1230.0) + 0.7 * clang[1].Sine(1870.0) + 0.5 * clang[2].Sine(2710.0)) *
            AttackDecay(t, 0.001, 0.06);
        s[i] = static_cast<float>(1.6 * crunch + 0.45 * falling + 0.25 * metal);
    }
    return Finish(std::move(s), 0.002, 0.05);
}

Samples MakeBomb() {
    Noise noise(0xB0B30003u);
    std::array<LowPass, 3> rumbleFilter;  // steep: a distant blast keeps little treble
    Oscillator boom;
    Samples s(FramesFor(0.95));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        const float white = noise.Next();
        // The boom's pitch drops like a real blast; tanh adds the overtones
        // that let small speakers carry it.
        const double thump =
            std::tanh(1.8 * boom.Sine(Sweep(120.0, 38.0, 0.5, t))) * AttackDecay(t, 0.004, 0.28);
        const double cutoff = Sweep(2000.0, 150.0, 0.6, t);
        float rumble = white;
        for (LowPass& stage : rumbleFilter) rumble = stage.Step(rumble, cutoff);
        const double crack = white * AttackDecay(t, 0.0005, 0.012);
        s[i] = static_cast<float>(0.9 * thump + 3.0 * rumble * AttackDecay(t, 0.002, 0.33) + 0.5 * crack);
    }
    return Finish(std::move(s), 0.002, 0.06);
}

Samples MakeSplash() {
    Noise noise(0x5B1A0004u);
    HissSource spray(0x5B1A0005u);
    BandPass water;
    Samples s(FramesFor(0.8));
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = TimeOf(i);
        // Swell for a tenth of a second, then ebb away.
        const double swell = AttackDecay(t, 0.1, 0.2);
        const double body = water.Step(noise.Next(), Sweep(2600.0, 900.0, 0.7, t), 1.2) * swell;
        const double mist = spray.Next() * AttackDecay(t, 0.02, 0.08);
        s[i] = static_cast<float>(body + 0.25 * mist);
    }
    // Drops falling back into the water after the splash.
    for (int k = 0; k < 9; ++k) {
        const std::size_t at = FramesFor(noise.Between(0.08, 0.65));
        const double hz = noise.Between(500.0, 1100.0);
        MixInto(s, Droplet(hz), at, static_cast<float>(noise.Between(0.12, 0.3)));
    }
    s.resize(FramesFor(0.8));  // drops near the end must not stretch the sound
    return Finish(std::move(s), 0.003, 0.06);
}

Samples MakeGoal() {
    // G4, C5, E5 as a quick pick-up, then a held C major chord right after.
    constexpr double kStep = 0.11;
    const std::array<double, 3> run = {392.00, 523.25, 659.26};
    const std::array<double, 4> chord = {523.25, 659.26, 783.99, 1046.50};
    Samples s;
    for (std::size_t k = 0; k < run.size(); ++k) {
        MixInto(s, Note(run[k], 0.1), FramesFor(kStep * static_cast<double>(k)), 0.5f);
    }
    for (double hz : chord) MixInto(s, Note(hz, 0.6), FramesFor(kStep * 3.0), 0.3f);
    return Finish(std::move(s), 0.002, 0.04);
}

std::span<const SoundRecipe> AllSounds() {
    static constexpr SoundRecipe kSounds[] = {
        {"Click.wav", &MakeClick}, {"Crash.wav", &MakeCrash}, {"Bomb.wav", &MakeBomb},
        {"Splash.wav", &MakeSplash}, {"Goal.wav", &MakeGoal},
    };
    return kSounds;
}

}  // namespace qarn::media
