/*
 * Derives energy refills from the time passed since a stored mark, not from counted ticks, so time
 * away counts as well. The amount itself lives in CurrencyService; this class keeps only the mark,
 * the countdown and the full flag. OnSecondsAdd does the work, and the full flag follows from a
 * subscription to the energy amount. Loading only moves the mark, and the next tick grants what
 * has come due.
 */
#include "meta/player/EnergyService.h"

#include <algorithm>

#include "frame/time/TimeService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/CurrencyService.h"
#include "records/PlayerData.h"

namespace Game::Services {

using std::chrono::duration_cast, std::chrono::milliseconds, std::chrono::seconds;

EnergyService::EnergyService(Common::CurrencyService& currencies, const GameConfigService& configs,
                             const WallClock& wall)
    : _currencies(currencies), _configs(configs), _wall(wall), _lastRestoreTime(wall.Now()) {
    // Asking for the property creates the energy entry if there is none. The flag is worked out
    // again at every energy set, whoever makes it.
    _energy = _currencies.GetCurrencyAsObservable(CurrencyType::Energy).Subscribe([this](int energy) {
        _isFull.Set(energy >= Cap());
    });
}

// Read on every use: a configuration loaded later takes the place of the built-in one.
int EnergyService::Cap() const {
    return _configs.Config().GeneralConfig.EnergyCap;
}

int EnergyService::RestoreStep() const {
    return _configs.Config().GeneralConfig.EnergyRestoreStep;
}

void EnergyService::RestoreFull() {
    // The check keeps energy above the cap from being lowered to it.
    if (_currencies.GetCurrency(CurrencyType::Energy) < Cap()) _currencies.SetCurrency(CurrencyType::Energy, Cap());
}

void EnergyService::OnSecondsAdd() {
    const int energy = _currencies.GetCurrency(CurrencyType::Energy);
    const auto now = _wall.Now();
    const int cap = Cap();
    if (energy >= cap) {
        // The mark moves along while energy is full. Without this, time spent at the cap would
        // count as waiting, and the first energy spent would come back at once.
        _lastRestoreTime = now;
        _restoreTimer.Set(milliseconds(0));
        return;
    }
    const int period = _configs.Config().GeneralConfig.EnergyRestorePeriod;
    // A period below one second would make the division below divide by zero or count backwards,
    // so it turns refilling off.
    if (period < 1) {
        _restoreTimer.Set(milliseconds(0));
        return;
    }
    // A restore time ahead of now comes from a clock that was set back; waiting for it would stall the refill.
    if (_lastRestoreTime > now) _lastRestoreTime = now;
    auto elapsed = duration_cast<milliseconds>(now - _lastRestoreTime);
    const long long steps = duration_cast<seconds>(elapsed).count() / period;
    if (steps > 0) {
        // Computed in 64 bits, since a long absence can make many steps, and then held to the cap.
        // With energy 3, cap 10, step 1 and a period of 300 seconds, 900 seconds give 3 steps and
        // energy 6.
        const long long restored = std::min<long long>(energy + std::max(RestoreStep(), 0) * steps, cap);
        _currencies.SetCurrency(CurrencyType::Energy, static_cast<int>(std::max<long long>(restored, energy)));
        _lastRestoreTime = now;
        elapsed = milliseconds(0);
    }
    const milliseconds periodLength = seconds(period);
    // What is left of the running period: 120 seconds into a period of 300 shows 180. Right after
    // a refill it shows the full period.
    _restoreTimer.Set(periodLength - elapsed % periodLength);
}

// Leaves the energy amount alone, as that is reset with the other currencies.
void EnergyService::Reset() {
    _lastRestoreTime = _wall.Now();
    _restoreTimer.Set(milliseconds(0));
    _isFull.Set(false);
}

// Saves the mark rather than the time remaining, so the wait goes on while the game is closed.
void EnergyService::SavePlayerData(PlayerData& playerData) {
    playerData.EnergyLastRestoreTimestamp =
        TimeService::ToBinary(std::chrono::time_point_cast<TimeService::TimePoint::duration>(_lastRestoreTime));
}

void EnergyService::LoadPlayerData(const PlayerData& playerData) {
    _lastRestoreTime = std::chrono::time_point_cast<WallClock::TimePoint::duration>(
        TimeService::FromBinary(playerData.EnergyLastRestoreTimestamp));
}

}  // namespace Game::Services
