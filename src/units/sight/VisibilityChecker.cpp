#include "units/sight/VisibilityChecker.h"

#include "frame/GameConstants.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace Game {

bool VisibilityChecker::PointIsPhysicVisible(Physics& physics, LayerMask sceneryMask, Vec3 viewPoint,
                                             Vec3 targetPoint) {
    return !physics.CastLine(viewPoint, targetPoint, sceneryMask);
}

bool VisibilityChecker::PointIsNavMeshVisible(Navigation& navigation, Vec3 viewPoint, Vec3 targetPoint) {
    return !navigation.CastRay(viewPoint, targetPoint, GameConstants::WALKABLE_AREAS);
}

}  // namespace Game
