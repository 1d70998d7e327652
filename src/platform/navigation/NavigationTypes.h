#pragma once

#include "platform/core/Fields.h"
#include "platform/core/LayerMask.h"
#include "platform/core/Math.h"

namespace Platform {

/// What kind of ground a part of the navigation mesh is.
enum class NavigationArea { Walkable, NotWalkable, OnlyFly };
ENUM_NAMES(NavigationArea, Walkable, NotWalkable, OnlyFly);

/// A set of areas, one bit each.
using AreaSet = int;
constexpr AreaSet AllAreas = -1;
constexpr AreaSet AreaBit(NavigationArea area) {
    return 1 << static_cast<int>(area);
}

/// A point on an edge of the navigation mesh.
struct NavigationHit {
    Vec3 Position{};
    /// From where the query started.
    float Distance = 0;
};

/// How near a path gets to its goal.
enum class PathStatus { None, Partial, Complete };

/// What a mesh is baked from, for which walker and how finely: the asset `settings/Navigation`.
struct BakeSettings {
    LayerMask Floors;
    LayerMask Walls;
    /// The mesh keeps this far from walls and rims.
    float AgentRadius = 0.4f;
    float AgentHeight = 2;
    float StepHeight = 0.3f;
    float MaxSlopeDegrees = 45;
    float CellSize = 0.2f;
    FIELDS(BakeSettings, (), Floors, Walls, AgentRadius, AgentHeight, StepHeight, MaxSlopeDegrees, CellSize);
};

}  // namespace Platform
