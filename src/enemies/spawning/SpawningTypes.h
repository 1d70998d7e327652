#pragma once

namespace Platform {
class TypeTable;
}

namespace Game::EnemySpawn {

/// Lets levels and enemy templates name the spawn triggers, spawners and spawn points.
void AddSpawningTypes(Platform::TypeTable& types);

}  // namespace Game::EnemySpawn
