/*
 * Converts between clock time in microseconds and the profile's ticks by shifting the epoch and
 * scaling by ten.
 */
#include "meta/player/PackedDate.h"

namespace Game::Services {
namespace {

constexpr std::int64_t TicksBefore1970 = 621355968000000000;
constexpr std::int64_t UtcMark = std::int64_t(1) << 62;
constexpr std::int64_t TickMask = UtcMark - 1;

}  // namespace

std::int64_t PackDate(WallClock::TimePoint time) {
    const std::int64_t micros = time.time_since_epoch().count();
    return (TicksBefore1970 + micros * 10) | UtcMark;
}

WallClock::TimePoint UnpackDate(std::int64_t packed) {
    // Both top bits are masked off first, or the UTC mark would count as ticks.
    const std::int64_t ticks = packed & TickMask;
    return WallClock::TimePoint(std::chrono::microseconds((ticks - TicksBefore1970) / 10));
}

}  // namespace Game::Services
