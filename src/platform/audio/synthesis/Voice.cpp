/*
 * Turns a voice into samples and mixes them into the caller's buffer. AddVoice seeds one Dice and
 * makes a fresh Sounding for each repeat, whose AddTo runs oscillator, filters, envelope and drive
 * in blocks. Tune recomputes the slow settings once a block, while Oscillate and Shaped run for
 * each sample. All randomness is drawn from that one Dice in a fixed order, so a seed gives the
 * same sound again, and adding or moving a draw changes what follows. Check holds the ranges that
 * the arithmetic relies on, so a voice has to pass it before AddVoice.
 */
#include "platform/audio/synthesis/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int MaxUnison = 7;
// 19845 Hz, kept below half the sample rate, where the tangent in Filter::Tune would run off to
// infinity.
constexpr float HighestFrequency = 0.45f * SampleRate;

// Sweeps, envelopes and filter settings move slowly enough to be worked out once for this many samples.
constexpr size_t Block = 16;

// A letter's place here picks its row in Formants, so both must keep the same order.
constexpr std::string_view VowelLetters = "aeiou";
constexpr float Formants[][3] = {
    {760, 1150, 2500}, {530, 1800, 2500}, {300, 2250, 3000}, {500, 850, 2450}, {320, 750, 2300}};
constexpr float FormantLevels[] = {2.f, 1.4f, 0.6f};

/// Repeatable values between -1 and 1.
class Dice {
public:
    // The lowest bit is set because a state of 0 would stay 0 through all the shifts.
    explicit Dice(uint32_t seed) : _state(seed * 2654435761u | 1) {}

    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return static_cast<float>(static_cast<int32_t>(_state)) / 2147483648.f;
    }

private:
    uint32_t _state;
};

/// A two-pole state-variable filter, stable under fast sweeps.
class Filter {
public:
    // Leaves _band and _low alone, so that a filter can be retuned in the middle of a sound and
    // carry on from its state.
    void Tune(float frequency, float resonance) {
        _gain = std::tan(Pi * std::min(frequency, HighestFrequency) / SampleRate);
        _damping = 1 / resonance;
        _scale = 1 / (1 + _gain * (_gain + _damping));
    }

    float Low(float input) { return Run(input).Low; }
    // At the centre frequency the raw band output is the input times the resonance; the damping
    // brings that peak back to 1.
    float Band(float input) { return Run(input).Band * _damping; }
    float High(float input) {
        const Outputs outputs = Run(input);
        return input - _damping * outputs.Band - outputs.Low;
    }

private:
    struct Outputs {
        float Band;
        float Low;
    };

    Outputs Run(float input) {
        const float band = _scale * (_band + _gain * (input - _low));
        const float low = _low + _gain * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        return {band, low};
    }

    float _gain = 0, _damping = 0, _scale = 0, _band = 0, _low = 0;
};

struct Between {
    size_t From;
    size_t To;
    float Share;
};

Between Locate(size_t count, float progress) {
    const float place = progress * static_cast<float>(count - 1);
    const auto from = std::min(static_cast<size_t>(place), count - 1);
    return {from, std::min(from + 1, count - 1), place - static_cast<float>(from)};
}

float Amount(const Sweep& sweep, float progress) {
    const auto [from, to, share] = Locate(sweep.size(), progress);
    return std::lerp(sweep[from], sweep[to], share);
}

// The ear hears equal ratios as equal steps, so frequencies glide geometrically.
float Frequency(const Sweep& sweep, float progress) {
    // Halfway from 100 to 400 gives 200, not 250. The ratio needs values above 0, which Check
    // demands.
    const auto [from, to, share] = Locate(sweep.size(), progress);
    return sweep[from] * std::pow(sweep[to] / sweep[from], share);
}

// Rounds off a waveform's jump, which would otherwise fold back as harsh aliasing.
float SoftEdge(float phase, float step) {
    // Both sides of the jump are bent towards each other within one step: at phase 0 this returns
    // -1, which lifts the saw from -1 to 0, and just before phase 1 it nears 1, which brings the
    // saw down to 0 as well.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float SawAt(float phase, float step) {
    return 2 * phase - 1 - SoftEdge(phase, step);
}
float Wrapped(float phase) {
    // One subtraction is enough, as steps are at most 0.45 and the offsets added to a phase at
    // most 0.5.
    return phase >= 1 ? phase - 1 : phase;
}

float SoundingTime(const Voice& voice, float held) {
    return voice.Length > 0 ? voice.Length : held + voice.Release;
}

/// One sounding of a voice.
class Sounding {
public:
    Sounding(const Voice& voice, const Stroke& stroke, float level, Dice& dice)
        : _voice(voice), _stroke(stroke), _length(SoundingTime(voice, stroke.Held)), _level(level), _dice(dice) {
        // The first copy starts at phase 0 and the others at random places, so that the copies
        // don't all peak together.
        for (int copy = 1; copy < voice.Unison; ++copy) _phases[copy] = std::abs(dice.Next());
    }

    void AddTo(std::span<float> samples) {
        const size_t count = std::min(SampleCount(_length), samples.size());
        float gain = 0;
        for (size_t start = 0; start < count; start += Block) {
            const size_t end = std::min(start + Block, count);
            const float time = static_cast<float>(end) / SampleRate;
            Tune(time);
            // The envelope is read at the block's end and approached in a straight line, which
            // avoids a step in loudness between blocks. The last block may be shorter than the
            // rest.
            const float slope = (Envelope(time) - gain) / static_cast<float>(end - start);
            for (size_t index = start; index < end; ++index) {
                gain += slope;
                const float sample = Shaped(Oscillate()) * gain;
                // Drive comes after the envelope, so loud moments distort more than quiet ones,
                // and before the level, which only scales the result.
                samples[index] += _level * (_voice.Drive > 0 ? std::tanh(sample * (1 + _voice.Drive)) : sample);
            }
        }
    }

private:
    // Attack and release are quarter sines, so that overlapping noises keep their power across a loop's seam.
    float Envelope(float time) const {
        float gain = 1;
        // With an attack of 0 this is never true, so nothing is divided by 0. After it the gain
        // falls exponentially towards Sustain: with Sustain 0.5 it is about 0.68 one Decay later.
        // With a Decay of 0 it stays at 1 and Sustain has no effect.
        if (time < _voice.Attack)
            gain = std::sin(Pi / 2 * time / _voice.Attack);
        else if (_voice.Decay > 0)
            gain = std::lerp(_voice.Sustain, 1.f, std::exp((_voice.Attack - time) / _voice.Decay));
        // Rounding to whole samples can put the last time just past the length, where the sine
        // would turn negative.
        const float left = std::max(_length - time, 0.f);
        if (left < _voice.Release) gain *= std::sin(Pi / 2 * left / _voice.Release);
        const auto [rate, depth] = _voice.Tremolo;
        return gain * (1 - depth * (0.5f - 0.5f * std::cos(2 * Pi * rate * time)));
    }

    void Tune(float time) {
        const float progress = std::min(time / _length, 1.f);
        // Moves 8% of the way to a new random target each block, so the drift stays within -5 and
        // 5. The draw is made even when Rough is 0, which keeps the later random numbers in place.
        _wander += 0.08f * (5 * _dice.Next() - _wander);
        const float semitones =
            _voice.Vibrato[1] * std::sin(2 * Pi * _voice.Vibrato[0] * time) + _voice.Rough * _wander;
        const float frequency = _stroke.Frequency * Frequency(_voice.Pitch, progress);
        for (int copy = 0; copy < _voice.Unison; ++copy) {
            // Centres the copies on the pitch: 3 copies with a Detune of 0.12 lie at -0.12, 0 and
            // 0.12 semitones.
            const float spread = _voice.Detune * (static_cast<float>(copy) - static_cast<float>(_voice.Unison - 1) / 2);
            _steps[copy] = std::min(frequency * std::exp2((semitones + spread) / 12), HighestFrequency) / SampleRate;
        }
        if (!_voice.FmDepth.empty()) _fmDepth = Amount(_voice.FmDepth, progress);

        const auto tune = [&](Filter& filter, const Sweep& sweep) {
            if (!sweep.empty()) filter.Tune(_stroke.Colour * Frequency(sweep, progress), _voice.Resonance);
        };
        tune(_lowPass, _voice.LowPass);
        tune(_highPass, _voice.HighPass);
        tune(_bandPass, _voice.BandPass);
        if (!_voice.Vowels.empty()) TuneFormants(progress);
    }

    void TuneFormants(float progress) {
        const auto [from, to, share] = Locate(_voice.Vowels.size(), progress);
        // The letter must be one of VowelLetters, or the index would lie outside the table; Check
        // sees to that.
        const auto& first = Formants[VowelLetters.find(_voice.Vowels[from])];
        const auto& second = Formants[VowelLetters.find(_voice.Vowels[to])];
        for (size_t index = 0; index < _formants.size(); ++index) {
            _formants[index].Tune(_stroke.Colour * _voice.Throat * std::lerp(first[index], second[index], share), 6);
        }
    }

    float Oscillate() {
        float sum = 0;
        for (int copy = 0; copy < _voice.Unison; ++copy) {
            sum += WaveAt(_phases[copy], _steps[copy]);
            _phases[copy] = Wrapped(_phases[copy] + _steps[copy]);
        }
        // Detuned copies add up in power rather than in height, so 4 copies are each scaled by
        // 0.5.
        return sum * _unisonScale;
    }

    float WaveAt(float phase, float step) {
        switch (_voice.Wave) {
            case Waveform::Sine: return std::sin(2 * Pi * phase + Modulation(step));
            case Waveform::Triangle: return 1 - 4 * std::abs(Wrapped(phase + 0.25f) - 0.5f);
            case Waveform::Saw: return SawAt(phase, step);
            // Two saws half a period apart differ by a constant, -1 and then 1. The pulse's offset
            // of 0.2 gives -0.4 for four fifths of the period and 1.6 for the rest, which still
            // averages 0.
            case Waveform::Square: return SawAt(phase, step) - SawAt(Wrapped(phase + 0.5f), step);
            case Waveform::Pulse: return SawAt(phase, step) - SawAt(Wrapped(phase + 0.2f), step);
            case Waveform::Noise: return _dice.Next();
            case Waveform::Crackle:
                // The step is the chance of a new spark, so a pitch of 100 Hz gives about 100 a
                // second for each copy. The tiny addend keeps the fading spark from sinking into
                // denormal numbers, which are slow to compute.
                _spark = std::abs(_dice.Next()) < step ? 2 * _dice.Next() : _spark * 0.985f + 1e-9f;
                return _spark * _dice.Next();
        }
        return 0;
    }

    float Modulation(float step) {
        if (_fmDepth == 0) return 0;
        // This runs once for each copy on a phase they share, so each adds only its part of the
        // step.
        _fmPhase += step * _voice.FmRatio / static_cast<float>(_voice.Unison);
        _fmPhase -= std::floor(_fmPhase);
        return _fmDepth * std::sin(2 * Pi * _fmPhase);
    }

    float Shaped(float sample) {
        if (!_voice.Vowels.empty()) {
            // The formants all filter the same source side by side and are summed, whereas the
            // filters below follow one another.
            const float source = std::exchange(sample, 0);
            for (size_t index = 0; index < _formants.size(); ++index) {
                sample += FormantLevels[index] * _formants[index].Band(source);
            }
        }
        if (!_voice.BandPass.empty()) sample = _bandPass.Band(sample);
        if (!_voice.HighPass.empty()) sample = _highPass.High(sample);
        if (!_voice.LowPass.empty()) sample = _lowPass.Low(sample);
        return sample;
    }

    const Voice& _voice;
    Stroke _stroke;
    float _length;
    float _level;
    Dice& _dice;
    // Reads _voice, which therefore has to be declared before it.
    float _unisonScale = 1 / std::sqrt(static_cast<float>(_voice.Unison));
    std::array<float, MaxUnison> _phases{}, _steps{};
    float _fmPhase = 0, _fmDepth = 0, _wander = 0, _spark = 0;
    Filter _lowPass, _highPass, _bandPass;
    std::array<Filter, 3> _formants;
};

void Require(bool condition, const char* complaint) {
    if (!condition) throw std::invalid_argument(complaint);
}

}  // namespace

// Allows for the latest start that scatter can cause: with At 0.1, Every 0.5, Times 3 and Scatter
// 0.2, the last repeat begins by 1.2 seconds.
float Voice::End(float held) const {
    return At + Every * (static_cast<float>(Times - 1) + Scatter) + SoundingTime(*this, held);
}

void Voice::Check() const {
    Require(!Pitch.empty(), "pitch needs a value");
    for (const Sweep* sweep : {&Pitch, &LowPass, &HighPass, &BandPass}) {
        Require(std::ranges::all_of(*sweep, [](float value) { return value > 0; }), "frequencies must be above 0");
    }
    Require(std::min({At, Length, Attack, Decay, Every, Scatter}) >= 0, "times must not be negative");
    // These three are divisors, so 0 is refused here, while the times above may be 0.
    Require(std::min({Release, Resonance, Throat}) > 0, "release, resonance and throat must be above 0");
    // The copies index arrays of MaxUnison entries.
    Require(Unison >= 1 && Unison <= MaxUnison, "unison must be from 1 to 7");
    Require(Times >= 1, "times must be 1 or more");
    Require(std::abs(Pan) <= 1, "pan must be from -1 to 1");
    Require(Vowels.find_first_not_of(VowelLetters) == std::string::npos, "vowels takes the letters a, e, i, o and u");
}

void AddVoice(const Voice& voice, const Stroke& stroke, std::span<float> samples) {
    Dice dice(stroke.Seed);
    for (int index = 0; index < voice.Times; ++index) {
        const auto repeat = static_cast<float>(index);
        // Scatter only delays a repeat, by up to Every times Scatter, so End stays an upper bound.
        const float start = voice.At + voice.Every * (repeat + voice.Scatter * std::abs(dice.Next()));
        Stroke varied = stroke;
        // Climb counts semitones for each repeat: with 2, the third repeat is 4 semitones up.
        // Scatter adds up to 3 semitones either way.
        varied.Frequency *= std::exp2((voice.Climb * repeat + 3 * voice.Scatter * dice.Next()) / 12);
        const float level =
            voice.Level * std::pow(voice.Fade, repeat) * (1 - voice.Scatter * std::abs(dice.Next()) / 2);
        // A repeat that starts beyond the buffer gets an empty span and adds nothing.
        Sounding(voice, varied, level, dice).AddTo(samples.subspan(std::min(SampleCount(start), samples.size())));
    }
}

}  // namespace Platform
