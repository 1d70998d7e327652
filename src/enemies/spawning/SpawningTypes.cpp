/*
 * Adds the spawning types to the given table in one call; a new type needs its header and a place
 * in this list.
 */
#include "enemies/spawning/SpawningTypes.h"

#include "enemies/spawning/ConditionStarterMono.h"
#include "enemies/spawning/EnemySpawnTrigger.h"
#include "enemies/spawning/EnemySpawner.h"
#include "platform/assets/TypeTable.h"

namespace Game::EnemySpawn {

void AddSpawningTypes(TypeTable& types) {
    types.Add<EnemySpawnTrigger, EnemySpawner, SpawnPointDisplay, ConditionStarterMono>();
}

}  // namespace Game::EnemySpawn
