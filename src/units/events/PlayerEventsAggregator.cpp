/*
 * Passes each weapon reloading event of one unit on to the game's messenger, once Initialize has
 * subscribed.
 */
#include "units/events/PlayerEventsAggregator.h"

#include "frame/messages/GameMessages.h"
#include "units/contracts/UnitEvents.h"

namespace Game::BattleUnit {

PlayerEventsAggregator::PlayerEventsAggregator(UnitMessenger& unitMessenger, GameMessenger& gameMessenger)
    : _unitMessenger(unitMessenger), _gameMessenger(gameMessenger) {}

void PlayerEventsAggregator::Initialize() {
    // The handler captures `this`, so the subscription is kept as a member.
    _subscription = _unitMessenger.Subscribe<WeaponReloadingEvent>(
        [this] { _gameMessenger.RaiseEvent(GameMessages::PlayerWeaponReloadingGameEvent()); });
}

}  // namespace Game::BattleUnit
