#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets assets name the components of the meta-game's screens.
void AddMetaTypes(::Platform::TypeTable& types);

}  // namespace Game
