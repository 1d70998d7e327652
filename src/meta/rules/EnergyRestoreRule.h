#pragma once

#include "frame/messages/Messengers.h"

namespace Game::Services {
class EnergyService;
class GameStateService;
class TimeService;
}  // namespace Game::Services

namespace Game::Services::CommonRules {

/// Refills energy each second and on request, but only while a game is loaded: the first tick after a load gives
/// all the steps that came due meanwhile.
class EnergyRestoreRule {
public:
    EnergyRestoreRule(GameMessenger& bus, TimeService& time, EnergyService& energy, GameStateService& state);

private:
    void OnGameLoaded(bool loaded);

    GameMessenger& _bus;
    TimeService& _time;
    EnergyService& _energy;
    Subscription _restoreSubscription;
    Subscription _addTimeSubscription;
    Subscription _gameLoaded;
};

}  // namespace Game::Services::CommonRules
