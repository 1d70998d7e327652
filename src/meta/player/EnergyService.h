#pragma once

#include <chrono>

#include "frame/lifecycle/Lifecycle.h"
#include "platform/core/Clocks.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Services::Common {
class CurrencyService;
}

namespace Game::Services {

class GameConfigService;

/// Refills energy by the wall clock, a step a period up to the cap, also over the time the game was closed.
class EnergyService : public IReset, public IPlayerDataInitializer {
public:
    EnergyService(Common::CurrencyService& currencies, const GameConfigService& configs, const WallClock& wall);

    /// Until the next step; zero while energy is full.
    const Property<std::chrono::milliseconds>& RestoreTimer() const { return _restoreTimer; }
    const Property<bool>& IsFull() const { return _isFull; }
    int RestoreStep() const;

    /// Fills energy to the cap. What is held above it stays.
    void RestoreFull();
    /// Gives the steps that have come due. Called once a second while a game is loaded.
    void OnSecondsAdd();

    void Reset() override;
    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

private:
    int Cap() const;

    Common::CurrencyService& _currencies;
    const GameConfigService& _configs;
    const WallClock& _wall;
    WallClock::TimePoint _lastRestoreTime{};
    Property<std::chrono::milliseconds> _restoreTimer{std::chrono::milliseconds(0)};
    Property<bool> _isFull{false};
    Subscription _energy;
};

}  // namespace Game::Services
