#include "weapons/WeaponTypes.h"

#include "platform/assets/TypeTable.h"
#include "weapons/projectiles/Projectiles.h"

namespace Game {

void AddWeaponTypes(TypeTable& types) {
    types.Add<StraightLineProjectile, BallisticProjectile>();
}

}  // namespace Game
