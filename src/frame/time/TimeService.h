#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/core/Clocks.h"
#include "platform/reactive/Property.h"

namespace Game::Services {

/// A length of wall-clock time, counted in the profile's unit of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Wall-clock time in UTC: how much passed between two ticks, and named count-downs that are kept in the profile and
/// run on while the game is closed.
class TimeService : public IEverySecond, public IApplicationPause, public IReset, public IPlayerDataInitializer {
public:
    using TimePoint = std::chrono::sys_time<TimeSpan>;

    /// A named count-down.
    class Timer {
    public:
        Timer(std::string id, TimePoint startTime, TimeSpan timeTotal);

        const std::string& Id() const { return _id; }
        TimePoint StartTime() const { return _startTime; }
        TimeSpan TimeTotal() const { return _timeTotal; }
        const Property<TimeSpan>& TimeLeft() const { return _timeLeft; }
        const Property<bool>& TimerFinished() const { return _timerFinished; }
        std::string ToString() const;

    private:
        friend TimeService;
        void Refresh(TimePoint now);

        std::string _id;
        TimePoint _startTime;
        TimeSpan _timeTotal;
        Property<TimeSpan> _timeLeft;
        ComputedProperty<bool> _timerFinished;
    };

    explicit TimeService(const WallClock& wall);

    /// Each tick's span, told on every tick even when it equals the one before.
    const Property<TimeSpan>& DeltaTime() const { return _deltaTime; }
    /// Whole seconds since 1970 in UTC.
    std::int64_t CurrentTimeSeconds() const;

    /// An existing timer comes back as it is; a new one starts now, or has run out already with `makeFinished`.
    Timer& GetOrCreateTimer(const std::string& id, TimeSpan timeTotal, bool makeFinished);
    const Property<TimeSpan>& GetOrCreateTimerObservable(const std::string& id, TimeSpan timeTotal,
                                                         bool makeFinished = false);
    bool IsTimerFinished(const std::string& id) const;
    bool TryRestartTimer(const std::string& id);
    bool TryToRemoveTimer(const std::string& id);

    void EverySecond() override;
    void Paused(bool paused) override;
    void Reset() override;
    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

    /// The profile's form of a UTC moment: 100 ns ticks since the year 1, marked as UTC in the two top bits.
    static std::int64_t ToBinary(TimePoint time);
    static TimePoint FromBinary(std::int64_t binary);

private:
    TimePoint Now() const;
    Timer* Find(const std::string& id) const;
    void RefreshAll();

    const WallClock& _wall;
    EverySetProperty<TimeSpan> _deltaTime;
    // Timers are handed out by reference; a load or reset drops them from the list but keeps them alive.
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<Timer>> _dropped;
    TimePoint _lastTickTime;
};

}  // namespace Game::Services
