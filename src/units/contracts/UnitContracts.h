#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "frame/effects/Placeable.h"
#include "platform/reactive/Property.h"
#include "records/Damage.h"
#include "records/Enums.h"

// What the rest of the battle may ask of a fighter: the hero, a shadow ally or an enemy. Weapons, projectiles, traps,
// pickups, effects and the AI reach a unit only through these.

namespace Game::Weapons {
class IUnitWeaponModel;
}
namespace Game::BattleUnit {
class IUnitParametersRead;
}
namespace Game::BattleUnit::Effects {
class UnitEffectBase;
}

namespace Game {

class IBattleUnit;

/// Something that health can be taken from.
class IDamageable : public IPositioned {
public:
    virtual const Property<int>& MaxHealth() const = 0;
    virtual const Property<int>& Health() const = 0;
    virtual const Property<bool>& IsAlive() const = 0;
    /// Where attackers aim.
    virtual Vec3 AttackPosition() const = 0;
    /// One hit. The attacker may be absent (periodic damage has none); no impulse means no push.
    virtual void TakeDamage(DamageInfo damageInfo, Vec3 hitPosition, IBattleUnit* attacker,
                            std::optional<Vec3> impulse = std::nullopt) = 0;
};

/// Takes timed effects (BattleUnit/Effects).
class IEffectTarget : public virtual Tracked {
public:
    /// False when the effect is refused; it is then dropped and changed nothing.
    virtual bool AddEffect(std::unique_ptr<BattleUnit::Effects::UnitEffectBase> effect) = 0;
    virtual void CancelEffect(std::string_view effectId) = 0;
    virtual bool HasEffect(std::string_view effectId) const = 0;
};

class ITargetable : public virtual Tracked {
public:
    virtual bool CanBeTarget() const = 0;
    virtual void SetCanBeTarget(bool canBeTarget) = 0;
};

class IVisible : public virtual Tracked {
public:
    virtual void ShowRequest() = 0;
    virtual void HideRequest() = 0;
    virtual bool IsShown() const = 0;
};

/// A fighter of the battle.
class IBattleUnit : public IDamageable,
                    public IForwardDirection,
                    public IEffectTarget,
                    public ITargetable,
                    public IVisible {
public:
    /// Made anew with the unit object: once for the hero and each shadow ally, at every spawn of an enemy.
    virtual const std::string& Uid() const = 0;
    virtual Game::Attitude Attitude() const = 0;
    /// Empty while the unit has no weapon.
    virtual const Property<Handle<IUnitWeaponModel>>& CurrentWeapon() const = 0;
    /// True while the unit's animation is idle.
    virtual const Property<bool>& IsActionFree() const = 0;
    virtual const BattleUnit::IUnitParametersRead& UnitParameters() const = 0;
};

/// What the hero's own controls and pickups ask of it.
class IActionableBattleUnit : public virtual Tracked {
public:
    virtual void ReloadWeapon() = 0;
    /// To full health.
    virtual void Heal() = 0;
    /// By a fraction of the maximum health.
    virtual void Heal(float normalizedValue) = 0;
};

class IPlayerHero : public IBattleUnit, public IActionableBattleUnit {
public:
    using IActionableBattleUnit::Heal;
    /// A knock-back hit that stuns.
    virtual void Push(Vec3 force, DamageInfo damageInfo, float stunTime, float newStunProtectTime,
                      IBattleUnit* attacker) = 0;
};

/// What the hero's colliders lead to: a ram or a level object tells the hero from other units by it.
class IPlayerHeroPart : public virtual Tracked {
public:
    virtual IPlayerHero* Owner() const = 0;
};

class IPowerUpTarget : public virtual Tracked {
public:
    /// False when the power-up is refused; `onFinish` then never runs.
    virtual bool ApplyPowerUp(PowerUpType type, std::string_view powerUpId, std::function<void()> onFinish) = 0;
};

}  // namespace Game

namespace Game::EnemySpawn {

/// An enemy's place in the level's spawn configuration; kills are counted by these.
class ISpawned : public virtual Tracked {
public:
    virtual const std::string& SpawnRequestId() const = 0;
    virtual const std::string& SpawnTriggerId() const = 0;
    virtual const std::string& SpawnerId() const = 0;
    virtual const std::string& WaveSpawnInfoId() const = 0;
};

}  // namespace Game::EnemySpawn

namespace Game::Enemies {

/// How battle services, conditions, weapons, drops and displays know an enemy.
class IEnemy : public IBattleUnit, public EnemySpawn::ISpawned {};

}  // namespace Game::Enemies
