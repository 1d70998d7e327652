#pragma once

#include "frame/reactive/ReactiveValues.h"
#include "records/EnemySettings.h"
#include "records/HeroRecords.h"

namespace Game::BattleUnit {

/// A unit's numbers as its readers see them. Every value tells of every assignment.
class IUnitParametersRead {
public:
    virtual ~IUnitParametersRead() = default;
    virtual const Property<int>& MaxHealth() const = 0;
    virtual const Property<int>& Health() const = 0;
    /// Units a second.
    virtual const Property<float>& Speed() const = 0;
    /// Degrees a second while aiming, and while walking.
    virtual const Property<float>& AngularSpeedShoot() const = 0;
    virtual const Property<float>& AngularSpeedMove() const = 0;
    /// The fraction of each hit that is not taken, meaningful from 0 to 1.
    virtual const Property<float>& DamageReduction() const = 0;
    virtual const Property<bool>& UnableToDamage() const = 0;
};

/// One unit's numbers. After construction only its health controller writes health, and only effects write speed,
/// damage reduction and invulnerability.
class UnitParameters final : public IUnitParametersRead {
public:
    /// The hero's or a shadow ally's.
    explicit UnitParameters(const Config::PlayerAllyConfig& config);
    /// An enemy's: every spawn's settings make it whole again; empty settings change nothing.
    explicit UnitParameters(const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettings);
    UnitParameters(const UnitParameters&) = delete;

    const Property<int>& MaxHealth() const override { return _maxHealth; }
    const Property<int>& Health() const override { return _health; }
    const Property<float>& Speed() const override { return _speed; }
    const Property<float>& AngularSpeedShoot() const override { return _angularSpeedShoot; }
    const Property<float>& AngularSpeedMove() const override { return _angularSpeedMove; }
    const Property<float>& DamageReduction() const override { return _damageReduction; }
    const Property<bool>& UnableToDamage() const override { return _unableToReceiveDamage; }

    IntReactiveValue& MaxHealth() { return _maxHealth; }
    IntReactiveValue& Health() { return _health; }
    FloatReactiveValue& Speed() { return _speed; }
    FloatReactiveValue& AngularSpeedShoot() { return _angularSpeedShoot; }
    FloatReactiveValue& AngularSpeedMove() { return _angularSpeedMove; }
    FloatReactiveValue& DamageReduction() { return _damageReduction; }
    BoolReactiveValue& UnableToReceiveDamage() { return _unableToReceiveDamage; }

private:
    IntReactiveValue _maxHealth;
    IntReactiveValue _health;
    FloatReactiveValue _speed;
    FloatReactiveValue _angularSpeedShoot;
    FloatReactiveValue _angularSpeedMove;
    BoolReactiveValue _unableToReceiveDamage;
    FloatReactiveValue _damageReduction;
    Subscription _settings;
};

}  // namespace Game::BattleUnit
