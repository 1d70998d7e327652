#pragma once

#include <memory>
#include <vector>

#include "frame/messages/Messengers.h"
#include "platform/scene/Component.h"
#include "records/ZoneRecords.h"

namespace Game {
class BattleUnits;
}
namespace Game::Services {
class EnemyKillRegistryService;
}
namespace Game::Zones {
class ConditionBase;
}

namespace Game::EnemySpawn {

/// Switches on the objects it names once its conditions hold, all of them or any, as a level wants: the way out
/// after the last wave, a second spawn trigger after the first is cleared. It acts again at every notice while the
/// logic holds.
class ConditionStarterMono final : public Component {
public:
    void Construct(GameMessenger& gameMessenger, BattleMessenger& battleMessenger, BattleUnits& battleUnits,
                   Services::EnemyKillRegistryService& enemyKillRegistryService);

    FIELDS(ConditionStarterMono, (Component), unlockConditionConfigs, _onActivate, _logic);

private:
    void OnDestroy() override { ResetConditions(); }
    void InitializeConditions();
    void HandleAnyConditionStateChange();
    void ResetConditions();

    std::vector<UnlockConditionConfig> unlockConditionConfigs;
    /// What goes on when the logic holds.
    std::vector<Object*> _onActivate;
    BattleMessenger* _battleMessenger = nullptr;
    BattleUnits* _battleUnits = nullptr;
    Services::EnemyKillRegistryService* _enemyKillRegistryService = nullptr;
    std::vector<std::shared_ptr<Zones::ConditionBase>> _unlockConditions;
    Subscriptions _conditionSubscribeStreams;
    bool _isConditionsSet = false;
    ConditionLogic _logic = ConditionLogic::All;
};

}  // namespace Game::EnemySpawn
