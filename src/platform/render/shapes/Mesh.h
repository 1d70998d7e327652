#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/core/Math.h"
#include "platform/window/Bitmap.h"

namespace Platform {

/// An axis-aligned box around something drawn; empty until it is given a point.
struct Extent {
    glm::vec3 Min{std::numeric_limits<float>::max()};
    glm::vec3 Max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return Min.x > Max.x; }
    glm::vec3 Center() const { return (Min + Max) * 0.5f; }
    glm::vec3 Size() const { return Max - Min; }
    /// One of the eight corners; the bits of `index` choose the far side on x, y and z.
    glm::vec3 Corner(int index) const;

    void Include(glm::vec3 point);
    void Include(const Extent& other);
    Extent Transformed(const glm::mat4& transform) const;
};

struct SolidVertex {
    glm::vec3 Position;
    glm::vec3 Normal;
    Texel Color;
    /// Glow, shine, grain and whether it casts a shadow, in that order.
    Texel Finish;
};

struct BlendedVertex {
    glm::vec3 Position;
    /// A point of the stamp sheet.
    glm::vec2 Uv;
    /// Premultiplied; alpha 0 adds light.
    Texel Color;
};

template <class Vertex>
struct Triangles {
    std::vector<Vertex> Vertices;
    /// The cross product of a triangle's first two edges points outwards.
    std::vector<std::uint32_t> Indices;

    void Clear() {
        Vertices.clear();
        Indices.clear();
    }

    /// Adds four corners, given in order around their outline.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        Vertices.insert(Vertices.end(), {a, b, c, d});
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

/// The box or ellipsoid that stands in for a piece of a moving model when its shadow is drawn.
struct ShadowCaster {
    glm::vec3 Center;
    glm::mat3 HalfAxes;
    bool IsRound;
};

/// Something to draw: lit, opaque triangles, and unlit ones that are blended over the rest.
struct Mesh {
    Triangles<SolidVertex> Solid;
    Triangles<BlendedVertex> Blended;
    std::vector<ShadowCaster> Casters;
    Extent Bounds;
};

inline glm::vec4 ToVector(const Color& color) {
    return {color.R, color.G, color.B, color.A};
}
Texel ToTexel(glm::vec4 color);
/// The colour of a `BlendedVertex`. `additive` goes from covering what is behind (0) to only adding light (1).
Texel Premultiplied(glm::vec4 color, float additive);

}  // namespace Platform
