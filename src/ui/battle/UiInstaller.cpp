#include "ui/battle/UiInstaller.h"

#include "frame/touch/TouchUI2DRaycaster.h"

namespace Game {

void UiInstaller::InstallBindings(Scope& scope) {
    scope.Add<TouchUI2DRaycaster>().Eager();
}

}  // namespace Game
