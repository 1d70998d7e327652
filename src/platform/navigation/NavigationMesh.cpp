/*
 * Joins the baked tiles with Detour's query and crowd, and answers geometric questions on them. A
 * free point is first turned into a polygon and a position on it by `Footing` or `Nearest`, and
 * the search then runs with a filter made of the allowed areas. Query and crowd need initialised
 * tiles, which the baker's constructor provides.
 */
#include "platform/navigation/NavigationMesh.h"

namespace Platform {
namespace {

constexpr int MaxSearchNodes = 4096;
constexpr int MaxAgents = 1024;
constexpr float TypicalAgentRadius = 0.5f;
constexpr float FootingReach = 3;
constexpr float GoalReach = 20;
constexpr float EdgeReach = 50;

dtQueryFilter FilterOf(AreaSet areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(areas));
    return filter;
}

}  // namespace

NavigationMesh::NavigationMesh(const BakeSettings& settings, std::span<const ConvexShape> floors)
    : _rimWidth(settings.CellSize * 1.5f), _baker(_tiles, settings, floors) {
    _query.init(&_tiles, MaxSearchNodes);
    _crowd.init(MaxAgents, TypicalAgentRadius, &_tiles);
    // The number of a filter is its area set, read as bits: number 5 admits the areas of bits 0
    // and 2. An agent can thus pick its filter by number alone.
    for (int areas = 0; areas < DT_CROWD_MAX_QUERY_FILTER_TYPE; ++areas) {
        *_crowd.getEditableFilter(areas) = FilterOf(areas);
    }
    // Fewer rounds of sampling than Detour's default: avoidance is the dearest part of a crowd.
    dtObstacleAvoidanceParams avoidance = *_crowd.getObstacleAvoidanceParams(0);
    avoidance.velBias = 0.5f;
    avoidance.adaptiveDepth = 3;
    // With a longer view, in seconds, agents dawdle whenever they head for a wall.
    avoidance.horizTime = 0.6f;
    _crowd.setObstacleAvoidanceParams(0, &avoidance);
}

std::optional<MeshPoint> NavigationMesh::Nearest(Vec3 point, float maxDistance, AreaSet areas) const {
    const dtQueryFilter filter = FilterOf(areas);
    const Vec3 extents(maxDistance);
    MeshPoint nearest;
    _query.findNearestPoly(&point.x, &extents.x, &filter, &nearest.Polygon, &nearest.Position.x);
    // Detour searches a box, whose corners reach further than the distance: with 3, a point 2.5
    // off along both x and z lies in the box but 3.54 away.
    if (nearest.Polygon == 0 || glm::distance(point, nearest.Position) > maxDistance) return std::nullopt;
    return nearest;
}

std::optional<MeshPoint> NavigationMesh::Footing(Vec3 point, AreaSet areas) const {
    // Nearly every point asked for lies on the mesh, and a narrow search is far cheaper.
    if (const auto underfoot = Nearest(point, _rimWidth, areas)) return underfoot;
    return Nearest(point, FootingReach, areas);
}

std::optional<NavigationHit> NavigationMesh::CastRay(Vec3 from, Vec3 to, AreaSet areas) const {
    const auto start = Footing(from, areas);
    if (!start) return NavigationHit{.Position = from};

    const dtQueryFilter filter = FilterOf(areas);
    std::array<dtPolyRef, 256> crossed;
    dtRaycastHit hit{.path = crossed.data(), .maxPath = static_cast<int>(crossed.size())};
    _query.raycast(start->Polygon, &start->Position.x, &to.x, &filter, 0, &hit);
    // Detour reports a ray that meets no wall with a `t` of `FLT_MAX`; otherwise it is the
    // fraction of the way up to the wall.
    if (hit.t > 1) return std::nullopt;

    // The ray ignores height, so the point between start and goal may float above or below the
    // ground until it is put onto the last polygon crossed.
    const Vec3 stop = OnPolygon(hit.pathCount > 0 ? crossed[hit.pathCount - 1] : start->Polygon,
                                glm::mix(start->Position, to, hit.t));
    // Outlines are only as exact as the bake's cells; someone who leans on a wall is still within reach.
    if (glm::length(Vec2(to.x - stop.x, to.z - stop.z)) < _rimWidth) return std::nullopt;
    return NavigationHit{stop, glm::distance(start->Position, stop)};
}

std::optional<NavigationHit> NavigationMesh::NearestEdge(Vec3 point, AreaSet areas) const {
    const auto start = Footing(point, areas);
    if (!start) return std::nullopt;

    const dtQueryFilter filter = FilterOf(areas);
    NavigationHit edge{.Position = start->Position};
    Vec3 normal;
    _query.findDistanceToWall(start->Polygon, &start->Position.x, EdgeReach, &filter, &edge.Distance, &edge.Position.x,
                              &normal.x);
    // Detour gives back the search radius when it meets no wall within it.
    if (edge.Distance >= EdgeReach) return std::nullopt;
    return edge;
}

MeshPath NavigationMesh::FindPath(const MeshPoint& start, Vec3 goal, AreaSet areas) const {
    MeshPath path;
    auto end = Footing(goal, areas);
    const bool onMesh = end.has_value();
    if (!onMesh) end = Nearest(goal, GoalReach, areas);
    if (!end) return path;

    const dtQueryFilter filter = FilterOf(areas);
    _query.findPath(start.Polygon, end->Polygon, &start.Position.x, &end->Position.x, &filter, path.Polygons.data(),
                    &path.Count, static_cast<int>(path.Polygons.size()));
    if (path.Count == 0) return path;

    const dtPolyRef last = path.Polygons[path.Count - 1];
    path.End = OnPolygon(last, end->Position);
    // When the goal cannot be reached, Detour returns the way to the closest polygon it found, so
    // the last polygon tells a whole path from a partial one.
    path.Status = onMesh && last == end->Polygon ? PathStatus::Complete : PathStatus::Partial;
    return path;
}

Vec3 NavigationMesh::OnPolygon(dtPolyRef polygon, Vec3 point) const {
    // Starts as `point`, so that a polygon Detour rejects leaves it unchanged.
    Vec3 nearest = point;
    _query.closestPointOnPoly(polygon, &point.x, &nearest.x, nullptr);
    return nearest;
}

}  // namespace Platform
