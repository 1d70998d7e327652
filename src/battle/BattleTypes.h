#pragma once

namespace Platform {
class TypeTable;
}

namespace Game::Battle {

/// Lets the battle's scenes and templates name its components.
void AddBattleTypes(Platform::TypeTable& types);

}  // namespace Game::Battle
