#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>

#include "platform/core/LayerMask.h"
#include "platform/physics/Collider.h"

namespace Platform {

inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}
inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// How two shapes stand to each other.
struct Separation {
    /// Negative by the depth of an overlap.
    float Distance = 0;
    /// The way in which the first shape gets further from the second.
    Vec3 Normal{};
    /// On the second shape.
    Vec3 Point{};
};

/// A shape at a place in the world, in Bullet's terms. Only the physics folder includes this header.
class PlacedShape {
public:
    PlacedShape() = default;
    /// A sphere.
    PlacedShape(Vec3 center, float radius);
    PlacedShape(const PlacedShape&) = delete;
    PlacedShape& operator=(const PlacedShape&) = delete;

    void SetShape(const ConvexShape& shape);
    void SetPose(Vec3 position, Quat rotation);
    void Translate(Vec3 offset);

    /// Half of its smallest extent.
    float HalfThickness() const;
    btDbvtVolume Bounds(float padding = 0) const;
    bool Overlaps(const PlacedShape& other) const;
    /// Nothing when the shapes are so deep in each other that their cores meet. Cheaper than `SeparationFrom`.
    std::optional<Separation> ShallowSeparationFrom(const PlacedShape& other) const;
    Separation SeparationFrom(const PlacedShape& other) const;
    /// Where a sphere that moves along the unit direction first touches this shape; `Distance` is the way travelled.
    /// Nothing when it misses, or when its centre starts inside.
    std::optional<Separation> Sweep(Vec3 origin, float radius, Vec3 direction, float maxDistance) const;

private:
    std::vector<btVector3> _points;
    btVector3 _localCenter{0, 0, 0};
    btVector3 _localExtent{0, 0, 0};
    btConvexPointCloudShape _core;
    btTransform _pose = btTransform::getIdentity();
};

/// A collider's entry in the collision space.
struct CollisionEntry {
    Handle<Collider> Owner;
    PlacedShape Shape;
    /// Counts up with every insertion. Results are ordered by it, never by address or by the trees' layout.
    std::uint64_t Serial = 0;
    int Layer = 0;
    btDbvtNode* Leaf = nullptr;
};

/// Finds shapes by place. Each layer has a bounding-volume tree of its own, so a line of sight costs the same
/// however many enemies stand along it.
class CollisionSpace {
public:
    void Insert(CollisionEntry& entry, int layer);
    void Remove(CollisionEntry& entry);
    /// To be called after the entry's shape, pose or layer changed.
    void Update(CollisionEntry& entry, int layer);
    /// Rebuilds the trees that have grown a lot, as after a level was loaded.
    void Balance();

    /// The entries whose bounds may meet the given ones, oldest first. Valid until the next search.
    const std::vector<CollisionEntry*>& Near(const btDbvtVolume& bounds, LayerMask layers);
    /// The same for the path of a sphere along a unit direction.
    const std::vector<CollisionEntry*>& Along(Vec3 origin, float radius, Vec3 direction, float distance,
                                              LayerMask layers);

private:
    struct Tree {
        btDbvt Volumes;
        int InsertedSinceBalance = 0;
    };

    void Link(CollisionEntry& entry, int layer);
    template <class Walk>
    const std::vector<CollisionEntry*>& Search(LayerMask layers, Walk walk);

    std::array<Tree, 32> _trees;
    std::uint64_t _lastSerial = 0;
    btAlignedObjectArray<const btDbvtNode*> _stack;
    std::vector<CollisionEntry*> _found;
};

}  // namespace Platform
