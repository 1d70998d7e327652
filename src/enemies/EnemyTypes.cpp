/*
 * Hands the installer, pooled enemy, animation and pool-warming components to the caller's type
 * table in a single call.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/Enemy.h"
#include "enemies/EnemyInstaller.h"
#include "enemies/EnemyPool.h"
#include "platform/assets/TypeTable.h"

namespace Game::Enemies {

void AddEnemyTypes(TypeTable& types) {
    types.Add<Installers::EnemyInstaller, EnemyMono, EnemyPoolWorker, IdleAnimationCatcher,
              Installers::EnemyPoolWarmer>();
}

}  // namespace Game::Enemies
