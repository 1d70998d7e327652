#pragma once

#include <vector>

#include "frame/pools/ComponentPool.h"
#include "frame/pools/PoolReady.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/assets/Asset.h"
#include "records/Damage.h"
#include "records/EnemyRecords.h"
#include "units/contracts/UnitContracts.h"
#include "units/movers/UnitMovers.h"
#include "weapons/views/RangedWeaponView.h"

namespace Game::Sound {
class SfxManager;
}
namespace Platform {
class Collider;
class Navigation;
}  // namespace Platform

namespace Game::Weapons::WormBoss {

/// A rupture in the ground: it opens over a quarter of a second, plays its effects, and burns whoever stands inside
/// it, at its period, for as long as they stay and it lasts, then goes back to its pool. Its growth and its life end
/// with it.
class PeriodicDamageArea final : public ::Skaltools::Pools::PoolReadyComponent {
public:
    static constexpr const char* RUPTURE_ID = "rupture";
    static constexpr float OpeningTime = 0.25f;

    void OnSpawned() override {}
    void OnDespawned() override;

    /// Opens it here, `radius` wide each way, for `existTime` seconds after it has opened.
    void Place(Vec3 position, DamageInfo damage, float damagePeriod, float existTime, float radius);

    /// Whoever it burns now.
    size_t TargetCount() const { return _targets.size(); }

    FIELDS(PeriodicDamageArea, (PoolReadyComponent));

private:
    void OnCreate() override;
    void OnEnter(Collider* other);
    void OnExit(Collider* other);

    DamageInfo _damage;
    float _damagePeriod = 1;
    Subscription _lifeTimer;
    std::vector<Handle<IEffectTarget>> _targets;
};

/// The rupture pools of the battle, one per template.
using RupturePools = ::Skaltools::Pools::TemplatePoolCollection<PeriodicDamageArea>;

/// The worm boss's earthquake. Each time the worm starts one, ruptures open one after another near it: a marker on
/// the ground shows where the next will open, and when its delay is up the rupture opens there and the next marker
/// shows. Quakes started close together run side by side; all end early when the worm dies or its spawn is over.
class EarthQuakeWeaponView final : public Component {
public:
    static constexpr int PoolSize = 5;
    static constexpr int PositionTries = 20;
    static constexpr float GroundSearchDistance = 0.5f;

    void Construct(UnitMessenger& unitMessenger, RupturePools& trailCollection,
                   const Property<Handle<IBattleUnit>>& ownerGetter,
                   const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter, MarkerPools& markerPoolCollection,
                   Navigation& navigation, RandomSource& random, ::Game::Sound::SfxManager* sfxManager);

    /// A point of walkable ground at most `radius` from `center` on the ground plane; `center` itself when none is
    /// found.
    Vec3 GetRupturePosition(Vec3 center, float radius);

    /// Whether ruptures are still to open.
    bool IsQuaking() const;

    FIELDS(EarthQuakeWeaponView, (Component), _periodicDamageAreaTemplate, _ruptureMarker, _ruptureSfx);

private:
    void OnGotEnemySettings(const std::shared_ptr<const Settings::EnemySettings>& settings);
    void OnSpecialActionEnabled();
    void EndQuakes() { _quakes.clear(); }
    Routine Ruptures();

    TemplateRef _periodicDamageAreaTemplate;
    TemplateRef _ruptureMarker;
    ::Game::Common::ToolsExtensions::AudioFxInfo _ruptureSfx;

    ::Skaltools::Pools::ComponentPool<PeriodicDamageArea>* _rupturePool = nullptr;
    const Config::WormBossSettings* _wormBossSettings = nullptr;
    Handle<IBattleUnit> _owner;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::Weapons::SplashStrikeHitMarker>* _markerPool = nullptr;
    Navigation* _navigation = nullptr;
    RandomSource* _random = nullptr;
    ::Game::Sound::SfxManager* _sfxManager = nullptr;
    std::vector<Subscription> _quakes;
    Subscriptions _subscriptions;
};

}  // namespace Game::Weapons::WormBoss
