/*
 * Runs a zone from request to completion. A request with its id activates it, which announces the
 * zone, moves its gates and builds its conditions; a change in their readiness leads to
 * CheckLogic, which deactivates the zone once the logic holds. The flag _isConditionsSet tells
 * whether the conditions are live, and both the evaluation and the teardown depend on it.
 */
#include "battle/zones/ZoneController.h"

#include "battle/registries/ZoneService.h"
#include "frame/messages/GameMessages.h"
#include "platform/scene/World.h"

namespace Game::Zones {

void ZoneController::Construct(BattleMessenger& battleMessenger, GameMessenger& gameMessenger,
                               Services::ZoneService& zoneService, BattleUnits& battleUnits,
                               Services::EnemyKillRegistryService& enemyKillRegistryService) {
    _battleMessenger = &battleMessenger;
    _gameMessenger = &gameMessenger;
    _zoneService = &zoneService;
    _battleUnits = &battleUnits;
    _enemyKillRegistryService = &enemyKillRegistryService;
    // Subscribed after the pointers are stored, because handling a request uses them.
    _request = battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(this, &ZoneController::HandleRequest, true);
    zoneService.RegisterZone(_id);
}

void ZoneController::HandleRequest(const ZoneChangeStateRequestEvent& request) {
    if (request.ZoneId != _id) return;
    switch (request.ZoneTargetState) {
        case ZoneState::Activated: ActivateZone(); break;
        case ZoneState::Deactivated: DeactivateZone(); break;
    }
}

void ZoneController::ActivateZone() {
    _gameMessenger->RaiseEvent(ZoneActivatedEvent(_id));
    for (const ZoneGateAction& action : onZoneActivationGateActions)
        _battleMessenger->RaiseEvent(ZoneGateChangeStateRequestEvent(action.GateId, action.TargetState, _id));
    // Must stay last: the conditions may hold at once, and the zone is then deactivated inside
    // this call. The activation event and gate requests have to be out before those of the
    // deactivation.
    SetConditions();
}

void ZoneController::DeactivateZone() {
    _gameMessenger->RaiseEvent(ZoneDeActivatedEvent(_id));
    for (const ZoneGateAction& action : onZoneDeactivationGateActions)
        _battleMessenger->RaiseEvent(ZoneGateChangeStateRequestEvent(action.GateId, action.TargetState, _id));
    ClearConditions();
}

void ZoneController::SetConditions() {
    // Activating a zone that is already active therefore starts its conditions again from zero.
    ClearConditions();
    const ConditionSources sources{*_battleMessenger, *_battleUnits, *_enemyKillRegistryService,
                                   GetWorld().GetScheduler()};
    for (const UnlockConditionConfig& config : unlockConditionConfigs) {
        std::shared_ptr<ConditionBase> condition = ConditionBase::Create(sources, config);
        if (!condition) continue;
        _conditionSubscribeStreams += condition->IsReady().Subscribe([this](bool) {
            // Readiness told while the list is still being built is ignored. Otherwise, under All,
            // a first ready condition could pass for the whole list and deactivate the zone too
            // early.
            if (_isConditionsSet) CheckLogic();
        });
        _unlockConditions.push_back(std::move(condition));
    }
    _isConditionsSet = true;
    // Catches up on whatever was ignored during the building.
    CheckLogic();
}

void ZoneController::ClearConditions() {
    if (!_isConditionsSet) return;
    // Lowered before the teardown, so that no readiness told meanwhile runs CheckLogic on a
    // half-cleared list.
    _isConditionsSet = false;
    _conditionSubscribeStreams.Clear();
    // A condition may be telling of its readiness right now, so it goes at the end of the frame.
    for (std::shared_ptr<ConditionBase>& condition : _unlockConditions) {
        // Stops the condition hearing the battle now, although the object itself lives a little
        // longer.
        condition->Dispose();
        GetWorld().ReleaseLater(std::move(condition));
    }
    _unlockConditions.clear();
}

void ZoneController::CheckLogic() {
    // Starts from the answer for an empty list: All holds at once, Any does not hold. With one
    // condition ready and one not, All ends false and Any ends true.
    bool holds = _logic == ConditionLogic::All;
    for (const std::shared_ptr<ConditionBase>& condition : _unlockConditions) {
        const bool ready = condition->IsReady().Value();
        if (_logic == ConditionLogic::All && !ready) holds = false;
        if (_logic == ConditionLogic::Any && ready) holds = true;
    }
    // Decided only after the loop, because DeactivateZone empties the list that the loop walks.
    if (holds) DeactivateZone();
}

}  // namespace Game::Zones
