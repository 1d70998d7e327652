/*
 * Keeps a gate's visible parts, collider and navigation obstacle in step with a single state.
 * Construct applies the level's state, and later requests bearing the gate's id go through the
 * same SetState.
 */
#include "battle/zones/ZoneGateController.h"

#include "battle/registries/ZoneService.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace Game::Zones {

void ZoneGateController::Construct(BattleMessenger& battleMessenger, Services::ZoneService& zoneService) {
    _subscription =
        battleMessenger.Subscribe<ZoneGateChangeStateRequestEvent>(this, &ZoneGateController::HandleRequest);
    zoneService.RegisterGate(*this);
    SetState(_initialState);
}

void ZoneGateController::HandleRequest(const ZoneGateChangeStateRequestEvent& request) {
    if (request.GateId == _id) SetState(request.GateState);
}

void ZoneGateController::SetState(ZoneGateState state) {
    _currentState = state;
    // LockedBarrier and UnlockedBarrier block and show their own lock, BarrierOnly blocks with
    // neither lock, and other states switch all five parts off.
    const bool blocks = state == ZoneGateState::LockedBarrier || state == ZoneGateState::UnlockedBarrier ||
                        state == ZoneGateState::BarrierOnly;
    // Each part is optional, so a gate may lack locks or an obstacle.
    if (_lockLocked) _lockLocked->SetActive(state == ZoneGateState::LockedBarrier);
    if (_lockUnlocked) _lockUnlocked->SetActive(state == ZoneGateState::UnlockedBarrier);
    if (_barrier) _barrier->SetActive(blocks);
    if (_obstacle) _obstacle->SetEnabled(blocks);
    if (_collider) _collider->SetEnabled(blocks);
}

}  // namespace Game::Zones
