/*
 * Registers the battle's component types with the type table. Types with a simple declaration are
 * added here directly, while traps, camera, hero, pickups and shadow each bring a function of
 * their own that adds theirs.
 */
#include "battle/BattleTypes.h"

#include "battle/abilities/AirStrike.h"
#include "battle/abilities/Shadow.h"
#include "battle/camera/BattleCamera.h"
#include "battle/hero/HeroUnit.h"
#include "battle/pickups/Pickups.h"
#include "battle/traps/SpitSwamp.h"
#include "battle/traps/Traps.h"
#include "battle/triggers/Triggers.h"
#include "battle/zones/ZoneController.h"
#include "battle/zones/ZoneGateController.h"
#include "platform/assets/TypeTable.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Object.h"

namespace Game::Battle {

void AddBattleTypes(TypeTable& types) {
    types.Add<Zones::ZoneTrigger>();
    types.Add<Zones::FinishLevelTrigger>();
    types.Add<Zones::PlayerActionTrigger>();
    types.Add<Zones::AdsHealTrigger>();
    types.Add<Zones::ZoneController>();
    types.Add<Zones::ZoneGateController>();
    types.Add<ViewComponents::VfxLogic::AirStrikeCannonVfx>();
    LevelObjects::AddTrapTypes(types);
    // The swamp and the spider bomb addition are registered by one call, though the second belongs
    // to the weapons' namespace.
    types.Add<LevelObjects::SpitSwamp, ::Game::Weapons::SpiderBombWeaponAddition>();
    AddBattleCameraTypes(types);
    AddHeroTypes(types);
    AddPickupTypes(types);
    HeroAbilities::Shadow::AddShadowTypes(types);
}

}  // namespace Game::Battle
