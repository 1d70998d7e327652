#pragma once

#include <string>

#include "frame/pools/ComponentPool.h"
#include "frame/pools/PoolReady.h"
#include "platform/assets/Asset.h"
#include "platform/scene/Component.h"
#include "units/movers/UnitMovers.h"
#include "weapons/views/WeaponView.h"

namespace Game {
class BattleObjectInjector;
}
namespace Game::Common {
class GameConstants;
}
namespace Game::Config {
struct SpiderBossSettings;
}

namespace Game::Battle::LevelObjects {

class EffectArea;

/// A pool of venom that a spit leaves on the ground: its effect area grows to its size, slows the hero who wades in,
/// and the whole swamp goes back to its pool when its time is up.
class SpitSwamp final : public ::Skaltools::Pools::PoolReadyComponent {
public:
    static constexpr float GrowTime = 0.4f;
    /// How flat the area lies; its collider reaches above the ground by its own height times this.
    static constexpr float Flatness = 0.01f;

    void Construct(Physics& physics, const ::Game::Common::GameConstants& constants);
    /// On the ground below the position, `size` the radius it grows to, for `lifeTime` seconds of game time.
    void Show(Vec3 position, float size, float lifeTime);
    bool IsShown() const { return static_cast<bool>(_life); }
    EffectArea* Area() const { return _effectArea; }

    void OnSpawned() override;
    void OnDespawned() override;

    FIELDS(SpitSwamp, (PoolReadyComponent), _effectArea);

private:
    Vec3 GroundBelow(Vec3 position) const;

    EffectArea* _effectArea = nullptr;
    Physics* _physics = nullptr;
    const ::Game::Common::GameConstants* _constants = nullptr;
    Subscription _life;
};

/// The battle's spit swamps, one pool per template, kept with the other weapon effects.
using SpitSwampPools = ::Skaltools::Pools::TemplatePoolCollection<SpitSwamp>;

}  // namespace Game::Battle::LevelObjects

namespace Game::Weapons {

/// Leaves a swamp where each shot of its view lands, as wide and lasting as the spider boss's settings say.
class SpiderBombWeaponAddition final : public Component {
public:
    static constexpr int SwampPreWarmCount = 2;

    void Construct(::Game::Battle::Weapons::WeaponViewMessenger& weaponViewMessenger,
                   ::Game::Battle::LevelObjects::SpitSwampPools& swampPools, BattleObjectInjector& injector,
                   const ::Game::Enemies::EnemySettingsValue& enemySettingsGetter);

    FIELDS(SpiderBombWeaponAddition, (Component), _swampTemplate);

private:
    void OnProjectileHit(const ::Game::Battle::Weapons::ProjectileHitEvent& event);

    TemplateRef _swampTemplate;
    ::Skaltools::Pools::ComponentPool<::Game::Battle::LevelObjects::SpitSwamp>* _swampPool = nullptr;
    std::shared_ptr<const Settings::EnemySettings> _settings;
    const Config::SpiderBossSettings* _spiderBossSettings = nullptr;
};

}  // namespace Game::Weapons
