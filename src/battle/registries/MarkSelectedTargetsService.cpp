/*
 * Keeps a list that ties each marker to the target it sits on and the unit that selected it, and
 * takes markers from a pool and gives them back. The service removes entries by selector, by
 * target or when an enemy is destroyed, all through Despawn. The player rule at the end turns the
 * hero's target events into those calls.
 */
#include "battle/registries/MarkSelectedTargetsService.h"

#include <algorithm>

#include "frame/registries/AssetReferenceRegistry.h"
#include "platform/core/Log.h"

namespace Game::Services {

using ::Game::Battle::Weapons::ITargetSelectionMarker;

MarkSelectedTargetsService::MarkSelectedTargetsService(BattleMessenger& battleMessenger,
                                                       const Settings::AssetReferenceRegistry& referenceRegistry,
                                                       TargetMarkerPoolCollection& markerPools) {
    // With no asset for the marker the service stays usable but idle: _markersPool remains null,
    // nothing is subscribed, and SpawnMarker returns early.
    const auto* entry = Settings::AssetReferenceRegistry::Find(referenceRegistry.Markers, MarkerId);
    if (!entry || !entry->AssetReference) {
        Log::Info("cant find asset ref for {} in MarkTargetsService", MarkerId);
        return;
    }
    _markersPool = &markerPools.GetPool(entry->AssetReference.Address, nullptr, 1);
    _disposable += battleMessenger.Subscribe<EnemyDestroyedEvent>(this, &MarkSelectedTargetsService::OnEnemyDestroyed);
}

MarkSelectedTargetsService::~MarkSelectedTargetsService() = default;

void MarkSelectedTargetsService::SpawnMarker(IDamageable& target, IBattleUnit& selector, Attitude selectorAttitude) {
    // Without a pool, or before its template has loaded, there is no marker to show, and the old one stays.
    ITargetSelectionMarker* marker = _markersPool ? _markersPool->GetObject() : nullptr;
    if (!marker) return;
    // Clearing the target first keeps the list to one entry a target, whoever selected it before.
    DespawnMarkerByTarget(&target);
    _markersList.push_back({marker, &selector, &target});
    marker->Init(&target, DefaultMarkerRadius, selectorAttitude);
}

void MarkSelectedTargetsService::DespawnMarkersBySelector(const IBattleUnit* selector) {
    Despawn([selector](const MarkerEntry& entry) { return entry.Selector == selector; });
}

void MarkSelectedTargetsService::DespawnMarkerByTarget(const IDamageable* target) {
    Despawn([target](const MarkerEntry& entry) { return entry.Target == target; });
}

// Works in two steps: the matching entries leave the list first, and then their markers go back to
// the pool. If returning a marker leads to another call on this service, the list is already
// complete and is not being walked. The handles are copied because the entries are gone by then,
// and one that has lost its marker is skipped.
template <class Matches>
void MarkSelectedTargetsService::Despawn(Matches matches) {
    std::vector<Handle<ITargetSelectionMarker>> leaving;
    std::erase_if(_markersList, [&](const MarkerEntry& entry) {
        if (!matches(entry)) return false;
        leaving.push_back(entry.Marker);
        return true;
    });
    for (const Handle<ITargetSelectionMarker>& marker : leaving) {
        if (marker) marker->ReturnToPool();
    }
}

void MarkSelectedTargetsService::OnEnemyDestroyed(const EnemyDestroyedEvent& event) {
    if (event.Enemy) DespawnMarkerByTarget(event.Enemy);
}

}  // namespace Game::Services

namespace Game::Services::BattleRules {

MarkSelectedEnemyTargetPlayerRule::MarkSelectedEnemyTargetPlayerRule(
    UnitMessenger& unitMessenger, const Property<Handle<IBattleUnit>>& selfUnit,
    MarkSelectedTargetsService* markSelectedTargetsService)
    : _markSelectedTargetsService(markSelectedTargetsService) {
    if (!_markSelectedTargetsService) return;
    // The rule keeps its own copy of the unit handle, since the handlers and the destructor need
    // the hero and the property itself is not stored.
    _subscriptions += selfUnit.Subscribe([this](const Handle<IBattleUnit>& unit) { _selfUnit = unit; });
    _subscriptions += unitMessenger.Subscribe<BattleUnit::TargetSelectedEvent>(
        this, &MarkSelectedEnemyTargetPlayerRule::OnPlayerTargetFound);
    _subscriptions += unitMessenger.Subscribe<BattleUnit::TargetLostEvent>(
        this, &MarkSelectedEnemyTargetPlayerRule::OnPlayerTargetLost);
}

MarkSelectedEnemyTargetPlayerRule::~MarkSelectedEnemyTargetPlayerRule() {
    if (_markSelectedTargetsService && _selfUnit)
        _markSelectedTargetsService->DespawnMarkersBySelector(_selfUnit.Get());
}

// Two removals take place when the hero moves from target A to B: the call by selector clears A,
// and SpawnMarker clears a marker that another unit had on B. A's marker goes even if no new one
// can be had for B.
void MarkSelectedEnemyTargetPlayerRule::OnPlayerTargetFound(const BattleUnit::TargetSelectedEvent& event) {
    IBattleUnit* self = _selfUnit.Get();
    if (!self || !event.Target || !_markSelectedTargetsService) return;
    _markSelectedTargetsService->DespawnMarkersBySelector(self);
    _markSelectedTargetsService->SpawnMarker(*event.Target, *self, Attitude::PlayerHero);
}

// The event's target is not needed, as OnPlayerTargetFound leaves the hero with at most one
// marker.
void MarkSelectedEnemyTargetPlayerRule::OnPlayerTargetLost() {
    IBattleUnit* self = _selfUnit.Get();
    if (self && _markSelectedTargetsService) _markSelectedTargetsService->DespawnMarkersBySelector(self);
}

}  // namespace Game::Services::BattleRules
