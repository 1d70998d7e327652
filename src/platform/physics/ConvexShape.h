#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace Platform {

/// The one kind of shape there is: everything within `Radius` of the convex hull of `Points`. A sphere is one point,
/// a capsule two, a box eight.
struct ConvexShape {
    std::vector<Vec3> Points;
    float Radius = 0;
};

/// The faces of the points' convex hull: three corners each, wound so that their normals point outwards.
std::vector<Vec3> HullTriangles(const std::vector<Vec3>& points);

}  // namespace Platform
