#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets assets name the interface's views, buttons and view animations.
void AddUiTypes(::Platform::TypeTable& types);

}  // namespace Game
