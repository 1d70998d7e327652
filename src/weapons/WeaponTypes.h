#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets assets name the weapons' scene components: their views, shots, strikes and markers.
void AddWeaponTypes(::Platform::TypeTable& types);

}  // namespace Game
