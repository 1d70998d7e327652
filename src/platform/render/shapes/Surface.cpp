/*
 * Builds triangle meshes from profiles, outlines and paths, and reshapes them afterwards. Points
 * carry a position, a normal and `Along`, a grade from 0 to 1 that follows height, path or depth;
 * `Indices` name three points per triangle. Most builders append rows of points and stitch each to
 * the one before. They do not wind all triangles alike and may leave some without area: Orient
 * sorts that out using the stored normals, so whoever changes points must keep normals pointing
 * outwards.
 */
#include "platform/render/shapes/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <glm/gtc/constants.hpp>

#include "platform/render/shapes/Noise.h"

namespace Platform {
namespace {

using glm::vec2;
using glm::vec3;

/// Neighbouring faces whose normals agree better than this are shaded as one curved surface.
constexpr float SmoothProfile = 0.45f;
// Both limits are cosines: 0.45 is about 63 degrees and 0.8 about 37. A corner of 45 degrees, at
// 0.71, is thus rounded on a lathe and sharp on an extrusion.
constexpr float SmoothOutline = 0.8f;

// A vector of no length comes back as zero instead of NaN. Tube relies on this at the ends of its
// path, where one of two directions is missing.
template <class Vector>
Vector Unit(Vector vector) {
    const float length = glm::length(vector);
    return length > 0 ? vector / length : vector;
}

// For a counter-clockwise outline, or a profile running upwards, the right side is the outside:
// (0, 1) gives (1, 0).
vec2 RightOf(vec2 direction) {
    return {direction.y, -direction.x};
}

// Positive when `b` points to the left of `a`; the size is twice the area of the triangle between
// them.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// The offset of a corner that moves both of its edges, given by their normals, out by one.
vec2 Miter(vec2 before, vec2 after) {
    // For a square corner (1, 0) and (0, 1) give (1, 1). The limit of 0.4 keeps a very sharp
    // corner from shooting out into a spike, and avoids dividing by 0 where an edge turns straight
    // back.
    return (before + after) / std::max(1 + dot(before, after), 0.4f);
}

// The four points must follow one another around the quad, which is split from `a` to `c`.
void AddQuad(Surface& surface, int a, int b, int c, int d) {
    for (const int index : {a, b, c, a, c, d}) surface.Indices.push_back(index);
}

int Count(const Surface& surface) {
    return static_cast<int>(surface.Points.size());
}

/// Joins the last two rows of `length` points.
void JoinRows(Surface& surface, int length) {
    // Needs two complete rows at the end of the points. It makes `length` - 1 quads and does not
    // close the ring, so lathes and tubes repeat their first point at the end of each row.
    const int row = Count(surface) - length;
    for (int i = 0; i + 1 < length; ++i) AddQuad(surface, row - length + i, row - length + i + 1, row + i + 1, row + i);
}

/// Cuts a counter-clockwise outline into triangles, ear by ear.
std::vector<int> Triangulate(std::span<const vec2> outline) {
    std::vector<int> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    // Ends when a full round finds no ear, as can happen with an outline that crosses itself, and
    // returns what was cut so far. Otherwise n corners give n - 2 triangles.
    for (std::size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const int a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        const auto leftOf = [&](int from, int to, int point) {
            // Zero counts as left, so corners on a straight line can be cut as well.
            return Cross(outline[to] - outline[from], outline[point] - outline[from]) >= 0;
        };
        // An ear is a corner that does not bend inwards and has no other remaining corner inside
        // its triangle or on its border.
        const bool isEar = leftOf(a, b, c) && std::ranges::none_of(left, [&](int other) {
                               return other != a && other != b && other != c && leftOf(a, b, other) &&
                                      leftOf(b, c, other) && leftOf(c, a, other);
                           });
        if (isEar) {
            triangles.insert(triangles.end(), {a, b, c});
            // `at` stays where it is, as the next corner has moved into this place.
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace

Surface Surface::Box(vec3 size, float bevel) {
    // Each corner has a point on each of its three faces. They keep their faces' normals, so a bevel looks rounded.
    Surface box;
    // The bits of `corner` choose the high or low side on x, y and z, and the point for an axis is
    // number corner * 3 + axis. The loops below depend on this numbering.
    for (int corner = 0; corner < 8; ++corner) {
        const vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        for (int axis = 0; axis < 3; ++axis) {
            vec3 normal(0);
            normal[axis] = side[axis];
            // The point lies on its own face and is pulled in by the bevel on the other two axes:
            // a size of 1 with a bevel of 0.08 gives 0.5 and twice 0.42.
            box.Points.push_back({side * (size * 0.5f - bevel) + normal * bevel, normal});
        }
        // This triangle cuts off the corner. It has no area when the bevel is 0.
        for (int axis = 0; axis < 3; ++axis) box.Indices.push_back(corner * 3 + axis);
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int own = 1 << axis, u = 1 << second, v = 1 << third;
        // The low and the high face are listed in the same order, so one of them is wound the
        // other way.
        for (const int face : {0, own}) {
            AddQuad(box, face * 3 + axis, (face + u) * 3 + axis, (face + u + v) * 3 + axis, (face + v) * 3 + axis);
        }
        // The strips along the four edges parallel to `axis`, joining the two faces that meet
        // there.
        for (const int edge : {0, u, v, u + v}) {
            AddQuad(box, edge * 3 + second, edge * 3 + third, (edge + own) * 3 + third, (edge + own) * 3 + second);
        }
    }
    box.GradeUpwards();
    return box;
}

Surface Surface::Lathe(std::span<const vec2> profile, int sides, float arc) {
    std::vector<vec2> around;
    // One more point than sides, since the last one closes a full turn by repeating the first.
    for (int side = 0; side <= sides; ++side) {
        // Angles are centred on 0, which is +z, so a partial arc opens symmetrically at the back.
        const float angle = glm::radians(arc) * (static_cast<float>(side) / static_cast<float>(sides) - 0.5f);
        // A whole turn shows a flat side to the front, whatever the number of sides.
        const float phase = arc >= 360 && sides % 2 == 0 ? glm::pi<float>() / static_cast<float>(sides) : 0;
        around.emplace_back(std::sin(angle + phase), std::cos(angle + phase));
    }
    Surface lathe;
    const auto addRow = [&](vec2 point, vec2 normal) {
        normal = Unit(normal);
        for (const vec2 to : around) {
            lathe.Points.push_back(
                {{to.x * point.x, point.y, to.y * point.x}, {to.x * normal.x, normal.y, to.y * normal.x}});
        }
    };
    // Left unscaled on purpose of the weighting below: its length is that of the segment.
    const auto normalOf = [&](std::size_t segment) { return RightOf(profile[segment + 1] - profile[segment]); };
    for (std::size_t point = 0; point < profile.size(); ++point) {
        // The first and last point have one segment only and use it for both sides. The profile
        // needs at least two points.
        const vec2 before = normalOf(point > 0 ? point - 1 : 0);
        const vec2 after = normalOf(std::min(point, profile.size() - 2));
        const bool isSmooth = dot(Unit(before), Unit(after)) > SmoothProfile;
        // Longer segments weigh more, so a bevel rounds an edge without bending the faces beside it.
        vec2 normal = isSmooth ? before * length(before) + after * length(after) : before;
        // At a pole that faces mostly up or down the normal is set upright, so that all copies of
        // the point agree. A steep tip keeps its slanted normals.
        if (profile[point].x == 0 && std::abs(normal.y) > std::abs(normal.x)) normal.x = 0;
        addRow(profile[point], normal);
        // The order matters at a sharp corner. The first row ends the segment below with its
        // normal; the second, added after joining, starts the next segment with the other normal.
        // Added earlier, it would be joined to its own twin.
        if (point > 0) JoinRows(lathe, sides + 1);
        if (!isSmooth) addRow(profile[point], after);
    }
    lathe.GradeUpwards();
    return lathe;
}

Surface Surface::Extrusion(std::vector<vec2> outline, float depth, float bevel) {
    const std::size_t count = outline.size();
    float area = 0;
    // Sums up twice the signed area. Only the sign is used: a clockwise outline is turned round,
    // as Triangulate and the outward normals need it counter-clockwise.
    for (std::size_t i = 0; i < count; ++i) area += Cross(outline[i], outline[(i + 1) % count]);
    if (area < 0) std::ranges::reverse(outline);

    // Wraps around, so callers can write `i + count - 1` for the edge before `i`.
    const auto normalOf = [&](std::size_t edge) {
        return Unit(RightOf(outline[(edge + 1) % count] - outline[edge % count]));
    };
    const std::vector<int> face = Triangulate(outline);
    Surface solid;
    for (const float side : {-1.0f, 1.0f}) {
        // Indices go first because Count is then the number at which this face's points will
        // start. The faces end up as points 0 to count - 1 and count to 2 * count - 1.
        for (const int corner : face) solid.Indices.push_back(Count(solid) + corner);
        for (std::size_t i = 0; i < count; ++i) {
            // Moves both neighbouring edges in by the bevel, so the rim around the face is equally
            // wide everywhere but at very sharp corners.
            const vec2 inset = outline[i] - Miter(normalOf(i + count - 1), normalOf(i)) * bevel;
            solid.Points.push_back({vec3(inset, side * depth / 2), {0, 0, side}});
        }
    }
    for (std::size_t edge = 0; edge < count; ++edge) {
        const std::size_t next = (edge + 1) % count;
        const int wall = Count(solid);
        // Each end of the wall is compared with the edge it touches there: the previous edge at
        // `edge`, the following one at `next`.
        for (const auto& [corner, neighbour] : {std::pair(edge, edge + count - 1), std::pair(next, next)}) {
            const vec2 own = normalOf(edge), other = normalOf(neighbour);
            // Gentle bends share an averaged normal and look curved, while sharper ones keep the
            // wall's own.
            const vec3 normal(dot(own, other) > SmoothOutline ? Unit(own + other) : own, 0);
            for (const float side : {-1.0f, 1.0f})
                solid.Points.push_back({vec3(outline[corner], side * (depth / 2 - bevel)), normal});
        }
        // The wall's points alternate between back and front, hence the order 0, 1, 3, 2. The next
        // two quads are the bevels that join it to the faces; without a bevel they have no area.
        AddQuad(solid, wall, wall + 1, wall + 3, wall + 2);
        AddQuad(solid, wall, wall + 2, static_cast<int>(next), static_cast<int>(edge));
        AddQuad(solid, wall + 1, wall + 3, static_cast<int>(count + next), static_cast<int>(count + edge));
    }
    solid.GradeUpwards();
    return solid;
}

// Needs at least two points. `across` is carried from ring to ring, so point 0 of each ring faces
// nearly the same way and the tube does not twist.
Surface Surface::Tube(std::span<const vec3> path, float firstRadius, float lastRadius, int sides) {
    Surface tube;
    const std::size_t last = path.size() - 1;
    vec3 across = Unit(cross(path[1] - path[0], vec3(0.31f, 0.13f, 0.94f)));
    for (std::size_t i = 0; i <= last; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const float radius = std::lerp(firstRadius, lastRadius, along);
        // The mean of the directions into and out of the point, so the ring stands evenly across a
        // bend.
        const vec3 heading =
            Unit(Unit(path[i] - path[i > 0 ? i - 1 : 0]) + Unit(path[std::min(i + 1, last)] - path[i]));
        // Takes out the part that lies along the new heading, which leaves the old direction
        // turned as little as possible.
        across = Unit(across - heading * dot(across, heading));
        // A cap is a whole row of copies of one point, half a radius beyond the end, so JoinRows
        // can make the blunt tip as it makes the sides.
        const auto addCap = [&](float outwards) {
            tube.Points.insert(tube.Points.end(), sides + 1,
                               {path[i] + heading * (outwards * radius * 0.5f), heading * outwards, along});
        };
        if (i == 0) addCap(-1);
        for (int side = 0; side <= sides; ++side) {
            const float angle = glm::two_pi<float>() * static_cast<float>(side) / static_cast<float>(sides);
            const vec3 normal = across * std::cos(angle) + cross(heading, across) * std::sin(angle);
            tube.Points.push_back({path[i] + normal * radius, normal, along});
        }
        // At the first point this joins the ring to the cap, later to the ring before.
        JoinRows(tube, sides + 1);
        if (i < last) continue;
        addCap(1);
        JoinRows(tube, sides + 1);
    }
    return tube;
}

Surface Surface::Band(std::span<const vec2> path, float width) {
    Surface band;
    const std::size_t last = path.size() - 1;
    const auto normalOf = [&](std::size_t segment) { return Unit(RightOf(path[segment + 1] - path[segment])); };
    for (std::size_t i = 0; i <= last; ++i) {
        // Half the width to each side, lengthened at bends so that the edges stay parallel to the
        // path: on a straight stretch Miter returns the normal itself.
        const vec2 reach = Miter(normalOf(i > 0 ? i - 1 : 0), normalOf(std::min(i, last - 1))) * (width / 2);
        for (const vec2 edge : {path[i] - reach, path[i] + reach}) {
            band.Points.push_back({{edge.x, 0, edge.y}, {0, 1, 0}, static_cast<float>(i) / static_cast<float>(last)});
        }
        if (i > 0) JoinRows(band, 2);
    }
    return band;
}

// Both cell counts must be at least 1, as they are divided by. `Along` runs from 0 at -z to 1 at
// +z.
Surface Surface::Grid(vec2 size, glm::ivec2 cells) {
    Surface grid;
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const vec2 share = vec2(column, row) / vec2(cells);
            const vec2 point = (share - 0.5f) * size;
            grid.Points.push_back({{point.x, 0, point.y}, {0, 1, 0}, share.y});
        }
        if (row > 0) JoinRows(grid, cells.x + 1);
    }
    return grid;
}

Extent Surface::Bounds() const {
    Extent bounds;
    for (const Point& point : Points) bounds.Include(point.Position);
    return bounds;
}

void Surface::GradeUpwards() {
    const Extent bounds = Bounds();
    // Avoids dividing by 0 for a flat surface, whose points all get 0.
    const float height = std::max(bounds.Size().y, 1e-6f);
    for (Point& point : Points) point.Along = (point.Position.y - bounds.Min.y) / height;
}

void Surface::Transform(const glm::mat4& transform) {
    // Normals need the inverse transpose, or uneven scaling would tilt them off the surface. The
    // transform must therefore be invertible.
    const glm::mat3 forNormals = transpose(inverse(glm::mat3(transform)));
    for (Point& point : Points) {
        point.Position = transform * glm::vec4(point.Position, 1);
        point.Normal = Unit(forNormals * point.Normal);
    }
}

// Leaves the lowest points in place and applies the full taper and lean at the top. With a taper
// of 0.5 a point halfway up is scaled by 0.75.
void Surface::Skew(vec2 taper, vec2 lean) {
    const Extent bounds = Bounds();
    const float height = std::max(bounds.Size().y, 1e-6f);
    for (Point& point : Points) {
        const float up = (point.Position.y - bounds.Min.y) / height;
        const vec2 flat(point.Position.x, point.Position.z);
        // A taper of 0 would collapse the top and divide the normal by 0, so a thousandth is kept.
        const vec2 scale = max(1.0f + (taper - 1.0f) * up, 1e-3f);
        const vec2 moved = flat * scale + lean * up;
        const vec2 normal = vec2(point.Normal.x, point.Normal.z) / scale;
        point.Position = {moved.x, point.Position.y, moved.y};
        // Tilts the normal with the new slope. At the foot of an upright wall of radius 1 and
        // height 2, a taper of 0.5 turns (1, 0, 0) into (1, 0.25, 0) before it is scaled to length
        // 1.
        point.Normal =
            Unit(vec3(normal.x, point.Normal.y - dot(normal, flat * (taper - 1.0f) + lean) / height, normal.y));
    }
}

void Surface::Roughen(vec3 reach, std::uint32_t seed) {
    for (Point& point : Points) {
        // The dice are seeded by position, so points in the same place but with different normals
        // move together and no crack opens between them. The shift keeps round values such as 0
        // away from a cell border, where a rounding error could split them.
        const glm::uvec3 key = glm::ivec3(floor(point.Position * 487.0f + 0.37f));
        Dice dice(key.x * 73856093u ^ key.y * 19349663u ^ key.z * 83492791u ^ seed);
        // Braces fix the order of the rolls as x, y, z; in parentheses it would be up to the
        // compiler.
        point.Position += vec3{dice.Around(reach.x), dice.Around(reach.y), dice.Around(reach.z)};
    }
}

void Surface::Facet() {
    // The normals below come from the winding, so each triangle must face outwards first.
    Orient();
    std::vector<Point> corners;
    for (std::size_t first = 0; first < Indices.size(); first += 3) {
        const Point &a = Points[Indices[first]], &b = Points[Indices[first + 1]], &c = Points[Indices[first + 2]];
        const vec3 normal = Unit(cross(b.Position - a.Position, c.Position - a.Position));
        // Every triangle gets three points of its own, since a shared point could hold only one
        // normal.
        for (const Point* corner : {&a, &b, &c}) corners.push_back({corner->Position, normal, corner->Along});
    }
    Points = std::move(corners);
    // The corners were added in the order of the indices, so these now simply count up.
    std::iota(Indices.begin(), Indices.end(), 0);
}

void Surface::Orient() {
    std::vector<std::uint32_t> kept;
    for (std::size_t first = 0; first < Indices.size(); first += 3) {
        const std::uint32_t a = Indices[first], b = Indices[first + 1], c = Indices[first + 2];
        const vec3 area = cross(Points[b].Position - Points[a].Position, Points[c].Position - Points[a].Position);
        // Drops triangles without area, such as those at poles and unused bevels. The value is
        // four times the squared area.
        if (dot(area, area) < 1e-13f) continue;
        // A triangle facing away from the sum of its points' normals has two corners swapped. At
        // exactly 0 it is left as it is.
        const bool agrees = dot(area, Points[a].Normal + Points[b].Normal + Points[c].Normal) >= 0;
        kept.insert(kept.end(), {a, agrees ? b : c, agrees ? c : b});
    }
    Indices = std::move(kept);
}

}  // namespace Platform
