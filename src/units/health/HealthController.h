#pragma once

#include "records/Damage.h"
#include "units/health/UnitParameters.h"

namespace Game {

/// Takes hits and heals on a unit's health. Subscribers of health and of life run inside the write: a hit may end
/// the unit, and with it whatever dealt the hit, before `TakeDamage` returns.
class HealthController {
public:
    explicit HealthController(BattleUnit::UnitParameters& unitParameters);
    HealthController(const HealthController&) = delete;

    const Property<int>& Health() const { return _health; }
    const Property<int>& MaxHealth() const { return _maxHealth; }
    /// True while health is above 0; tells only of changes.
    const Property<bool>& IsAlive() const { return _isAlive; }

    /// Applies one hit and writes the points it took back into it: 0 for an immune or dead unit, else the whole
    /// computed amount, also beyond the health that was left.
    void TakeDamage(DamageInfo& damageInfo);

    /// Heals also a dead unit, which then lives again; every heal writes health.
    void Heal(int healValueAbsolute);
    void Heal();
    void Heal(float healValueNormalized);

private:
    BattleUnit::UnitParameters& _unitParameters;
    IntReactiveValue& _health;
    IntReactiveValue& _maxHealth;
    ComputedProperty<bool> _isAlive;
};

}  // namespace Game
