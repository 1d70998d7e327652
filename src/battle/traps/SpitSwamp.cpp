/*
 * Turns a landed spit into a slowing patch of ground that ends by itself. The weapon addition
 * hears of a projectile hit, takes a swamp from its pool and calls Show, which sets it on the
 * ground, grows its effect area and times its return. `_life` holds that timeline; despawning
 * drops it and clears the area, so the next use starts afresh.
 */
#include "battle/traps/SpitSwamp.h"

#include "battle/traps/Traps.h"
#include "frame/GameConstants.h"
#include "frame/pools/BattleObjectInjector.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Object.h"
#include "platform/tween/Changes.h"
#include "records/EnemyRecords.h"
#include "records/EnemySettings.h"

namespace Game::Battle::LevelObjects {

void SpitSwamp::Construct(Physics& physics, const ::Game::Common::GameConstants& constants) {
    _physics = &physics;
    _constants = &constants;
}

Vec3 SpitSwamp::GroundBelow(Vec3 position) const {
    // The ray starts 0.1 above the position, so a point lying right on the ground still meets it:
    // from y = 0 it runs from 0.1 down to -19.9. With no ground in reach the position is used as
    // it is.
    const auto hit = _physics->CastRay(position + Vec3(0, 0.1f, 0), -WorldUp, 20, _constants->GroundLayerMask());
    return hit ? hit->Point : position;
}

void SpitSwamp::Show(Vec3 position, float size, float lifeTime) {
    GetObject().SetPosition(GroundBelow(position));
    if (!_effectArea) {
        Log::Error("The spit swamp \"{}\" has no effect area", GetObject().Name());
        ReturnToPool();
        return;
    }
    Object& area = _effectArea->GetObject();
    // A reused swamp still has the width of its last life, so each showing starts from zero. It
    // grows to twice `size` because the scale spans the diameter: a radius of 3 ends at a scale of
    // 6.
    area.SetLocalScale(Vec3(0, Flatness, 0));
    // Tied to the swamp: a swamp destroyed with its scene takes its growth and its end along.
    _life = Tween()
                .At(0, ScaleTo(area, Vec3(2 * size, Flatness, 2 * size), GrowTime))
                .At(std::max(lifeTime, 0.f), Tween().Call([this] { ReturnToPool(); }))
                .Play(*this);
}

void SpitSwamp::OnSpawned() {
    PoolReadyComponent::OnSpawned();
    if (_effectArea) _effectArea->Activate();
}

void SpitSwamp::OnDespawned() {
    // Dropped first, so that the timed return cannot fire on a swamp that is already going back.
    _life = {};
    if (_effectArea) _effectArea->Clear();
    PoolReadyComponent::OnDespawned();
}

}  // namespace Game::Battle::LevelObjects

namespace Game::Weapons {

using ::Game::Battle::LevelObjects::SpitSwamp;

void SpiderBombWeaponAddition::Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                                         ::Game::Battle::LevelObjects::SpitSwampPools& swampPools,
                                         BattleObjectInjector& injector,
                                         const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter) {
    _swampPool = swampPools.GetPool(_swampTemplate.Address, nullptr, SwampPreWarmCount,
                                    [&injector](SpitSwamp& made) { injector.Inject(made.GetObject()); });
    Own(weaponViewMessenger.Subscribe<::Game::Battle::Weapons::ProjectileHitEvent>(
        this, &SpiderBombWeaponAddition::OnProjectileHit));
    Own(enemySettingsGetter.Subscribe([this](const std::shared_ptr<const Settings::EnemySettings>& settings) {
        // Kept beside the raw pointer taken from it below, to hold the record alive while that
        // pointer is in use.
        _settings = settings;
        _spiderBossSettings = settings ? settings->GetSpecialEnemySettings<Config::SpiderBossSettings>() : nullptr;
    }));
}

void SpiderBombWeaponAddition::OnProjectileHit(const ::Game::Battle::Weapons::ProjectileHitEvent& event) {
    // Without the boss's numbers a swamp would have no size and no end.
    if (!_swampPool || !_spiderBossSettings) return;
    if (SpitSwamp* swamp = _swampPool->GetObject()) {
        swamp->Show(event.Position, _spiderBossSettings->SwampRadius, _spiderBossSettings->SwampLifeTime);
    }
}

}  // namespace Game::Weapons
