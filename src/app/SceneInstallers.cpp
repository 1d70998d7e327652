#include "app/SceneInstallers.h"

#include "battle/BattleTypes.h"
#include "battle/camera/BattleCamera.h"
#include "frame/sound/SfxManager.h"
#include "frame/views/FrameViewTypes.h"
#include "meta/MetaTypes.h"
#include "platform/assets/TypeTable.h"
#include "ui/UiTypes.h"
#include "ui/battle/MoveJoystick.h"

namespace Game::Installers {

void MetaSceneInstaller::InstallBindings(Scope& scope) {
    scope.Add<SfxManager>();
}

void AddGameTypes(TypeTable& types) {
    AddFrameViewTypes(types);
    Battle::AddBattleTypes(types);
    AddMetaTypes(types);
    AddUiTypes(types);
    AddBattleCameraTypes(types);
    AddBattleUiTypes(types);
    types.Add<MetaSceneInstaller>();
}

}  // namespace Game::Installers
