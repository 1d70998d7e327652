#pragma once

#include <string>
#include <vector>

#include "records/EnemyRecords.h"
#include "records/SpawnRecords.h"

namespace Game::Settings {

/// Everything one spawned enemy is tuned by, and where in the spawning chain it came from.
class EnemySettings {
public:
    EnemySettings() = default;

    /// `special` may be null. It is not copied: it belongs to the configuration.
    EnemySettings(CommonEnemySettings common, SpawnEnemyConfig enemy, EnemySpawnDataInjected spawn,
                  const Config::SpecialEnemySettings* special)
        : _common(std::move(common)), _enemy(std::move(enemy)), _spawn(std::move(spawn)), _special(special) {}

    const std::string& SpawnRequestId() const { return _spawn.SpawnRequestId; }
    const std::string& TriggerSpawnedId() const { return _spawn.TriggerSpawnedId; }
    const std::string& SpawnerId() const { return _spawn.SpawnerId; }
    const std::string& WaveSpawnInfoId() const { return _spawn.WaveSpawnInfoId; }
    const std::string& WaveEnemyConfigId() const { return _spawn.WaveEnemyConfigId; }
    const std::string& EnemyConfigId() const { return _common.Id; }

    int Health() const { return _common.Health; }
    float Speed() const { return _common.Speed; }
    float AngularSpeed() const { return _common.AngularSpeed; }
    float PatrolAreaRadius() const { return _common.PatrolAreaRadius; }
    float PatrolPointDelay() const { return _common.PatrolPointDelay; }
    float SightDistance() const { return _common.SightDistance; }
    bool IsFlying() const { return _common.IsFlying; }
    float IdleDelay() const { return 2; }

    const std::vector<std::string>& WeaponIds() const { return _enemy.WeaponIds; }
    const std::string& DropId() const { return _enemy.DropInfoConfigId; }

    const Config::SpecialEnemySettings* SpecialEnemySettings() const { return _special; }

    /// The special settings if they are a `T`, else null.
    template <class T>
    const T* GetSpecialEnemySettings() const {
        return dynamic_cast<const T*>(_special);
    }

private:
    CommonEnemySettings _common;
    SpawnEnemyConfig _enemy;
    EnemySpawnDataInjected _spawn;
    const Config::SpecialEnemySettings* _special = nullptr;
};

}  // namespace Game::Settings
