#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets unit templates and their animation controllers name the components that every unit shares.
void AddUnitTypes(Platform::TypeTable& types);

}  // namespace Game
