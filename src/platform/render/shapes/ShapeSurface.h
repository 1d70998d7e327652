#pragma once

#include "platform/render/shapes/Shape.h"
#include "platform/render/shapes/Surface.h"

namespace Platform {

/// The geometry of a single figure in its own space. `seed` decides how it is roughened.
Surface SurfaceOf(const Shape& shape, const Shape::Style& style, std::uint32_t seed);

/// The stand-ins that cast the figure's shadow while it moves, in its own space.
std::vector<ShadowCaster> CastersOf(const Shape& shape, const Surface& surface);

}  // namespace Platform
