#pragma once

#include <string>

#include "frame/messages/BattleMessages.h"
#include "platform/scene/Component.h"
#include "records/ZoneRecords.h"

namespace Platform {
class Collider;
class NavigationObstacle;
}  // namespace Platform
namespace Game::Services {
class ZoneService;
}

namespace Game::Zones {

/// A gate between zones. While its barrier stands it blocks the hero and is carved out of the walkable ground; its
/// locks tell whether it will open.
class ZoneGateController final : public Platform::Component {
public:
    void Construct(BattleMessenger& battleMessenger, Services::ZoneService& zoneService);

    const std::string& Id() const { return _id; }
    ZoneGateState State() const { return _currentState; }
    /// Opening it shows no hint of the way.
    bool IgnoreMarkerShow() const { return _ignoreMarkerShowOnOpen; }

    /// Back to the level's state.
    void Initialize() { SetState(_initialState); }
    void SetState(ZoneGateState state);

private:
    void HandleRequest(const ZoneGateChangeStateRequestEvent& request);

    std::string _id;
    Object* _viewContainer = nullptr;
    Object* _barrier = nullptr;
    Object* _lockLocked = nullptr;
    Object* _lockUnlocked = nullptr;
    NavigationObstacle* _obstacle = nullptr;
    Collider* _collider = nullptr;
    ZoneGateState _initialState = ZoneGateState::None;
    bool _ignoreMarkerShowOnOpen = false;
    ZoneGateState _currentState = ZoneGateState::None;
    Subscription _subscription;

    FIELDS(ZoneGateController, (Component), _id, _viewContainer, _barrier, _lockLocked, _lockUnlocked, _obstacle,
           _collider, _initialState, _ignoreMarkerShowOnOpen);
};

}  // namespace Game::Zones
