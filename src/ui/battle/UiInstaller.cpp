/*
 * Adds the touch raycaster in every case, but the two health bar factories, told apart by id, and
 * their manager only when the root and both templates are set.
 */
#include "ui/battle/UiInstaller.h"

#include "frame/touch/TouchUI2DRaycaster.h"
#include "ui/battle/HealthBars.h"

namespace Game {

void UiInstaller::InstallBindings(Scope& scope) {
    scope.Add<TouchUI2DRaycaster>().Eager();
    if (!_healthBarRoot || !_enemyBarTemplate || !_heroBarTemplate) return;
    scope.Add<HealthBarFactory>(_enemyBarTemplate, *_healthBarRoot).WithId("enemy");
    scope.Add<HealthBarFactory>(_heroBarTemplate, *_healthBarRoot).WithId("hero");
    scope.Add<HealthBarManager>().Eager();
}

}  // namespace Game
