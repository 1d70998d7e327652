#pragma once

#include "frame/messages/Messengers.h"

namespace Game::Services {
class PendingEventsService;
}

namespace Game::Services::Common {
class MissionService;
}

namespace Game::Services::CommonRules {

/// When the mission map shows, applies the passes and stars that battles left pending, so the map can animate them.
class UpdateMissionsStatusRule {
public:
    UpdateMissionsStatusRule(GameMessenger& bus, PendingEventsService& pending, Common::MissionService& missions);

private:
    void OnMissionsViewShown();

    GameMessenger& _bus;
    PendingEventsService& _pending;
    Common::MissionService& _missions;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
