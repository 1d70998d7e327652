#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Game {

/// The player's move input: components in [-1, 1], length at most 1. The hero's movement reads it every physics step.
class IMoveJoystick : public virtual Tracked {
public:
    virtual const Property<Vec2>& MoveVector() const = 0;
};

}  // namespace Game
