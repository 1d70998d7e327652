/*
 * Registers the weapons' component classes with the type table it is given, naming them as
 * template arguments, so a class must have its header included above and appear in one of these
 * lists.
 */
#include "weapons/WeaponTypes.h"

#include "platform/assets/TypeTable.h"
#include "weapons/projectiles/ParametrisedProjectile.h"
#include "weapons/projectiles/Projectiles.h"
#include "weapons/projectiles/SawBladeProjectile.h"
#include "weapons/strikes/TargetSelectionMarker.h"
#include "weapons/views/EarthQuakeWeaponView.h"
#include "weapons/views/FlameWeaponView.h"
#include "weapons/views/JuggernautWeaponView.h"
#include "weapons/views/LogWeaponView.h"
#include "weapons/views/MeleeWeaponView.h"
#include "weapons/views/RamWeaponView.h"
#include "weapons/views/RangedWeaponView.h"
#include "weapons/views/WeaponAdditions.h"

namespace Game {

void AddWeaponTypes(TypeTable& types) {
    types.Add<StraightLineProjectile, BallisticProjectile, WeaponViewInstaller, RangedWeaponView, MeleeWeaponView,
              LogWeaponView>();
    types.Add<SimpleSplashStrike, MeteorStrike, SplashStrikeHitMarker, LandMineTimeoutHitMarker, SawBladeProjectile,
              SawLauncherWeaponAddition, StoneWeaponAddition, TargetSelectionMarker>();
    types.Add<ParametrisedProjectile, WhirligigProjectileTransformEffector, FlameWeaponView>();
    types.Add<EarthQuakeWeaponView, PeriodicDamageArea>();
    types.Add<Ram::RamWeaponView, Juggernaut::JuggernautWeaponView, Juggernaut::DamagingTrail>();
}

}  // namespace Game
