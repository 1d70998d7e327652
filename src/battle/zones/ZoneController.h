#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/zones/Conditions.h"
#include "frame/messages/Messengers.h"
#include "platform/scene/Component.h"

namespace Game::Services {
class ZoneService;
}

namespace Game::Zones {

/// A part of the level. A zone trigger switches it on; it then sets its gates and watches its unlock conditions,
/// and once they hold (all of them, or any one) it switches itself off and sets its gates again.
class ZoneController final : public Platform::Component {
public:
    void Construct(BattleMessenger& battleMessenger, GameMessenger& gameMessenger, Services::ZoneService& zoneService,
                   BattleUnits& battleUnits, Services::EnemyKillRegistryService& enemyKillRegistryService);

    const std::string& Id() const { return _id; }

private:
    void HandleRequest(const ZoneChangeStateRequestEvent& request);
    void ActivateZone();
    void DeactivateZone();
    void SetConditions();
    void ClearConditions();
    void CheckLogic();

    std::string _id;
    ConditionLogic _logic = ConditionLogic::All;
    std::vector<UnlockConditionConfig> unlockConditionConfigs;
    std::vector<ZoneGateAction> onZoneActivationGateActions;
    std::vector<ZoneGateAction> onZoneDeactivationGateActions;
    std::vector<std::shared_ptr<ConditionBase>> _unlockConditions;
    Subscriptions _conditionSubscribeStreams;
    BattleMessenger* _battleMessenger = nullptr;
    Services::ZoneService* _zoneService = nullptr;
    BattleUnits* _battleUnits = nullptr;
    Services::EnemyKillRegistryService* _enemyKillRegistryService = nullptr;
    bool _isConditionsSet = false;
    GameMessenger* _gameMessenger = nullptr;
    Subscription _request;

    FIELDS(ZoneController, (Component), _id, _logic, unlockConditionConfigs, onZoneActivationGateActions,
           onZoneDeactivationGateActions);
};

}  // namespace Game::Zones
