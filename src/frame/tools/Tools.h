#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/core/Clocks.h"
#include "platform/core/Math.h"
#include "records/Namespaces.h"

namespace Game::Common::ToolsExtensions {

/// Lets something through at most once an interval of game time; a pause holds it back.
class IntervalChecker {
public:
    /// Without an interval it never lets anything through.
    explicit IntervalChecker(const GameClock& clock) : _clock(clock) {}
    IntervalChecker(const GameClock& clock, float interval, bool firstImmediately) : _clock(clock) {
        Start(interval, firstImmediately);
    }

    void Start(float interval, bool firstImmediately) {
        _interval = interval;
        _lastTime = firstImmediately ? std::numeric_limits<double>::lowest() : _clock.Time();
    }

    /// True when the interval has passed since the last time it was true.
    bool Check() {
        if (_interval > _clock.Time() - _lastTime) return false;
        _lastTime = _clock.Time();
        return true;
    }

private:
    const GameClock& _clock;
    float _interval = 0;
    double _lastTime = std::numeric_limits<double>::max();
};

}  // namespace Game::Common::ToolsExtensions

namespace Game::Extensions {

/// "2d 5h", "3h 10m", "45m", "20m 5s" or "7s", with the unit labels of `dhms` ("d:h:m:s").
std::string ToShortFormat(std::chrono::seconds timeSpan, std::string_view dhms = "d:h:m:s");
/// "01:02:03:04", "02:03:04", "03:04" or "04", as far as the largest unit that is not zero.
std::string ToShortFormatColon(std::chrono::seconds timeSpan);

constexpr int IncludeBit(int value, int bitIndex) {
    return static_cast<int>(static_cast<std::uint32_t>(value) | 1u << (bitIndex & 31));
}
constexpr int ExcludeBit(int value, int bitIndex) {
    return static_cast<int>(static_cast<std::uint32_t>(value) & ~(1u << (bitIndex & 31)));
}
constexpr bool HasBit(int value, int bitIndex) {
    return (static_cast<std::uint32_t>(value) >> (bitIndex & 31) & 1u) != 0;
}
constexpr void IncludeMask(int& value, int mask) {
    value |= mask;
}
constexpr void ExcludeMask(int& value, int mask) {
    value &= ~mask;
}

inline float MaxComponent(Vec3 vector) {
    return std::max({vector.x, vector.y, vector.z});
}
inline float MinComponent(Vec3 vector) {
    return std::min({vector.x, vector.y, vector.z});
}
inline float MaxComponent(Vec2 vector) {
    return std::max(vector.x, vector.y);
}
inline float MinComponent(Vec2 vector) {
    return std::min(vector.x, vector.y);
}
inline Vec3 WithY(Vec3 vector, float y) {
    return {vector.x, y, vector.z};
}
inline Vec3 WithYChangedBy(Vec3 vector, float yChange) {
    return {vector.x, vector.y + yChange, vector.z};
}
/// A direction on the screen laid onto the ground.
inline Vec3 ToGround3d(Vec2 vector) {
    return {vector.x, 0, vector.y};
}
/// Zero when the two coincide.
inline Vec3 DirectionTo(Vec3 origin, Vec3 destination) {
    return Normalized(destination - origin);
}

}  // namespace Game::Extensions
