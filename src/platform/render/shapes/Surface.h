#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/shapes/Mesh.h"

namespace Platform {

/// The bare geometry of one shape, before it is coloured and placed. Triangles may wind either way.
struct Surface {
    struct Point {
        glm::vec3 Position;
        glm::vec3 Normal;
        /// How far along the shape's gradient the point lies, 0 to 1.
        float Along = 0;
    };

    static Surface Box(glm::vec3 size, float bevel);
    /// Turns a profile of (radius, height) points, outside on its right, through `arc` degrees about the y axis.
    static Surface Lathe(std::span<const glm::vec2> profile, int sides, float arc);
    /// An outline in the xy plane, `depth` thick along z.
    static Surface Extrusion(std::vector<glm::vec2> outline, float depth, float bevel);
    /// A closed pipe along `path` whose radius goes from `firstRadius` to `lastRadius`.
    static Surface Tube(std::span<const glm::vec3> path, float firstRadius, float lastRadius, int sides);
    /// A flat band on the ground along a path of (x, z) points.
    static Surface Band(std::span<const glm::vec2> path, float width);
    /// A flat grid on the ground.
    static Surface Grid(glm::vec2 size, glm::ivec2 cells);

    Extent Bounds() const;

    /// Sets `Along` from the bottom to the top.
    void GradeUpwards();
    void Transform(const glm::mat4& transform);
    /// Scales the top by `taper` and shifts it by `lean`, both on x and z, leaving the bottom as it is.
    void Skew(glm::vec2 taper, glm::vec2 lean);
    /// Moves every corner by up to `reach`, keeping seams closed.
    void Roughen(glm::vec3 reach, std::uint32_t seed);
    /// Gives every triangle corners and a normal of its own.
    void Facet();
    /// Winds every triangle to agree with its normals and drops those without area.
    void Orient();

    std::vector<Point> Points;
    std::vector<std::uint32_t> Indices;
};

}  // namespace Platform
