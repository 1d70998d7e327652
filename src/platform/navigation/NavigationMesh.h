#pragma once

#include <array>
#include <optional>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "platform/navigation/MeshBaker.h"

namespace Platform {

/// A point on the mesh and the polygon it lies in.
struct MeshPoint {
    dtPolyRef Polygon = 0;
    Vec3 Position{};
};

/// The polygons that lead to a goal, or as near to it as one can get.
struct MeshPath {
    /// As many as an agent of Detour's crowd can hold.
    std::array<dtPolyRef, 255> Polygons;
    int Count = 0;
    Vec3 End{};
    PathStatus Status = PathStatus::None;
};

/// A baked level, its crowd and the questions asked of it, in Detour's terms.
/// Only the navigation folder includes this header.
class NavigationMesh {
public:
    NavigationMesh(const BakeSettings& settings, std::span<const ConvexShape> floors);

    /// The crowd's filter for agents that keep to these areas.
    static unsigned char FilterNumber(AreaSet areas) { return areas & (DT_CROWD_MAX_QUERY_FILTER_TYPE - 1); }

    MeshBaker& Baker() { return _baker; }
    dtCrowd& Crowd() { return _crowd; }
    dtNavMeshQuery& Query() { return _query; }

    std::optional<MeshPoint> Nearest(Vec3 point, float maxDistance, AreaSet areas) const;
    /// The nearest point for something that stands on the mesh or beside it.
    std::optional<MeshPoint> Footing(Vec3 point, AreaSet areas) const;
    std::optional<NavigationHit> CastRay(Vec3 from, Vec3 to, AreaSet areas) const;
    std::optional<NavigationHit> NearestEdge(Vec3 point, AreaSet areas) const;
    MeshPath FindPath(const MeshPoint& start, Vec3 goal, AreaSet areas) const;

private:
    Vec3 OnPolygon(dtPolyRef polygon, Vec3 point) const;

    float _rimWidth;
    dtNavMesh _tiles;
    MeshBaker _baker;
    dtNavMeshQuery _query;
    dtCrowd _crowd;
};

}  // namespace Platform
