#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "records/Namespaces.h"

namespace Platform {
class Navigation;
class Physics;
}  // namespace Platform

namespace Game {

/// Whether one point sees another: over the scenery, or along the ground that units walk on.
class VisibilityChecker {
public:
    /// Nothing on these layers (the scenery's: `GameConstants::DefaultLayerMask`) lies between the two points.
    static bool PointIsPhysicVisible(Physics& physics, LayerMask sceneryMask, Vec3 viewPoint, Vec3 targetPoint);
    /// A walk straight from one point to the other over the walkable areas meets no edge of the ground.
    static bool PointIsNavMeshVisible(Navigation& navigation, Vec3 viewPoint, Vec3 targetPoint);
};

}  // namespace Game
