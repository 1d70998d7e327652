/*
 * Hands the enemy AI's classes to a TypeTable in one call, grouped as components, modules and
 * state behaviours.
 */
#include "enemies/ai/AiTypes.h"

#include "enemies/ai/AiController.h"
#include "enemies/ai/AiGraph.h"
#include "enemies/ai/AiModules.h"
#include "enemies/ai/ShelterPoints.h"
#include "enemies/ai/StateBehaviours.h"
#include "platform/assets/TypeTable.h"

namespace Game::AiResearch {

void AddAiTypes(TypeTable& types) {
    using namespace AiModules;
    using namespace StateBehaviors;
    // A class missing from these lists stays unknown to the table unless it is added elsewhere, so
    // a new module or behaviour needs its entry here.
    types.Add<AiController, Enemies::ShelterPoints>();
    types.Add<AiBasicModule, AiPatrolModule, AiPainAndFearModule, AiWeaponModule, AiCantMoveModule,
              AiNavMeshAimingModule, AiPhysicAimingModule, AiSelfTargetModule, AiRamModule, AiBossModule,
              AiHybridBossModule, AiWormBossModule, AiHideModule, AiScoutModule>();
    types.Add<SimpleActionsBehaviour, StateActionsBehaviour, ChooseBossWeapon, UnitSpecialActionStartBehaviour,
              UnitSpecialActionStopBehaviour>();
}

}  // namespace Game::AiResearch
