#pragma once

#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"

namespace Game::BattleUnit {

/// Tells the whole game of the hero's own moments that others wait for: each reload of its weapon.
class PlayerEventsAggregator final : public Initializable {
public:
    PlayerEventsAggregator(UnitMessenger& unitMessenger, GameMessenger& gameMessenger);
    PlayerEventsAggregator(const PlayerEventsAggregator&) = delete;

    void Initialize() override;

private:
    UnitMessenger& _unitMessenger;
    GameMessenger& _gameMessenger;
    Subscription _subscription;
};

}  // namespace Game::BattleUnit
