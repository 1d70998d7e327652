#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/LayerMask.h"
#include "platform/physics/Collider.h"

namespace Platform {

class Assets;
class CollisionSpace;
class Scheduler;
class Scope;
class TypeTable;

/// Where a cast met a collider.
struct CastHit {
    /// Never null.
    Collider* Target = nullptr;
    /// On the collider's surface.
    Vec3 Point{0};
    Vec3 Normal{0};
    /// How far the ray, or the sphere's centre, had come.
    float Distance = 0;
};

/// The world's colliders and bodies. Casts and overlaps go by layer mask alone and never see triggers. They find
/// colliders where the last fixed step saw them, or where they were switched on.
class Physics {
public:
    Physics(Scheduler& scheduler, Assets& assets);
    ~Physics();

    /// Casts give the nearest hit and pass through a collider that contains their start. Directions may have any
    /// length; a zero one hits nothing.
    std::optional<CastHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers);
    std::optional<CastHit> CastLine(Vec3 from, Vec3 to, LayerMask layers);
    std::optional<CastHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers);

    /// The colliders that touch the sphere, in the order in which they were switched on.
    std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers);
    /// The same without allocating: as many as fit into the buffer.
    std::span<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers, std::span<Collider*> buffer);

    /// Catches up with objects that have moved, ahead of the next fixed step.
    void SyncColliders();

private:
    friend Body;
    friend Collider;

    /// Two colliders that touch in one step, the older one first.
    struct Touch;
    enum class Blockers { Bodies, Scenery };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Sync(Collider& collider);

    void Step();
    void Move(Body& body);
    /// Pushes the body out of what it overlaps, by `limit` at most.
    void Separate(Body& body, Blockers blockers, float limit);
    /// Notes what the body touches, and returns the way out of its deepest overlap.
    Vec3 FindContacts(const Body& body, Blockers blockers);
    static void Shift(Body& body, Vec3 offset);
    void FindOverlaps(Collider& trigger);
    void Report();
    void ShowBodies();

    const GameClock& _clock;
    std::array<LayerMask, 32> _touching;
    std::unique_ptr<CollisionSpace> _space;
    std::vector<Collider*> _colliders;
    std::vector<Body*> _dynamicBodies;
    std::vector<Touch> _touches, _earlierTouches;
    Subscriptions _phases;
};

void AddPhysicsModule(Scope& systems, TypeTable& types);

}  // namespace Platform
