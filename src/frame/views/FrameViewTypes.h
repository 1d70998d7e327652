#pragma once

namespace Platform {
class TypeTable;
}

namespace Game {

/// Lets assets name the frame's components and state behaviours of sound, effects, touch and animation.
void AddFrameViewTypes(::Platform::TypeTable& types);

}  // namespace Game
