/*
 * Derives numbers, points and identifiers from a 64-bit state that moves on by a constant with
 * each draw. Results therefore depend on the number and order of draws, and an extra one shifts
 * all that follow.
 */
#include "platform/core/RandomSource.h"

#include <random>

#include <fmt/format.h>

namespace Platform {

// SplitMix64. The standard library's distributions differ between implementations, so they are not used.
std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

float RandomSource::Value() {
    // A float holds 24 bits exactly, and dividing by the largest such number lets the result reach
    // 1.
    return static_cast<float>(Bits() >> 40) / static_cast<float>((1 << 24) - 1);
}

int RandomSource::Below(int min, int end) {
    if (end <= min) return min;
    // Widened first, because the distance between two ints can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % count));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        // Points of the square outside the circle are drawn again, which keeps the spread even.
        // Braces fix the order of the draws.
        const Vec2 point{Between(-1, 1), Between(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Between(-1, 1), Between(-1, 1), Between(-1, 1)};
        if (LengthSquared(point) <= 1) return point;
    }
}

std::string IdSource::NewGuid() {
    const std::uint64_t high = _random.Bits(), low = _random.Bits();
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xffff, high & 0xfff,
                       0x8000 | (low >> 50), low & 0xffffffffffff);
}

std::uint64_t FreshSeed() {
    std::random_device device;
    return std::uint64_t{device()} << 32 | device();
}

}  // namespace Platform
