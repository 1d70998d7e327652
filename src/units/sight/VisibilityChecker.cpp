/*
 * Answers both questions with a single cast from the view point to the target, through physics or
 * over the navigation mesh, and reports the target visible when the cast returns no hit.
 */
#include "units/sight/VisibilityChecker.h"

#include "frame/GameConstants.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"

namespace Game {

bool VisibilityChecker::PointIsPhysicVisible(Vec3 viewPoint, Vec3 targetPoint) const {
    return !_physics.CastLine(viewPoint, targetPoint, _defaultLayers).has_value();
}

bool VisibilityChecker::PointIsNavMeshVisible(Vec3 viewPoint, Vec3 targetPoint) const {
    return !_navigation.CastRay(viewPoint, targetPoint, GameConstants::WALKABLE_AREAS).has_value();
}

}  // namespace Game
