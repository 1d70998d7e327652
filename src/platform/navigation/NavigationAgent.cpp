/*
 * Keeps the scene object, its walker in Detour's crowd and the path to the destination in step.
 * `Settle` and `BeforeMove` compare the object's position with the one last noted, and
 * `StandAtObject` puts the walker on the mesh again if something else moved the object. `Plan`
 * lays the route into the walker's corridor, the crowd moves the walker along it, and `AfterMove`
 * copies the result to the object. `_walker` is null while the agent is off the mesh.
 */
#include "platform/navigation/NavigationAgent.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/navigation/NavigationMesh.h"
#include "platform/physics/Body.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

constexpr float ArrivalTolerance = 0.05f;
/// How far beyond touching an agent looks out for others.
constexpr float LookAhead = 1.2f;
constexpr float ShortCutRange = 12;

void Store(float (&target)[3], Vec3 value) {
    std::copy_n(&value.x, 3, target);
}

}  // namespace

bool NavigationAgent::SetDestination(Vec3 destination) {
    if (!Settle()) return false;
    _destination = destination;
    Plan();
    // `Plan` clears the destination when there is no way. A stopped agent keeps it without a
    // search, so the answer is then true.
    if (!_destination) return false;
    StopIfArrived(0);
    return true;
}

void NavigationAgent::ResetPath() {
    _destination.reset();
    Halt();
}

bool NavigationAgent::CanReach(Vec3 point) const {
    return GetWorld().Get<Navigation>().CheckPath(GetObject().Position(), point, _areas) == PathStatus::Complete;
}

void NavigationAgent::SetStopped(bool stopped) {
    if (std::exchange(_stopped, stopped) != stopped && Settle()) Plan();
}

bool NavigationAgent::Warp(Vec3 position) {
    // The path goes first, as `StandAtObject` would plan it again from the new place.
    ResetPath();
    SetVelocity(Vec3(0));
    const NavigationMesh* mesh = GetWorld().Get<Navigation>().Mesh();
    const auto footing = mesh ? mesh->Footing(position, _areas) : std::nullopt;
    GetObject().SetPosition(footing ? footing->Position : position);
    if (IsRunning()) StandAtObject();
    return footing.has_value();
}

void NavigationAgent::Displace(Vec3 offset) {
    NavigationMesh* mesh = Settle();
    if (!mesh) return;
    const Vec3 goal = glm::make_vec3(_walker->npos) + offset;
    _walker->corridor.movePosition(&goal.x, &mesh->Query(), mesh->Crowd().getFilter(mesh->FilterNumber(_areas)));
    Store(_walker->npos, glm::make_vec3(_walker->corridor.getPos()));
    MoveObject();
}

Vec3 NavigationAgent::Velocity() const {
    return _walker ? glm::make_vec3(_walker->vel) : Vec3(0);
}

void NavigationAgent::SetVelocity(Vec3 velocity) {
    if (_walker) Store(_walker->vel, Flat(velocity));
}

void NavigationAgent::SetAreas(AreaSet areas) {
    if (std::exchange(_areas, areas) != areas && IsRunning()) StandAtObject();
}

void NavigationAgent::OnCreate() {
    _navigation = &GetWorld().Get<Navigation>();
    const Body* body = GetObject().Find<Body>();
    _followsBody = body && !body->IsKinematic();
}

void NavigationAgent::OnEnable() {
    _navigation->_agents.push_back(this);
    StandAtObject();
}

void NavigationAgent::OnDisable() {
    LeaveCrowd();
    std::erase(_navigation->_agents, this);
}

NavigationMesh* NavigationAgent::Settle() {
    if (!IsRunning()) return nullptr;
    // `Mesh` may bake and set every agent down again, so the position and `_walker` are looked at
    // only afterwards.
    NavigationMesh* mesh = _navigation->Mesh();
    if (GetObject().Position() != _objectPosition) StandAtObject();
    return _walker ? mesh : nullptr;
}

void NavigationAgent::StandAtObject() {
    _objectPosition = GetObject().Position();
    // Takes `_mesh` directly, since `Mesh` itself calls this after a bake.
    NavigationMesh* mesh = _navigation->_mesh.get();
    const auto footing = mesh ? mesh->Footing(_objectPosition, _areas) : std::nullopt;
    if (!footing) return LeaveCrowd();

    if (!_walker) {
        const dtCrowdAgentParams unset{};
        // Blank parameters select filter 0, which admits no area, so the crowd finds no polygon
        // and marks the agent invalid. The lines below place it by hand, and `BeforeMove` fills in
        // the parameters before the next update.
        _slot = mesh->Crowd().addAgent(&footing->Position.x, &unset);
        if (_slot < 0) return Log::Error("The crowd is full: {} cannot move", GetObject().Path());
        _walker = mesh->Crowd().getEditableAgent(_slot);
    }
    Store(_walker->npos, footing->Position);
    _walker->state = DT_CROWDAGENT_STATE_WALKING;
    _walker->corridor.reset(footing->Polygon, _walker->npos);
    _walker->boundary.reset();
    Plan();
}

void NavigationAgent::LeaveCrowd() {
    if (std::exchange(_walker, nullptr)) _navigation->_mesh->Crowd().removeAgent(_slot);
    _destination.reset();
}

// The crowd can plan too, but through a short queue in which a large one starves when its goals keep moving.
void NavigationAgent::Plan() {
    if (!_destination || _stopped) return Halt();

    const MeshPoint start{_walker->corridor.getFirstPoly(), glm::make_vec3(_walker->npos)};
    const MeshPath path = _navigation->_mesh->FindPath(start, *_destination, _areas);
    if (path.Status == PathStatus::None) return ResetPath();

    _walker->corridor.setCorridor(&path.End.x, path.Polygons.data(), path.Count);
    // The target is the end of the corridor and not the polygon that was asked for; after a
    // partial path the crowd would otherwise try to plan again itself.
    _walker->targetRef = _walker->corridor.getLastPoly();
    _walker->targetState = DT_CROWDAGENT_TARGET_VALID;
    Store(_walker->targetPos, path.End);
}

void NavigationAgent::Halt() {
    if (_walker) _navigation->_mesh->Crowd().resetMoveTarget(_slot);
}

float NavigationAgent::DistanceLeft() const {
    return Length(Flat(glm::make_vec3(_walker->targetPos) - glm::make_vec3(_walker->npos)));
}

void NavigationAgent::StopIfArrived(float stride) {
    if (!_destination || _stopped) return;
    if (DistanceLeft() > std::max(_stoppingDistance, ArrivalTolerance + stride)) return;

    // Near as the crow flies is not enough when a wall stands between.
    NavigationMesh& mesh = *_navigation->_mesh;
    const int corners =
        _walker->corridor.findCorners(_walker->cornerVerts, _walker->cornerFlags, _walker->cornerPolys,
                                      DT_CROWDAGENT_MAX_CORNERS, &mesh.Query(), mesh.Crowd().getFilter(0));
    // One corner is the goal itself; a second means that the way still bends.
    if (corners > 1) return;
    ResetPath();
    SetVelocity(Vec3(0));
}

void NavigationAgent::BeforeMove(float widestRadius) {
    if (GetObject().Position() != _objectPosition) StandAtObject();
    if (!_walker) return;

    // An agent that sees no neighbours is not pushed by them, while they still see it.
    const bool givesWay = !_followsBody && _avoidancePriority >= NormalPriority;
    const bool walks = _destination && !_stopped && _speed > 0;
    // Avoidance shies from edges as it does from agents, and would never reach a goal that lies on one.
    const bool hasFarToGo = walks && DistanceLeft() > LookAhead;
    const int avoidance = hasFarToGo && givesWay && _avoidsOthers ? DT_CROWD_OBSTACLE_AVOIDANCE : 0;
    // A radius of 0.4 beside a widest one of 1 looks 0.4 + 1 + 1.2 = 2.6 far, enough to notice
    // even the widest neighbour before touching it. A range of 0 finds no neighbours.
    _walker->params = {
        .radius = _radius,
        .height = _height,
        .maxAcceleration = _acceleration,
        .maxSpeed = std::max(_speed, 0.0f),
        .collisionQueryRange = givesWay ? _radius + widestRadius + LookAhead : 0,
        .pathOptimizationRange = ShortCutRange,
        .updateFlags = static_cast<unsigned char>(DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | avoidance),
        .queryFilterType = NavigationMesh::FilterNumber(_areas)};
}

void NavigationAgent::AfterMove(float seconds) {
    // The body moves the object here, and `BeforeMove` brings the walker after it.
    if (!_walker || _followsBody) return;
    MoveObject();
    StopIfArrived(Length(Velocity()) * seconds);
}

void NavigationAgent::MoveObject() {
    GetObject().SetPosition(glm::make_vec3(_walker->npos));
    // Reads the position back, as the later comparison is exact and the object may not return
    // quite the same floats.
    _objectPosition = GetObject().Position();
}

}  // namespace Platform
