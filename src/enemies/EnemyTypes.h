#pragma once

namespace Platform {
class TypeTable;
}

namespace Game::Enemies {

/// Lets assets name the enemies' components.
void AddEnemyTypes(Platform::TypeTable& types);

}  // namespace Game::Enemies
