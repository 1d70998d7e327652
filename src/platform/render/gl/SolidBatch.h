#pragma once

#include "platform/render/Shot.h"
#include "platform/render/gl/Gl.h"

namespace Platform {

/// Collects placed meshes as world-space triangles, so that any number of them take one draw call.
class SolidBatch {
public:
    /// Leaves out the triangles that face away from `viewPoint`, which is homogeneous; zero keeps them all. Given
    /// `high`, the triangles wholly above `height` go there instead.
    void Add(const PlacedMesh& placed, glm::vec4 viewPoint, SolidBatch* high = nullptr, float height = 0);

    Triangles<SolidVertex>& Collected() { return _triangles; }

private:
    Triangles<SolidVertex> _triangles;
    std::vector<std::uint32_t> _places;
};

/// Buffers laid out for `SolidVertex`.
struct SolidGeometry : Gl::Geometry {
    SolidGeometry();
    void Upload(const Triangles<SolidVertex>& triangles);
};

}  // namespace Platform
