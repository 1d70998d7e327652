/*
 * Registers the game's component types with the type table, one call per layer, and binds the
 * sound manager into the menu scene's scope. The two scene installers are registered last, as
 * components like the others.
 */
#include "app/SceneInstallers.h"

#include "app/BattleSceneInstaller.h"
#include "battle/BattleTypes.h"
#include "enemies/EnemyTypes.h"
#include "enemies/ai/AiTypes.h"
#include "enemies/spawning/SpawningTypes.h"
#include "frame/sound/SfxManager.h"
#include "frame/views/FrameViewTypes.h"
#include "meta/MetaTypes.h"
#include "platform/assets/TypeTable.h"
#include "ui/UiTypes.h"
#include "units/UnitTypes.h"
#include "weapons/WeaponTypes.h"

namespace Game::Installers {

void MetaSceneInstaller::InstallBindings(Scope& scope) {
    scope.Add<SfxManager>();
}

void AddGameTypes(TypeTable& types) {
    // Layer by layer, from the bottom.
    AddFrameViewTypes(types);
    AddMetaTypes(types);
    AddUnitTypes(types);
    AddWeaponTypes(types);
    Battle::AddBattleTypes(types);
    Enemies::AddEnemyTypes(types);
    AiResearch::AddAiTypes(types);
    EnemySpawn::AddSpawningTypes(types);
    AddUiTypes(types);
    // An installer is itself a component, so a scene names it through this table too.
    types.Add<MetaSceneInstaller, BattleSceneInstaller>();
}

}  // namespace Game::Installers
