/*
 * Turns placed meshes into one list of world-space triangles on the processor and uploads it as a
 * single buffer. Add first drops triangles that face away, then copies just the vertices which the
 * remaining ones use. Results pile up over several Add calls until the owner clears Collected().
 */
#include "platform/render/gl/SolidBatch.h"

#include <algorithm>
#include <limits>

namespace Platform {
namespace {

// This runs for every moving triangle of every frame. The arithmetic is spelt out because development builds do not
// inline the vector operators.

glm::vec3 Apply(const glm::mat3& matrix, const glm::vec3& vector) {
    // glm stores matrices by column, so m[0] to m[2] are the first column.
    const float* m = &matrix[0].x;
    return {m[0] * vector.x + m[3] * vector.y + m[6] * vector.z, m[1] * vector.x + m[4] * vector.y + m[7] * vector.z,
            m[2] * vector.x + m[5] * vector.y + m[8] * vector.z};
}

// Compares the outward normal with the direction to the eye. For corners (0,0,0), (1,0,0), (0,1,0)
// the normal is +z: an eye at z = 5 gives 5 and the triangle stays, z = -5 gives -5 and it goes.
// Edge-on triangles and an all-zero eye give 0 and stay.
bool FacesAway(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec4& eye) {
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    return (uy * vz - uz * vy) * (eye.x - a.x * eye.w) + (uz * vx - ux * vz) * (eye.y - a.y * eye.w) +
               (ux * vy - uy * vx) * (eye.z - a.z * eye.w) <
           0;
}

// Tints first, then mixes towards the flash, leaving alpha to the tint. A channel of 255 with tint
// 0.4 and a white flash of 0.25 becomes 0.55, or 140. The glow rises to at least the flash's
// alpha.
void Recolor(SolidVertex& vertex, const PlacedMesh& placed) {
    const glm::vec4 tinted = glm::vec4(vertex.Color) / 255.0f * placed.Tint;
    vertex.Color = ToTexel(mix(tinted, glm::vec4(glm::vec3(placed.Flash), tinted.a), placed.Flash.a));
    vertex.Finish.x = std::max(vertex.Finish.x, ToTexel(placed.Flash).a);
}

}  // namespace

void SolidBatch::Add(const PlacedMesh& placed, glm::vec4 viewPoint, SolidBatch* high, float height) {
    constexpr std::uint32_t Unused = std::numeric_limits<std::uint32_t>::max();
    const Triangles<SolidVertex>& source = placed.Source->Solid;
    const glm::mat3 linear(placed.Transform);
    const float volume = determinant(linear);
    // A flattened transform has no inverse, which the lines below need.
    if (volume == 0 || source.Indices.empty()) return;

    const glm::mat3 backwards = inverse(linear);
    // The inverse transpose keeps normals perpendicular under uneven scaling. Their length may
    // change; the shaders normalize them.
    const glm::mat3 forNormals = transpose(backwards);
    const glm::vec3 origin = placed.Transform[3];
    // The eye is brought into the mesh's own space, so culling needs no transformed vertices. With
    // w = 0 it is a direction and the origin drops out.
    const glm::vec4 eye(backwards * (glm::vec3(viewPoint) - origin * viewPoint.w), viewPoint.w);
    const bool isRecolored = placed.Tint != glm::vec4(1) || placed.Flash.a > 0;
    // A mirroring transform reverses the winding, so the second and third corners trade places to
    // keep triangles facing outwards.
    const int second = volume > 0 ? 1 : 2;

    // Maps a source vertex to its index in the output, for this mesh alone. Each batch needs its
    // own map, since a vertex on the boundary can go to both.
    _places.assign(source.Vertices.size(), Unused);
    if (high) high->_places.assign(source.Vertices.size(), Unused);
    const SolidVertex* vertices = source.Vertices.data();
    const std::uint32_t* end = source.Indices.data() + source.Indices.size();
    const float* m = &linear[0].x;
    const auto heightOf = [&](std::uint32_t corner) {
        const glm::vec3& point = vertices[corner].Position;
        return m[1] * point.x + m[4] * point.y + m[7] * point.z + origin.y;
    };
    for (const std::uint32_t* corners = source.Indices.data(); corners != end; corners += 3) {
        if (FacesAway(vertices[corners[0]].Position, vertices[corners[1]].Position, vertices[corners[2]].Position, eye))
            continue;
        SolidBatch& batch =
            high && std::min({heightOf(corners[0]), heightOf(corners[1]), heightOf(corners[2])}) > height ? *high
                                                                                                          : *this;
        std::uint32_t* places = batch._places.data();
        Triangles<SolidVertex>& triangles = batch._triangles;
        for (const std::uint32_t corner : {corners[0], corners[second], corners[3 - second]}) {
            if (places[corner] == Unused) {
                places[corner] = static_cast<std::uint32_t>(triangles.Vertices.size());
                SolidVertex vertex = vertices[corner];
                const glm::vec3 turned = Apply(linear, vertex.Position);
                vertex.Position = {turned.x + origin.x, turned.y + origin.y, turned.z + origin.z};
                vertex.Normal = Apply(forNormals, vertex.Normal);
                if (isRecolored) Recolor(vertex, placed);
                triangles.Vertices.push_back(vertex);
            }
            triangles.Indices.push_back(places[corner]);
        }
    }
}

SolidGeometry::SolidGeometry()
    : Geometry(sizeof(SolidVertex), {{Gl::Attribute::Float, 3, offsetof(SolidVertex, Position)},
                                     {Gl::Attribute::Float, 3, offsetof(SolidVertex, Normal)},
                                     {Gl::Attribute::UnitByte, 4, offsetof(SolidVertex, Color)},
                                     {Gl::Attribute::UnitByte, 4, offsetof(SolidVertex, Finish)}}) {}

void SolidGeometry::Upload(const Triangles<SolidVertex>& triangles) {
    Geometry::Upload(std::as_bytes(std::span(triangles.Vertices)), triangles.Indices);
}

}  // namespace Platform
