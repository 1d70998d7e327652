#pragma once

#include <cstdint>

#include <glm/glm.hpp>

namespace Platform {

/// A value in [0, 1) that depends on its arguments alone.
float Scramble(std::uint32_t a, std::uint32_t b = 0, std::uint32_t c = 0);

/// Smooth hills and hollows between 0 and 1, about one to a unit.
float Noise(glm::vec2 point, std::uint32_t seed = 0);

/// Chance for things that are only looked at. It leaves the world's random source alone, so looks never change a run.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : _seed(seed) {}

    /// In [0, 1).
    float Roll() { return Scramble(_seed, ++_rolls); }
    float Between(float from, float to) { return from + (to - from) * Roll(); }
    /// Between -`reach` and `reach`.
    float Around(float reach) { return Between(-reach, reach); }
    std::uint32_t Below(std::size_t count) { return static_cast<std::uint32_t>(Roll() * static_cast<float>(count)); }

private:
    std::uint32_t _seed;
    std::uint32_t _rolls = 0;
};

}  // namespace Platform
