#pragma once

#include <map>
#include <memory>
#include <string>

#include "frame/messages/BattleMessages.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Property.h"
#include "platform/reactive/Stream.h"

namespace Game::Zones {
class ZoneGateController;
}

namespace Game::Services {

class EnemyKillRegistryService;

/// Which zones of the level are active, which zone each spawn trigger belongs to, and which gates there are.
/// A zone's flag follows the requests of the zone triggers only: a zone that opens by its own conditions still
/// counts as active until a trigger switches it off.
class ZoneService {
public:
    ZoneService(BattleMessenger& battleMessenger, EnemyKillRegistryService& registryService);
    ZoneService(const ZoneService&) = delete;

    /// Adds the zone's flag, off, unless the zone is known.
    void RegisterZone(const std::string& id);
    /// The first zone named for a trigger stays.
    void RegisterTrigger(const std::string& triggerId, const std::string& zoneId);
    /// Empty for a trigger of no zone.
    const std::string& GetZoneIdByTriggerId(const std::string& triggerId) const;
    /// A second gate under an id already filed takes its place.
    void RegisterGate(Zones::ZoneGateController& zoneGateController);
    bool IsGateExists(const std::string& gateId) const;
    bool IsGateIgnoreShowMarker(const std::string& gateId) const;

    /// None for a zone that was never registered.
    const Property<bool>* IsZoneActivated(const std::string& zoneId) const;
    /// Each activation or deactivation, also of a zone already in that state.
    const Stream<std::string>& ZoneActivated() const { return _zoneActivated; }
    const Stream<std::string>& ZoneDeActivated() const { return _zoneDeActivated; }

private:
    void OnZoneChangeStateRequest(const ZoneChangeStateRequestEvent& request);

    EnemyKillRegistryService& _registryService;
    std::map<std::string, std::unique_ptr<Property<bool>>> _isZoneActivated;
    Stream<std::string> _zoneActivated;
    Stream<std::string> _zoneDeActivated;
    std::map<std::string, Handle<Zones::ZoneGateController>> _gatesRegistry;
    std::map<std::string, std::string> _triggersZonesRegistry;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services
