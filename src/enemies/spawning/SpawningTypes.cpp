#include "enemies/spawning/SpawningTypes.h"

#include "enemies/spawning/EnemySpawnTrigger.h"
#include "platform/assets/TypeTable.h"

namespace Game::EnemySpawn {

void AddSpawningTypes(TypeTable& types) {
    types.Add<EnemySpawnTrigger>();
}

}  // namespace Game::EnemySpawn
