/*
 * Shapes channels of float samples and finally turns them into 16-bit values. The echo, the
 * reverb, the rumble filter and the loudness measurement are all built on `Follower`, which
 * remembers what it has heard, so each run over a signal starts a new one. Echo and reverb do not
 * lengthen their buffer: a tail is heard only as far as the caller has left room for it.
 */
#include "platform/audio/synthesis/Effects.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

#include "platform/audio/synthesis/Voice.h"

namespace Platform {
namespace {

// Added inside feedback paths, where a dying signal would sink into the processor's very slow tiniest numbers.
constexpr float Floor = 1e-12f;

/// Follows a signal up to a frequency; what it leaves behind is the signal above that frequency.
class Follower {
public:
    explicit Follower(float frequency) : _rate(1 - std::exp(-2 * std::numbers::pi_v<float> * frequency / SampleRate)) {}

    // Moves the value a fixed share of the way to the sample. `High` goes through here too, so
    // call just one of the two for each sample, or the filter advances twice.
    float Low(float sample) { return _value += _rate * (sample - _value) + Floor; }
    float High(float sample) { return sample - Low(sample); }

private:
    float _rate;
    float _value = 0;
};

// Bass counts for less, as it does for the ear and even more for a phone's loudspeaker.
float LoudestLevel(const Channels& channels) {
    const size_t hop = SampleCount(0.025);
    constexpr size_t HopsPerWindow = 4;
    // Energy is gathered in hops of 25 ms, and four in a row make a window of 0.1 s. The extra
    // hops take in an incomplete last one and give even the shortest sound a full window, so a
    // steady 50 ms tone measures 0.71 of its real level.
    std::vector<float> energies(channels.front().size() / hop + HopsPerWindow);
    for (const auto& channel : channels) {
        Follower bass(120);
        for (size_t index = 0; index < channel.size(); ++index) {
            const float heard = bass.High(channel[index]);
            energies[index / hop] += heard * heard;
        }
    }
    float loudest = 0;
    for (auto first = energies.begin(); first + HopsPerWindow <= energies.end(); ++first) {
        loudest = std::max(loudest, std::accumulate(first, first + HopsPerWindow, 0.f));
    }
    return std::sqrt(loudest / static_cast<float>(hop * HopsPerWindow * channels.size()));
}

float Limited(float sample) {
    constexpr float Knee = 0.6f;
    constexpr float Room = 0.33f;
    const float excess = std::abs(sample) - Knee;
    // The curve leaves the knee at slope 1 and flattens towards 0.6 + 0.33 = 0.93, so an input of
    // 0.93 becomes about 0.85. As the result stays below 1, `Master` can convert it to 16 bits
    // without overflow.
    return excess <= 0 ? sample : std::copysign(Knee + Room * std::tanh(excess / Room), sample);
}

}  // namespace

void AddScaled(std::span<const float> samples, float gain, std::span<float> mix) {
    const size_t count = std::min(samples.size(), mix.size());
    for (size_t index = 0; index < count; ++index) mix[index] += gain * samples[index];
}

void AddEcho(std::span<float> samples, float amount, size_t delay) {
    if (amount <= 0) return;
    Follower dulling(3000);
    for (size_t index = delay; index < samples.size(); ++index) {
        // The delayed sample already contains earlier echoes, so one pass makes all the repeats.
        // An amount of 0.5 gives 0.5, 0.25, 0.125 and so on, each duller than the last.
        samples[index] += amount * dulling.Low(samples[index - delay]);
    }
}

float ReverbTime(float amount) {
    return amount > 0 ? 0.1f + 4 * amount : 0;
}

void AddReverb(std::span<float> samples, float amount, size_t channel) {
    if (amount <= 0) return;
    const size_t stagger = 37 * channel;
    std::vector<float> wet(samples.size()), line(samples.size());
    for (const size_t length : {1093, 1231, 1361, 1499, 1657, 1823}) {
        const size_t delay = length + stagger;
        // Chosen so that each line, whatever its delay, has fallen to 0.002 of its level, about
        // -54 dB, after `ReverbTime`. Without the exponent the longer lines would ring longer.
        const float feedback = std::pow(0.002f, static_cast<float>(delay) / SampleRate / ReverbTime(amount));
        Follower walls(4500);
        for (size_t index = delay; index < samples.size(); ++index) {
            line[index] = walls.Low(samples[index - delay] + feedback * line[index - delay]);
            wet[index] += line[index];
        }
        // The next line has a longer delay and does not write the positions before it. On channel
        // 0 it would otherwise read what this one left from 1093 to 1230.
        std::ranges::fill(line, 0.f);
    }
    // All-pass stages smear the separate echoes into a wash.
    for (const size_t length : {521, 347, 191}) {
        const size_t delay = length + stagger;
        for (size_t index = delay; index < samples.size(); ++index) {
            line[index] = wet[index] + 0.6f * line[index - delay];
            wet[index] = line[index - delay] - 0.6f * line[index];
        }
        std::ranges::fill(line, 0.f);
    }
    Follower bass(250);
    for (size_t index = 0; index < samples.size(); ++index) samples[index] += 0.45f * amount * bass.High(wet[index]);
}

void RemoveRumble(std::span<float> samples) {
    Follower rumble(25);
    for (float& sample : samples) sample = rumble.High(sample);
}

void FadeOutEnd(std::span<float> samples) {
    const size_t count = std::min(SampleCount(0.005), samples.size());
    // Counts back from the end: the last sample becomes 0 and the factor rises towards 1 further
    // in.
    for (size_t index = 0; index < count; ++index) {
        samples[samples.size() - 1 - index] *= static_cast<float>(index) / static_cast<float>(count);
    }
}

void FoldIntoLoop(std::vector<float>& samples, size_t length) {
    // The remainder lets a tail longer than the loop wrap more than once: with a length of 4,
    // sample 9 is added to sample 1. The length must be above 0.
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

std::vector<int16_t> Master(const Channels& channels, float loudness) {
    // One gain for all channels keeps their balance. A target of -20 dB is 0.1, so a loudest level
    // of 0.05 is doubled. The lower bound avoids dividing by zero on silence.
    const float gain = std::pow(10.f, loudness / 20) / std::max(LoudestLevel(channels), 1e-6f);
    std::vector<int16_t> values(channels.size() * channels.front().size());
    for (size_t channel = 0; channel < channels.size(); ++channel) {
        size_t index = channel;
        for (const float sample : channels[channel]) {
            values[index] = static_cast<int16_t>(Limited(gain * sample) * INT16_MAX);
            index += channels.size();
        }
    }
    return values;
}

}  // namespace Platform
