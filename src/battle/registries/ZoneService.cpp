/*
 * Holds the registries of zones, triggers and gates, and turns zone state requests into flag
 * changes and stream events. A zone must be registered before a request for it arrives, because
 * requests for unknown zones are dropped.
 */
#include "battle/registries/ZoneService.h"

#include "battle/zones/ZoneGateController.h"

namespace Game::Services {

ZoneService::ZoneService(BattleMessenger& battleMessenger, EnemyKillRegistryService& registryService)
    : _registryService(registryService) {
    _subscriptions +=
        battleMessenger.Subscribe<ZoneChangeStateRequestEvent>(this, &ZoneService::OnZoneChangeStateRequest, true);
}

// Registering a zone again keeps its flag and its state. The flag lives on the heap and is not
// replaced, so pointers from IsZoneActivated stay valid.
void ZoneService::RegisterZone(const std::string& id) {
    if (!_isZoneActivated.contains(id)) _isZoneActivated.emplace(id, std::make_unique<Property<bool>>(false));
}

void ZoneService::RegisterTrigger(const std::string& triggerId, const std::string& zoneId) {
    _triggersZonesRegistry.try_emplace(triggerId, zoneId);
}

const std::string& ZoneService::GetZoneIdByTriggerId(const std::string& triggerId) const {
    // The result is a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    auto entry = _triggersZonesRegistry.find(triggerId);
    return entry == _triggersZonesRegistry.end() ? none : entry->second;
}

void ZoneService::RegisterGate(Zones::ZoneGateController& zoneGateController) {
    _gatesRegistry[zoneGateController.Id()] = Handle<Zones::ZoneGateController>(&zoneGateController);
}

// A filed id is not enough: the registry does not own its gates, so the handle must still lead to
// one.
bool ZoneService::IsGateExists(const std::string& gateId) const {
    auto entry = _gatesRegistry.find(gateId);
    return entry != _gatesRegistry.end() && entry->second;
}

// False also covers a gate that is unknown or gone; a caller that must tell these apart asks
// IsGateExists first.
bool ZoneService::IsGateIgnoreShowMarker(const std::string& gateId) const {
    auto entry = _gatesRegistry.find(gateId);
    return entry != _gatesRegistry.end() && entry->second && entry->second->IgnoreMarkerShow();
}

const Property<bool>* ZoneService::IsZoneActivated(const std::string& zoneId) const {
    auto entry = _isZoneActivated.find(zoneId);
    return entry == _isZoneActivated.end() ? nullptr : entry->second.get();
}

void ZoneService::OnZoneChangeStateRequest(const ZoneChangeStateRequestEvent& request) {
    auto entry = _isZoneActivated.find(request.ZoneId);
    if (entry == _isZoneActivated.end()) return;
    switch (request.ZoneTargetState) {
        case Zones::ZoneState::Activated:
            // The flag changes before the stream emits, so a listener that reads IsZoneActivated
            // sees the new state.
            entry->second->Set(true);
            _zoneActivated.Emit(request.ZoneId);
            break;
        case Zones::ZoneState::Deactivated:
            entry->second->Set(false);
            _zoneDeActivated.Emit(request.ZoneId);
            break;
    }
}

}  // namespace Game::Services
