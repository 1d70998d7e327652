/*
 * Supplies repeatable pseudo-random values computed from integers alone, and a smooth noise that
 * blends them between whole-number grid points.
 */
#include "platform/render/shapes/Noise.h"

#include <cmath>

namespace Platform {

float Scramble(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    std::uint32_t bits = a * 0x9E3779B1u + b * 0x85EBCA77u + c * 0xC2B2AE3Du + 0x27D4EB2Fu;
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    // Keeps the top 20 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1.
    return static_cast<float>((bits ^ bits >> 16) >> 12) / (1 << 20);
}

float Noise(glm::vec2 point, std::uint32_t seed) {
    const float left = std::floor(point.x);
    const float bottom = std::floor(point.y);
    // Going through int makes negative cells well defined; -1 wraps, and x + 1 wraps back to 0.
    const auto x = static_cast<std::uint32_t>(static_cast<int>(left));
    const auto y = static_cast<std::uint32_t>(static_cast<int>(bottom));
    const auto blend = [](float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); };
    return blend(blend(Scramble(x, y, seed), Scramble(x + 1, y, seed), point.x - left),
                 blend(Scramble(x, y + 1, seed), Scramble(x + 1, y + 1, seed), point.x - left), point.y - bottom);
}

}  // namespace Platform
