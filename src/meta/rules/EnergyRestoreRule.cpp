/*
 * Ties the energy service to the loaded state of the game. Each report of that state ends both
 * subscriptions, and a loaded game makes them anew.
 */
#include "meta/rules/EnergyRestoreRule.h"

#include "frame/messages/GameMessages.h"
#include "frame/state/GameStateService.h"
#include "frame/time/TimeService.h"
#include "meta/player/EnergyService.h"

namespace Game::Services::CommonRules {

EnergyRestoreRule::EnergyRestoreRule(GameMessenger& bus, TimeService& time, EnergyService& energy,
                                     GameStateService& state)
    : _bus(bus), _time(time), _energy(energy) {
    _gameLoaded = state.OnGameLoaded().Subscribe(this, &EnergyRestoreRule::OnGameLoaded);
}

void EnergyRestoreRule::OnGameLoaded(bool loaded) {
    // Ended whatever the value is, so that two loads in a row never leave two tick handlers adding
    // energy.
    _restoreSubscription.End();
    _addTimeSubscription.End();
    if (!loaded) return;
    _restoreSubscription = _bus.Subscribe<RestoreEnergyRequest>([this] { _energy.RestoreFull(); });
    _addTimeSubscription = _time.DeltaTime().Changed().Subscribe([this] { _energy.OnSecondsAdd(); });
}

}  // namespace Game::Services::CommonRules
