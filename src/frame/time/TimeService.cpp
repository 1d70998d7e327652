/*
 * Keeps named count-downs that run on the wall clock, so time spent outside the game counts too. A
 * timer stores its start and length; the time left is worked out afresh by Refresh, which runs on
 * creation, restart, loading, each EverySecond and on resuming from a pause. Saving writes only
 * start and length, with the start packed into a 64-bit number. Removed timers move to a separate
 * list instead of being destroyed, so references handed out earlier stay valid.
 */
#include "frame/time/TimeService.h"

#include <algorithm>
#include <limits>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "platform/core/Log.h"
#include "records/PlayerData.h"

namespace Game::Services {

namespace {

// Ticks from the year 1 to 1970, and the last tick of the year 9999.
constexpr std::int64_t EpochTicks = 621'355'968'000'000'000;
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
// The low 62 bits hold the ticks and the top two the kind of time. MaxTicks is below 2^62, so a
// valid date never reaches the kind bits.
constexpr std::int64_t TickMask = 0x3FFF'FFFF'FFFF'FFFF;
constexpr std::int64_t UtcKind = std::int64_t{1} << 62;

/// Sums that would overflow stop at the edge instead.
TimeService::TimePoint SaturatedAdd(TimeService::TimePoint start, TimeSpan length) {
    std::int64_t sum = 0;
    const std::int64_t since = start.time_since_epoch().count();
    // A sum can overflow only when both parts have the same sign, so the sign of the length tells
    // which edge was passed.
    if (__builtin_add_overflow(since, length.count(), &sum)) {
        sum = length.count() > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return TimeService::TimePoint(TimeSpan(sum));
}

// On overflow the wrapped difference has a useless sign, so comparing the two points decides the
// edge.
TimeSpan SaturatedSubtract(TimeService::TimePoint later, TimeService::TimePoint earlier) {
    std::int64_t difference = 0;
    if (__builtin_sub_overflow(later.time_since_epoch().count(), earlier.time_since_epoch().count(), &difference)) {
        difference =
            later > earlier ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    }
    return TimeSpan(difference);
}

}  // namespace

TimeService::Timer::Timer(std::string id, TimePoint startTime, TimeSpan timeTotal)
    : _id(std::move(id)),
      _startTime(startTime),
      _timeTotal(timeTotal),
      _timerFinished([this] { return _timeLeft.Value() <= TimeSpan::zero(); }, _timeLeft) {}

void TimeService::Timer::Refresh(TimePoint now) {
    // A start ahead of now comes from a clock that was set back; counting from it would stretch the wait by as much.
    if (_startTime > now) _startTime = now;
    // A start at 10:00 with 30 minutes leaves 20 at 10:10; at 10:45 the result is -15 and is
    // raised to zero. Saved lengths can be huge, hence the saturated sum.
    _timeLeft.Set(std::max(SaturatedSubtract(SaturatedAdd(_startTime, _timeTotal), now), TimeSpan::zero()));
}

std::string TimeService::Timer::ToString() const {
    using Seconds = std::chrono::duration<double>;
    return fmt::format("Timer {}/{}", std::chrono::duration_cast<Seconds>(_timeLeft.Value()),
                       std::chrono::duration_cast<Seconds>(_timeTotal));
}

TimeService::TimeService(const WallClock& wall) : _wall(wall), _lastTickTime(Now()) {}

TimeService::TimePoint TimeService::Now() const {
    return std::chrono::time_point_cast<TimeSpan>(_wall.Now());
}

std::int64_t TimeService::CurrentTimeSeconds() const {
    // Rounds down even before 1970, where a plain cast would round towards zero: -0.5 s gives -1,
    // not 0.
    return std::chrono::floor<std::chrono::seconds>(Now()).time_since_epoch().count();
}

TimeService::Timer* TimeService::Find(const std::string& id) const {
    const auto found =
        std::find_if(_timers.begin(), _timers.end(), [&](const auto& timer) { return timer->Id() == id; });
    return found == _timers.end() ? nullptr : found->get();
}

TimeService::Timer& TimeService::GetOrCreateTimer(const std::string& id, TimeSpan timeTotal, bool makeFinished) {
    // A known id keeps its start and length; the other two arguments are then ignored.
    if (Timer* existing = Find(id)) return *existing;
    const TimePoint now = Now();
    // A finished timer is one that started its whole length ago: made at 12:00 with one hour, it
    // starts at 11:00 and has nothing left.
    auto& timer = *_timers.emplace_back(std::make_shared<Timer>(id, makeFinished ? now - timeTotal : now, timeTotal));
    timer.Refresh(now);
    return timer;
}

const Property<TimeSpan>& TimeService::GetOrCreateTimerObservable(const std::string& id, TimeSpan timeTotal,
                                                                  bool makeFinished) {
    return GetOrCreateTimer(id, timeTotal, makeFinished).TimeLeft();
}

bool TimeService::IsTimerFinished(const std::string& id) const {
    const Timer* timer = Find(id);
    // An unknown id also gives false, so false does not prove that a timer is running.
    return timer && timer->TimerFinished().Value();
}

bool TimeService::TryRestartTimer(const std::string& id) {
    Timer* timer = Find(id);
    if (!timer) return false;
    // The same object is restarted, so those observing its time left stay subscribed.
    timer->_startTime = Now();
    timer->Refresh(timer->_startTime);
    return true;
}

bool TimeService::TryToRemoveTimer(const std::string& id) {
    const auto found =
        std::find_if(_timers.begin(), _timers.end(), [&](const auto& timer) { return timer->Id() == id; });
    if (found == _timers.end()) return false;
    _dropped.push_back(std::move(*found));
    _timers.erase(found);
    return true;
}

void TimeService::RefreshAll() {
    const TimePoint now = Now();
    // Refresh can notify subscribers who add or remove timers. Indexing and reading the size anew
    // each round survives that, where iterators would be invalidated.
    for (size_t index = 0; index < _timers.size(); ++index) _timers[index]->Refresh(now);
}

void TimeService::EverySecond() {
    RefreshAll();
    const TimePoint now = Now();
    _deltaTime.Set(now - _lastTickTime);
    _lastTickTime = now;
}

void TimeService::Paused(bool paused) {
    // The wall clock went on during the pause, so the timers catch up at once instead of at the
    // next second.
    if (!paused) RefreshAll();
}

void TimeService::Reset() {
    for (auto& timer : _timers) _dropped.push_back(std::move(timer));
    _timers.clear();
    _deltaTime.Set(TimeSpan::zero());
}

void TimeService::SavePlayerData(PlayerData& playerData) {
    playerData.TimerDataEntries.clear();
    for (const auto& timer : _timers) {
        playerData.TimerDataEntries.push_back({timer->Id(), ToBinary(timer->StartTime()), timer->TimeTotal().count()});
    }
}

void TimeService::LoadPlayerData(const PlayerData& playerData) {
    for (auto& timer : _timers) _dropped.push_back(std::move(timer));
    _timers.clear();
    const TimePoint now = Now();
    for (const TimerDataEntry& entry : playerData.TimerDataEntries) {
        // The kind bits must go before the range check, or a valid UTC date would look later than
        // MaxTicks.
        const std::int64_t startTicks = entry.StartTimeBinary & TickMask;
        if (entry.Id.empty() || startTicks > MaxTicks || entry.TotalTimeTicks < 0) {
            Log::Warning("Skipped the saved timer \"{}\": start {} and length {} are not a count-down", entry.Id,
                         entry.StartTimeBinary, entry.TotalTimeTicks);
            continue;
        }
        const TimePoint start = FromBinary(entry.StartTimeBinary);
        const TimeSpan length(entry.TotalTimeTicks);
        // If the save repeats an id, the later entry overwrites the earlier, so ids stay unique.
        Timer* timer = Find(entry.Id);
        if (timer) {
            timer->_startTime = start;
            timer->_timeTotal = length;
        } else {
            timer = _timers.emplace_back(std::make_shared<Timer>(entry.Id, start, length)).get();
        }
        timer->Refresh(now);
    }
}

std::int64_t TimeService::ToBinary(TimePoint time) {
    // The kind bit is free in a valid date, so the OR acts as an addition that FromBinary undoes
    // with the mask.
    return (time.time_since_epoch().count() + EpochTicks) | UtcKind;
}

TimeService::TimePoint TimeService::FromBinary(std::int64_t binary) {
    return TimePoint(TimeSpan((binary & TickMask) - EpochTicks));
}

}  // namespace Game::Services
