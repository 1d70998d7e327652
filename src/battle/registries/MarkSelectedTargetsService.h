#pragma once

#include <vector>

#include "frame/messages/BattleMessages.h"
#include "frame/pools/ComponentPool.h"
#include "units/contracts/UnitContracts.h"
#include "units/contracts/UnitEvents.h"
#include "weapons/strikes/TargetSelectionMarker.h"

namespace Game::Settings {
struct AssetReferenceRegistry;
}

namespace Game::Services {

using TargetMarkerPoolCollection =
    ::Skaltools::Pools::AddressPoolCollection<::Game::Battle::Weapons::ITargetSelectionMarker>;

/// The rings under the enemies that the hero or an ally has picked as its target: one marker a target, in the colour
/// of whoever picked it last.
class MarkSelectedTargetsService : public Tracked {
public:
    static constexpr const char* MarkerId = "target_marker";
    static constexpr float DefaultMarkerRadius = 3;

    MarkSelectedTargetsService(BattleMessenger& battleMessenger,
                               const Settings::AssetReferenceRegistry& referenceRegistry,
                               TargetMarkerPoolCollection& markerPools);
    MarkSelectedTargetsService(const MarkSelectedTargetsService&) = delete;
    ~MarkSelectedTargetsService() override;

    /// Moves the target's marker to this selector. Nothing is shown while there is no marker to take.
    void SpawnMarker(IDamageable& target, IBattleUnit& selector, Attitude selectorAttitude);
    void DespawnMarkersBySelector(const IBattleUnit* selector);
    void DespawnMarkerByTarget(const IDamageable* target);
    int MarkerCount() const { return static_cast<int>(_markersList.size()); }

private:
    struct MarkerEntry {
        Handle<::Game::Battle::Weapons::ITargetSelectionMarker> Marker;
        const IBattleUnit* Selector;
        const IDamageable* Target;
    };

    template <class Matches>
    void Despawn(Matches matches);
    void OnEnemyDestroyed(const EnemyDestroyedEvent& event);

    std::vector<MarkerEntry> _markersList;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::ITargetSelectionMarker>* _markersPool = nullptr;
    Subscriptions _disposable;
};

}  // namespace Game::Services

namespace Game::Services::BattleRules {

/// Marks the hero's target: a new pick moves the marker, a lost target takes it away.
class MarkSelectedEnemyTargetPlayerRule {
public:
    /// A hero outside a battle scene has no markers and marks nothing.
    MarkSelectedEnemyTargetPlayerRule(UnitMessenger& unitMessenger, const Property<Handle<IBattleUnit>>& selfUnit,
                                      MarkSelectedTargetsService* markSelectedTargetsService);
    MarkSelectedEnemyTargetPlayerRule(const MarkSelectedEnemyTargetPlayerRule&) = delete;
    ~MarkSelectedEnemyTargetPlayerRule();

private:
    void OnPlayerTargetFound(const BattleUnit::TargetSelectedEvent& event);
    void OnPlayerTargetLost();

    Handle<MarkSelectedTargetsService> _markSelectedTargetsService;
    Handle<IBattleUnit> _selfUnit;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::BattleRules
