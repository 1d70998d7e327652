#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Fields.h"

namespace Platform {

constexpr int SampleRate = 44100;

/// The number of samples in so many seconds.
inline size_t SampleCount(double seconds) {
    return static_cast<size_t>(seconds * SampleRate + 0.5);
}

enum class Waveform { Sine, Triangle, Saw, Square, Pulse, Noise, Crackle };
ENUM_NAMES(Waveform, Sine, Triangle, Saw, Square, Pulse, Noise, Crackle);

/// Values spread evenly over a voice's length and joined by glides. One value holds throughout.
using Sweep = std::vector<float>;

/// A periodic wobble, written `[rate in Hz, depth]`.
using Wobble = std::array<float, 2>;

/// One oscillator or noise, through filters and an envelope. docs/sound.md describes the fields.
struct Voice {
    Waveform Wave = Waveform::Sine;
    float At = 0;
    float Length = 0;
    float Level = 1;

    float Attack = 0.002f;
    float Decay = 0;
    float Sustain = 0;
    float Release = 0.02f;

    Sweep Pitch = {1};
    int Unison = 1;
    float Detune = 0.12f;
    Wobble Vibrato = {};
    Wobble Tremolo = {};
    float Rough = 0;
    float FmRatio = 1;
    Sweep FmDepth;

    std::string Vowels;
    float Throat = 1;
    Sweep LowPass;
    Sweep HighPass;
    Sweep BandPass;
    float Resonance = 0.7f;
    float Drive = 0;

    int Times = 1;
    float Every = 0;
    float Fade = 1;
    float Climb = 0;
    float Scatter = 0;
    float Pan = 0;

    /// Seconds from the start of the sound to the end of the last repeat, for a note held for `held` seconds.
    float End(float held = 0) const;

    /// Throws `std::invalid_argument` when a field is out of range.
    void Check() const;

    FIELDS(Voice, (), Wave, At, Length, Level, Attack, Decay, Sustain, Release, Pitch, Unison, Detune, Vibrato, Tremolo,
           Rough, FmRatio, FmDepth, Vowels, Throat, LowPass, HighPass, BandPass, Resonance, Drive, Times, Every, Fade,
           Climb, Scatter, Pan);
};

/// How a voice is played.
struct Stroke {
    float Frequency = 1;  ///< Multiplies `pitch`: a note's frequency, or 1 where `pitch` is in Hz.
    float Colour = 1;     ///< Multiplies the filters' frequencies.
    float Held = 0;       ///< Seconds until the release, for voices without a length of their own.
    uint32_t Seed = 1;
};

/// Adds the voice to `samples`, which reach at least to its end.
void AddVoice(const Voice& voice, const Stroke& stroke, std::span<float> samples);

}  // namespace Platform
