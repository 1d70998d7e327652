#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets assets name the weapons' scene components: their views and shots.
void AddWeaponTypes(::Platform::TypeTable& types);

}  // namespace Game
