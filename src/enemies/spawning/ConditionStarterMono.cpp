/*
 * Builds unlock conditions from their records, listens to their readiness and switches a list of
 * objects on when the chosen logic is met. Construction builds and subscribes; each readiness
 * change then evaluates all conditions afresh. Nothing here switches the objects off again.
 */
#include "enemies/spawning/ConditionStarterMono.h"

#include <algorithm>

#include "battle/zones/Conditions.h"
#include "platform/scene/Object.h"
#include "platform/scene/World.h"

namespace Game::EnemySpawn {

void ConditionStarterMono::Construct(GameMessenger&, BattleMessenger& battleMessenger, BattleUnits& battleUnits,
                                     Services::EnemyKillRegistryService& enemyKillRegistryService) {
    _battleMessenger = &battleMessenger;
    _battleUnits = &battleUnits;
    _enemyKillRegistryService = &enemyKillRegistryService;
    InitializeConditions();
}

void ConditionStarterMono::InitializeConditions() {
    // Lets a second Construct start clean, without doubled subscriptions or conditions left
    // undisposed.
    ResetConditions();
    const Zones::ConditionSources sources{*_battleMessenger, *_battleUnits, *_enemyKillRegistryService,
                                          GetWorld().GetScheduler()};
    for (const UnlockConditionConfig& config : unlockConditionConfigs)
        if (auto condition = Zones::ConditionBase::Create(sources, config)) _unlockConditions.push_back(condition);
    _isConditionsSet = true;
    // Readiness tells only of changes, so each condition is asked once here and then heard.
    for (const auto& condition : _unlockConditions)
        _conditionSubscribeStreams +=
            condition->IsReady().Changed().Subscribe([this] { HandleAnyConditionStateChange(); });
    // Covers conditions that were ready from the start and so may never report a change.
    HandleAnyConditionStateChange();
}

void ConditionStarterMono::HandleAnyConditionStateChange() {
    const auto ready = [](const auto& condition) { return condition->IsReady().Value(); };
    // With no conditions, All holds and the objects go on at once, while Any never holds.
    const bool holds = _logic == ConditionLogic::All
                           ? std::all_of(_unlockConditions.begin(), _unlockConditions.end(), ready)
                           : std::any_of(_unlockConditions.begin(), _unlockConditions.end(), ready);
    if (!holds) return;
    for (Object* object : _onActivate)
        if (object) object->SetActive(true);
}

void ConditionStarterMono::ResetConditions() {
    if (!_isConditionsSet) return;
    // Subscriptions go first, so that a readiness change during disposal cannot reach the handler
    // and switch objects on.
    _conditionSubscribeStreams.Clear();
    for (const auto& condition : _unlockConditions) condition->Dispose();
    _unlockConditions.clear();
    _isConditionsSet = false;
}

}  // namespace Game::EnemySpawn
