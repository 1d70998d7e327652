#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "units/sight/VisibilityChecker.h"

namespace Game::AiResearch {

/// What an enemy's sensors look through: the world's solid scenery and its walkable ground.
struct SightLines {
    Physics& World;
    Navigation& Ground;
    LayerMask Scenery;

    bool PointIsPhysicVisible(Vec3 viewPoint, Vec3 targetPoint) const {
        return VisibilityChecker::PointIsPhysicVisible(World, Scenery, viewPoint, targetPoint);
    }
    bool PointIsNavMeshVisible(Vec3 viewPoint, Vec3 targetPoint) const {
        return VisibilityChecker::PointIsNavMeshVisible(Ground, viewPoint, targetPoint);
    }
};

}  // namespace Game::AiResearch
