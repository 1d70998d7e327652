#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Math.h"

namespace Platform {

/// Chance: the same seed gives the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : _state(seed) {}

    std::uint64_t Bits();
    /// Uniform from 0 to 1.
    float Value();
    float Between(float min, float max) { return Lerp(min, max, Value()); }
    /// A whole number from `min` up to but not including `end`; `min` when there is none.
    int Below(int min, int end);
    int Below(int end) { return Below(0, end); }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();

private:
    std::uint64_t _state;
};

/// Makes identifiers. It has a seed of its own, so that asking for one never changes the game's chance.
class IdSource {
public:
    explicit IdSource(std::uint64_t seed) : _random(~seed) {}

    /// A GUID in its standard text form.
    std::string NewGuid();

private:
    RandomSource _random;
};

/// A seed that differs from run to run.
std::uint64_t FreshSeed();

}  // namespace Platform
