/*
 * Builds the triangles of a single figure and the simple volumes that cast its shadow. SurfaceOf
 * makes a short-lived Sculptor, whose Plain picks a Surface builder from the figure and its
 * numbers; Sculpt then skews, roughens and facets the result, in that order. CastersOf measures
 * the finished surface, except for tubes, where it follows the path in the numbers. The code
 * indexes the numbers without checking, and so relies on the counts that the parser enforces.
 */
#include "platform/render/shapes/ShapeSurface.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/shapes/Noise.h"

namespace Platform {
namespace {

using glm::vec2;
using glm::vec3;
using Kind = Shape::Kind;

float Least(vec3 size) {
    return std::min({size.x, size.y, size.z});
}

float Greatest(vec3 size) {
    return std::max({size.x, size.y, size.z});
}

// Reads points from the numbers after the first `first` ones. A slab with 7 numbers and `first` 1
// has 6 / 2 = 3 points; a remainder too short for a point is dropped.
template <class Vector>
std::vector<Vector> PointsFrom(const std::vector<float>& numbers, std::size_t first) {
    std::vector<Vector> points((numbers.size() - first) / Vector::length());
    for (Vector& point : points) {
        for (int axis = 0; axis < Vector::length(); ++axis) point[axis] = numbers[first++];
    }
    return points;
}

/// Appends a piece of a circle; angles are in degrees up from the horizontal.
void AddArc(std::vector<vec2>& profile, vec2 center, float radius, float from, float to, int steps) {
    // Both ends are included, so `steps` pieces give `steps` + 1 points.
    for (int step = 0; step <= steps; ++step) {
        const float angle = glm::radians(std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
        const vec2 point = center + vec2(std::cos(angle), std::sin(angle)) * radius;
        // The cosine of 90 degrees comes out as a tiny number instead of 0. Snapping it matters
        // because Surface::Lathe compares x with exactly 0 to find points on the axis. It also
        // stops a fat torus from crossing the axis.
        profile.emplace_back(point.x < 1e-5f ? 0 : point.x, point.y);
    }
}

/// Builds one figure. Detail follows size unless the style says otherwise, as triangles are what drawing pays for.
class Sculptor {
public:
    Sculptor(const Shape& shape, const Shape::Style& style, std::uint32_t seed)
        : _shape(shape), _numbers(shape.Numbers), _style(style), _seed(seed) {}

    Surface Sculpt() const {
        Surface surface = Plain();
        // A tube is left out because Plain has already put its taper into the two end radii.
        if (_shape.Figure != Kind::Tube && (_shape.Taper != vec2(1) || _shape.Lean != vec2(0))) {
            surface.Skew(_shape.Taper, _shape.Lean);
        }
        const bool isRock = _shape.Figure == Kind::Rock;
        if (_style.Rough || isRock) {
            // Winding is settled while the stored normals still fit the shape, as Roughen moves
            // positions and leaves normals alone.
            surface.Orient();
            // A rock without a `rough` of its own moves by up to a tenth of its size on each axis:
            // `rock 2` by 0.2 either way.
            surface.Roughen(isRock && !_style.Rough ? Size() * 0.1f : RoughReach(surface), _seed);
        }
        // Rocks are faceted unless `flat 0` says otherwise. This has to come last, since Facet
        // takes its normals from the final positions.
        if (_style.Flat.value_or(isRock) != 0) surface.Facet();
        return surface;
    }

private:
    // Needs at least one number, so it is not for groups or `use`. With a single number `first`
    // and `last` are the same, which makes `disc 2` round.
    Surface Plain() const {
        const float first = _numbers.front();
        const float last = _numbers.back();
        switch (_shape.Figure) {
            // Boxes at least 0.25 thick are bevelled by default: 0.045 at a thickness of 0.25, and
            // 0.08 at 1.
            case Kind::Box: return Surface::Box(Size(), Bevel(Least(Size()), Least(Size()) >= 0.25f));
            case Kind::Ball: return Ellipsoid(Size(), -90, Sides(Greatest(Size())));
            case Kind::Rock: return Ellipsoid(Size(), -90, _style.Sides ? Sides(0) : Greatest(Size()) < 0.5f ? 4 : 6);
            // The profile holds only the upper half of the ball, so doubling y makes the dome as
            // high as its second number says. Its base lies at y = 0.
            case Kind::Dome: return Ellipsoid(Size() * vec3(1, 2, 1), 0, Sides(Greatest(Size())));
            case Kind::Cylinder: return Cylinder(first / 2, last / 2);
            case Kind::Cone: return Lathe({{0, -last / 2}, {first / 2, -last / 2}, {0, last / 2}}, first);
            // `last` is the whole length, caps included: `capsule 0.4 1` has a radius of 0.2 and a
            // straight part of 0.6. The lower limit keeps the two caps from sharing a point in the
            // profile, even when the length is less than the width.
            case Kind::Capsule: return Capsule(first / 2, std::max(last - first, 1e-3f) / 2);
            case Kind::Torus: return Torus(first / 2, last / 2);
            case Kind::Lathe: return Profile();
            case Kind::Extrude: return Surface::Extrusion(PointsFrom<vec2>(_numbers, 1), first, Bevel(first, false));
            case Kind::Slab: return Slab(first);
            case Kind::Tube:
                return Surface::Tube(PointsFrom<vec3>(_numbers, 1), first / 2, first / 2 * _shape.Taper.x,
                                     Sides(first));
            case Kind::Disc: return Round({first, last}, 0, FlatSides(std::max(first, last)));
            // `ring 2 0.25` has a hole of 1 - 0.5 / 2 = 0.75, which leaves a rim 0.25 wide around
            // a radius of 0.75.
            case Kind::Ring: return Round({first, first}, 1 - 2 * last / first, FlatSides(first));
            case Kind::Patch: return Patch({first, last});
            case Kind::Band: return Surface::Band(PointsFrom<vec2>(_numbers, 1), first);
            case Kind::Ground:
                // Cells are rounded up, so none is larger than asked: `ground 10 4` with the usual
                // 1.5 gets 7 by 3. The limits keep a tiny `cell` from flooding the mesh and
                // guarantee one cell each way.
                return Surface::Grid({first, last},
                                     max(ceil(vec2(first, last) / std::max(_style.Cell.value_or(1.5f), 0.1f)), 1.0f));
            // Plates and decals are a single quad.
            default: return Surface::Grid({first, last}, {1, 1});
        }
    }

    vec3 Size() const { return _numbers.size() == 1 ? vec3(_numbers[0]) : vec3(_numbers[0], _numbers[1], _numbers[2]); }

    // `sides` in the style wins over the width, and fractions are cut off. Fewer than three sides
    // would enclose nothing. Callers pass a width of 0 where they know that the style decides.
    int Sides(float width) const {
        const float fitting = width < 0.12f   ? 4
                              : width < 0.26f ? 5
                              : width < 0.45f ? 6
                              : width < 0.7f  ? 8
                              : width < 1.5f  ? 10
                                              : 14;
        return std::max(3, static_cast<int>(_style.Sides.value_or(fitting)));
    }

    int FlatSides(float width) const { return _style.Sides ? Sides(0) : width < 0.5f ? 10 : width < 1 ? 16 : 48; }

    // Staying below half the thickness keeps the bevels of two opposite edges from meeting: `bevel
    // 0.5` on a thickness of 0.2 becomes 0.098.
    float Bevel(float thickness, bool byDefault) const {
        return std::min(_style.Bevel.value_or(byDefault ? std::min(thickness * 0.18f, 0.08f) : 0), thickness * 0.49f);
    }

    /// Flat figures stay flat, except for ground.
    vec3 RoughReach(const Surface& surface) const {
        const bool staysFlat = surface.Bounds().Size().y == 0 && _shape.Figure != Kind::Ground;
        // Sculpt comes here only when `Rough` is set; a rock without it takes the other branch.
        return *_style.Rough * vec3(1, staysFlat ? 0 : 1, 1);
    }

    Surface Lathe(const std::vector<vec2>& profile, float width) const {
        return Surface::Lathe(profile, Sides(width), _style.Arc.value_or(360));
    }

    Surface Ellipsoid(vec3 size, float lowestAngle, int sides) const {
        std::vector<vec2> profile;
        // A dome starts at the centre of its base, so that the first segment closes it from below.
        if (lowestAngle == 0) profile.emplace_back(0, 0);
        // Steps are chosen to match the sides: a ball of 10 sides gets 6 steps of 30 degrees and a
        // dome 3 of the same. Below 5 sides a dome gets one more, as a single step would make it a
        // cone.
        AddArc(profile, {0, 0}, 0.5f, lowestAngle, 90,
               lowestAngle == 0 ? (sides + 3) / 4 + (sides < 5) : sides / 2 + 1);
        Surface ball = Surface::Lathe(profile, sides, _style.Arc.value_or(360));
        ball.Transform(glm::scale(glm::mat4(1), size));
        return ball;
    }

    Surface Cylinder(float radius, float half) const {
        const float bevel = Bevel(2 * std::min(radius, half), false);
        // Without a bevel the longer profile below would contain segments of no length, which have
        // no normal. Both profiles run from the bottom up, which puts the outside on their right,
        // where Surface::Lathe expects it.
        if (bevel == 0) return Lathe({{0, -half}, {radius, -half}, {radius, half}, {0, half}}, 2 * radius);
        return Lathe({{0, -half},
                      {radius - bevel, -half},
                      {radius, bevel - half},
                      {radius, half - bevel},
                      {radius - bevel, half},
                      {0, half}},
                     2 * radius);
    }

    Surface Capsule(float radius, float halfStraight) const {
        // A thin limb is rounded off with a single bevel at each end.
        const int sides = Sides(2 * radius);
        const int steps = sides <= 5 ? 1 : std::max(2, (sides + 2) / 4);
        std::vector<vec2> profile;
        // The arcs are not joined by hand: the step from the last point of the lower one to the
        // first of the upper one is the straight side.
        AddArc(profile, {0, -halfStraight}, radius, -90, 0, steps);
        AddArc(profile, {0, halfStraight}, radius, 0, 90, steps);
        return Lathe(profile, 2 * radius);
    }

    Surface Torus(float outerRadius, float tubeRadius) const {
        std::vector<vec2> profile;
        // The loop starts and ends on the inner side, and its repeated point closes the tube. Six
        // steps give it a hexagonal section.
        AddArc(profile, {outerRadius - tubeRadius, 0}, tubeRadius, -180, 180, 6);
        return Lathe(profile, 2 * outerRadius);
    }

    Surface Profile() const {
        const std::vector<vec2> profile = PointsFrom<vec2>(_numbers, 0);
        // The widest point decides how many sides are needed.
        return Lathe(profile, 2 * std::ranges::max(profile, {}, [](vec2 point) { return point.x; }).x);
    }

    Surface Slab(float height) const {
        Surface slab = Surface::Extrusion(PointsFrom<vec2>(_numbers, 1), height, Bevel(height, false));
        // An extrusion grows along z. This swaps y and z and lifts the slab by half its height, so
        // it lies on y = 0. The swap is a reflection and thus reverses the winding of the
        // triangles.
        slab.Transform({{1, 0, 0, 0}, {0, 0, 1, 0}, {0, 1, 0, 0}, {0, height / 2, 0, 1}});
        // Repeated because the extrusion was graded along what is now z.
        slab.GradeUpwards();
        return slab;
    }

    /// A flat disc with a hole of the share `hole`, graded from the inside out.
    Surface Round(vec2 size, float hole, int sides) const {
        // Running from the rim inwards makes the normals point up; the other way round the disc
        // would face down.
        const vec2 profile[] = {{0.5f, 0}, {std::max(hole, 0.0f) / 2, 0}};
        Surface disc = Surface::Lathe(profile, sides, _style.Arc.value_or(360));
        // The rim is the first of two equal rows. Grading by height has left both at 0, as the
        // disc is flat.
        for (std::size_t point = 0; point < disc.Points.size() / 2; ++point) disc.Points[point].Along = 1;
        disc.Transform(glm::scale(glm::mat4(1), {size.x, 1, size.y}));
        return disc;
    }

    Surface Patch(vec2 size) const {
        Surface patch = Round(size, 0, _style.Sides ? Sides(0) : size.x + size.y < 3 ? 9 : 20);
        for (Surface::Point& point : patch.Points) {
            // Scales each point's distance from the centre by 0.62 to 1.17. The noise depends on
            // position alone, so the first and last rim points, which coincide, stay together and
            // no gap opens.
            point.Position *=
                0.62f + 0.55f * Noise(vec2(point.Position.x, point.Position.z) / size * 3.4f + 7.0f, _seed);
        }
        return patch;
    }

    // References only, so a Sculptor must not outlive the shape and style it was given.
    const Shape& _shape;
    const std::vector<float>& _numbers;
    const Shape::Style& _style;
    std::uint32_t _seed;
};

}  // namespace

Surface SurfaceOf(const Shape& shape, const Shape::Style& style, std::uint32_t seed) {
    return Sculptor(shape, style, seed).Sculpt();
}

// A tube gets one caster per stretch of its path, as a single volume around a bent one would shade
// far too much. Any other figure gets one caster the size of its bounds, or none.
std::vector<ShadowCaster> CastersOf(const Shape& shape, const Surface& surface) {
    if (shape.Figure == Kind::Tube) {
        std::vector<ShadowCaster> casters;
        const std::vector<vec3> path = PointsFrom<vec3>(shape.Numbers, 1);
        // The mean of both end radii: a width of 0.4 with a taper of 0.5 runs from 0.2 to 0.1, so
        // 0.4 * 1.5 / 4 = 0.15.
        const float radius = shape.Numbers[0] * (1 + shape.Taper.x) / 4;
        for (std::size_t i = 1; i < path.size(); ++i) {
            // Two equal points have no direction, and normalising their difference would give NaN.
            if (path[i] == path[i - 1]) continue;
            const vec3 heading = normalize(path[i] - path[i - 1]);
            // Any vector not parallel to the heading would do for the cross product. A plain up
            // vector would fail for each upright tube.
            const vec3 across = normalize(cross(heading, vec3(0.31f, 0.13f, 0.94f))) * radius;
            // Each caster reaches one radius beyond both ends, so neighbours overlap at a bend and
            // leave no gap of light.
            casters.push_back({(path[i] + path[i - 1]) / 2.0f,
                               {(path[i] - path[i - 1]) / 2.0f + heading * radius, across, cross(heading, across)},
                               true});
        }
        return casters;
    }
    const Extent bounds = surface.Bounds();
    const vec3 half = bounds.Size() / 2.0f;
    // Flat figures cast nothing here, nor do small ones: the two larger half sizes must add up to
    // 0.24. A box of 0.2 reaches 0.2 and is skipped, while a pole 0.1 thick and 1 high reaches
    // 0.55.
    if (half.y == 0 || half.x + half.y + half.z - Least(half) < 0.24f) return {};
    return {{bounds.Center(), glm::mat3(glm::scale(glm::mat4(1), half)),
             shape.Figure != Kind::Box && shape.Figure != Kind::Slab}};
}

}  // namespace Platform
