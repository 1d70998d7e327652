/*
 * Turns hits and heals into writes of one unit's health, kept from falling below 0 by hits and
 * from rising above the maximum by heals. Life is computed from health, so it needs no write of
 * its own.
 */
#include "units/health/HealthController.h"

#include <algorithm>

namespace Game {

HealthController::HealthController(BattleUnit::UnitParameters& unitParameters)
    : _unitParameters(unitParameters),
      _health(unitParameters.Health()),
      _maxHealth(unitParameters.MaxHealth()),
      _isAlive([this] { return _health.Value() > 0; }, _health) {}

void HealthController::TakeDamage(DamageInfo& damageInfo) {
    // A refused hit does not write health, so its subscribers hear nothing.
    if (_unitParameters.UnableToReceiveDamage().Value() || _health.Value() == 0) {
        damageInfo.Damage = 0;
        return;
    }
    const float reduction = std::clamp(_unitParameters.DamageReduction().Value(), 0.0f, 1.0f);
    // The cast drops the fraction: 10 points at a reduction of 0.25 give 7.5, so 7 are taken.
    const int taken = static_cast<int>((1.0f - reduction) * static_cast<float>(damageInfo.Damage));
    // The amount goes back before health is written: whoever ends the unit in that write finds it there.
    damageInfo.Damage = taken;
    _health.Set(std::max(_health.Value() - taken, 0));
}

void HealthController::Heal(int healValueAbsolute) {
    _health.Set(std::min(_health.Value() + healValueAbsolute, _maxHealth.Value()));
}

void HealthController::Heal() {
    _health.Set(_maxHealth.Value());
}

void HealthController::Heal(float healValueNormalized) {
    Heal(static_cast<int>(static_cast<float>(_maxHealth.Value()) * healValueNormalized));
}

}  // namespace Game
