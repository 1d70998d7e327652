/*
 * Fills a unit's numbers either once from a config or again with each non-empty enemy settings
 * value, through a subscription that writes into the same reactive values.
 */
#include "units/health/UnitParameters.h"

namespace Game::BattleUnit {

UnitParameters::UnitParameters(const Config::PlayerAllyConfig& config)
    : _maxHealth(config.HpBase),
      _health(config.HpBase),
      _speed(config.Speed),
      _angularSpeedShoot(config.AngularSpeed),
      _angularSpeedMove(config.AngularSpeedMove) {}

UnitParameters::UnitParameters(const Property<std::shared_ptr<const Settings::EnemySettings>>& enemySettings) {
    _settings = enemySettings.Subscribe([this](const std::shared_ptr<const Settings::EnemySettings>& settings) {
        if (!settings) return;
        // The maximum is written before health, so health's subscribers already find the new
        // maximum.
        _maxHealth.Set(settings->Health());
        _health.Set(settings->Health());
        _speed.Set(settings->Speed());
        _angularSpeedShoot.Set(settings->AngularSpeed());
        _angularSpeedMove.Set(settings->AngularSpeed());
    });
}

}  // namespace Game::BattleUnit
