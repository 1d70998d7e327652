#pragma once

#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"
#include "records/Namespaces.h"

namespace Platform {
class Navigation;
class Physics;
}  // namespace Platform

namespace Game {

/// Lines of sight: through the world's solid things, and over the walkable ground. Units and their decisions share
/// it; the default layers are the scenery's (`GameConstants::DefaultLayerMask`).
class VisibilityChecker {
public:
    VisibilityChecker(Physics& physics, Navigation& navigation, LayerMask defaultLayers)
        : _physics(physics), _navigation(navigation), _defaultLayers(defaultLayers) {}

    /// Nothing on the default layers lies between.
    bool PointIsPhysicVisible(Vec3 viewPoint, Vec3 targetPoint) const;
    /// A walk over the walkable areas from the one toward the other meets no edge of the ground.
    bool PointIsNavMeshVisible(Vec3 viewPoint, Vec3 targetPoint) const;

private:
    Physics& _physics;
    Navigation& _navigation;
    LayerMask _defaultLayers;
};

}  // namespace Game
