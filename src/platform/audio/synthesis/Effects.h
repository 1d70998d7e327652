#pragma once

#include <cstdint>
#include <span>
#include <vector>

// What happens to a mix on its way to becoming a clip.
namespace Platform {

using Channels = std::vector<std::vector<float>>;

/// How many repeats of an echo can still be heard.
constexpr float EchoRepeats = 3;

/// Adds as much of `samples` to `mix` as fits.
void AddScaled(std::span<const float> samples, float gain, std::span<float> mix);

void AddEcho(std::span<float> samples, float amount, size_t delay);

/// Seconds that a reverb of this amount rings: the wetter, the larger its room.
float ReverbTime(float amount);

/// Each `channel` gets a slightly different room, which is what makes a stereo mix wide.
void AddReverb(std::span<float> samples, float amount, size_t channel);

/// Takes out what lies below hearing and would only use up headroom.
void RemoveRumble(std::span<float> samples);

void FadeOutEnd(std::span<float> samples);

/// Lays all that rings past `length` over the start, so that the end runs into the start without a seam.
void FoldIntoLoop(std::vector<float>& samples, size_t length);

/// Brings the loudest tenth of a second to `loudness` dB, rounds off the peaks and interleaves the channels.
std::vector<int16_t> Master(const Channels& channels, float loudness);

}  // namespace Platform
