#pragma once

#include <optional>

#include "platform/navigation/NavigationTypes.h"
#include "platform/scene/Component.h"

struct dtCrowdAgent;

namespace Platform {

class Navigation;
class NavigationMesh;

/// Walks its object over the navigation mesh and round other agents. It never turns the object, and goes along when
/// something else moves it. Beside a dynamic body it only holds the body's place in the crowd.
/// Switching it off drops its path and velocity.
class NavigationAgent final : public Component {
public:
    static constexpr int NormalPriority = 50;

    /// Plans at once: to the point, or as near to it as one can get. False when there is no way at all.
    bool SetDestination(Vec3 destination);
    /// From `SetDestination` until it arrives or the path is reset.
    bool HasPath() const { return _destination.has_value(); }
    void ResetPath();
    /// Whether it could walk all the way there.
    bool CanReach(Vec3 point) const;
    /// A stopped agent brakes and keeps its destination.
    void SetStopped(bool stopped);

    /// Puts it at the nearest point of the mesh, without path or velocity. With no mesh near, the object goes to
    /// the very position and the answer is false.
    bool Warp(Vec3 position);
    /// Shoves it along the mesh.
    void Displace(Vec3 offset);

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    float Radius() const { return _radius; }
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Acceleration() const { return _acceleration; }
    void SetAcceleration(float acceleration) { _acceleration = acceleration; }
    AreaSet Areas() const { return _areas; }
    void SetAreas(AreaSet areas);

    /// Whether it steers round other agents before it bumps into them.
    bool AvoidsOthers() const { return _avoidsOthers; }
    void SetAvoidsOthers(bool avoids) { _avoidsOthers = avoids; }
    /// With a number below `NormalPriority` it has right of way: the others step aside and it keeps its course.
    int AvoidancePriority() const { return _avoidancePriority; }
    void SetAvoidancePriority(int priority) { _avoidancePriority = priority; }

private:
    friend Navigation;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The mesh, once the agent has caught up with it and with its object; null when it is not on one.
    NavigationMesh* Settle();
    void StandAtObject();
    void LeaveCrowd();
    void Plan();
    void Halt();
    float DistanceLeft() const;
    void StopIfArrived(float stride);
    void BeforeMove(float widestRadius);
    void AfterMove(float seconds);
    void MoveObject();

    float _radius = 0.4f;
    float _height = 2;
    float _speed = 3.5f;
    float _acceleration = 30;
    float _stoppingDistance = 0;
    bool _avoidsOthers = true;
    int _avoidancePriority = NormalPriority;
    FIELDS(NavigationAgent, (Component), _radius, _height, _speed, _acceleration, _stoppingDistance, _avoidsOthers,
           _avoidancePriority);

    AreaSet _areas = AreaBit(NavigationArea::Walkable);
    bool _stopped = false;
    bool _followsBody = false;
    std::optional<Vec3> _destination;
    Vec3 _objectPosition{0};
    Navigation* _navigation = nullptr;
    dtCrowdAgent* _walker = nullptr;
    int _slot = -1;
};

}  // namespace Platform
