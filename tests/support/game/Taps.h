#pragma once

#include "platform/core/Math.h"
#include "support/platform/TestWorld.h"

namespace Platform {
class Object;
}

namespace Testing {

/// A finger down at the point of the screen, and up again a frame later.
void TapAt(TestWorld& world, Platform::Vec2 point);
/// The same on the centre of the object's rectangle; an error names what has none.
void TapOn(TestWorld& world, Platform::Object& target);

}  // namespace Testing
