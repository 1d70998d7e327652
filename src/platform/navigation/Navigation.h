#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/navigation/NavigationTypes.h"
#include "platform/reactive/Subscription.h"

namespace Platform {

class GameClock;
class NavigationAgent;
class NavigationMesh;
class NavigationObstacle;
class NavigationSurface;
class Scheduler;
class Scope;
class TypeTable;

/// The ground that can be walked in the current level, and the agents on it. A point that lies beside the mesh is
/// taken for the nearest one on it. Without a `NavigationSurface` in the scene there is no ground.
class Navigation {
public:
    explicit Navigation(Scheduler& scheduler);
    ~Navigation();

    /// Where a straight walk over those areas is stopped; nothing when the way is free.
    std::optional<NavigationHit> CastRay(Vec3 from, Vec3 to, AreaSet areas);
    std::optional<NavigationHit> NearestEdge(Vec3 point, AreaSet areas);
    /// The nearest point of those areas, if there is one within the distance.
    std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance, AreaSet areas);
    PathStatus CheckPath(Vec3 from, Vec3 to, AreaSet areas);

private:
    friend NavigationAgent;
    friend NavigationObstacle;
    friend NavigationSurface;

    void SetMesh(std::unique_ptr<NavigationMesh> mesh);
    /// The mesh with all obstacles carved into it, or null.
    NavigationMesh* Mesh();
    void MoveAgents();

    const GameClock& _clock;
    std::unique_ptr<NavigationMesh> _mesh;
    std::vector<NavigationAgent*> _agents;
    std::vector<NavigationObstacle*> _obstacles;
    Subscription _frame;
};

void AddNavigationModule(Scope& systems, TypeTable& types);

}  // namespace Platform
