/*
 * Answers questions about the walkable ground and moves the agents on it once a frame. Each query
 * goes through `Mesh`, which first bakes the tiles that obstacles have changed and then sets the
 * agents down on the new polygons, so no answer comes from an outdated tile.
 */
#include "platform/navigation/Navigation.h"

#include "platform/assets/TypeTable.h"
#include "platform/container/Scope.h"
#include "platform/navigation/NavigationAgent.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/navigation/NavigationSurface.h"
#include "platform/reactive/Scheduler.h"

namespace Platform {

Navigation::Navigation(Scheduler& scheduler)
    : _clock(scheduler.Clock()), _frame(scheduler.On(Phase::Navigation).Subscribe(this, &Navigation::MoveAgents)) {}

// Stands here because `unique_ptr` needs the whole `NavigationMesh` to delete it, and the header
// only declares it.
Navigation::~Navigation() = default;

std::optional<NavigationHit> Navigation::CastRay(Vec3 from, Vec3 to, AreaSet areas) {
    return Mesh() ? _mesh->CastRay(from, to, areas) : NavigationHit{.Position = from};
}

std::optional<NavigationHit> Navigation::NearestEdge(Vec3 point, AreaSet areas) {
    return Mesh() ? _mesh->NearestEdge(point, areas) : std::nullopt;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance, AreaSet areas) {
    const auto nearest = Mesh() ? _mesh->Nearest(point, maxDistance, areas) : std::nullopt;
    return nearest ? std::optional(nearest->Position) : std::nullopt;
}

PathStatus Navigation::CheckPath(Vec3 from, Vec3 to, AreaSet areas) {
    const auto start = Mesh() ? _mesh->Footing(from, areas) : std::nullopt;
    return start ? _mesh->FindPath(*start, to, areas).Status : PathStatus::None;
}

void Navigation::SetMesh(std::unique_ptr<NavigationMesh> mesh) {
    // The agents hold pointers into the old mesh's crowd, so they leave before it is destroyed.
    // The obstacles carve before `Mesh` bakes, which spares a second bake.
    for (NavigationAgent* agent : _agents) agent->LeaveCrowd();
    _mesh = std::move(mesh);
    for (NavigationObstacle* obstacle : _obstacles) obstacle->Carve();
    Mesh();
}

NavigationMesh* Navigation::Mesh() {
    // A tile that was baked anew has new polygons, and the way may have opened or closed for anyone.
    if (_mesh && _mesh->Baker().Refresh()) {
        for (NavigationAgent* agent : _agents) agent->StandAtObject();
    }
    return _mesh.get();
}

void Navigation::MoveAgents() {
    const float seconds = _clock.Delta();
    // `Mesh` comes first in the test, so changed tiles are baked even in a frame in which nobody
    // moves.
    if (!Mesh() || _agents.empty() || seconds == 0) return;

    float widestRadius = 0;
    for (const NavigationAgent* agent : _agents) widestRadius = std::max(widestRadius, agent->Radius());
    for (NavigationAgent* agent : _agents) agent->BeforeMove(widestRadius);
    _mesh->Crowd().update(seconds, nullptr);
    for (NavigationAgent* agent : _agents) agent->AfterMove(seconds);
}

void AddNavigationModule(Scope& systems, TypeTable& types) {
    systems.Add<Navigation>();
    types.Add<NavigationSurface, NavigationRegion, NavigationObstacle, NavigationAgent>();
}

}  // namespace Platform
