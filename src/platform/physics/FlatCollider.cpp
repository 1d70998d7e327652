/*
 * Tests points against a flat rectangle or circle and works out the extents it has in the world.
 * The circle is compared in world units, the rectangle in its object's own space, where its edges
 * lie along the axes.
 */
#include "platform/physics/FlatCollider.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

float FlatScale(const Object& object) {
    // A mirrored object has a negative scale: (-2, 1, 5) gives 2.
    const Vec3 scale = glm::abs(object.Scale());
    return std::max(scale.x, scale.y);
}

}  // namespace

bool FlatCollider::Contains(Vec2 point) const {
    const Object& object = GetObject();
    if (_radius > 0) {
        const float radius = _radius * FlatScale(object);
        return LengthSquared(point - WorldCenter()) <= radius * radius;
    }
    const Vec2 offset = Vec2(object.ToLocal(Vec3(point, object.Position().z))) - _center;
    return std::abs(offset.x) <= _size.x / 2 && std::abs(offset.y) <= _size.y / 2;
}

Vec2 FlatCollider::WorldCenter() const {
    return Vec2(GetObject().ToWorld(Vec3(_center, 0)));
}

Vec2 FlatCollider::WorldExtents() const {
    const Object& object = GetObject();
    if (_radius > 0) return Vec2(_radius * FlatScale(object));
    Vec2 extents{0};
    // A turned rectangle can reach further than its own half size: 4 by 2, turned by 45 degrees in
    // its plane at scale 1, it extends about 2.12 both ways.
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
        const Vec2 placed = Vec2(object.ToWorld(Vec3(_center + corner * _size / 2.0f, 0)));
        extents = glm::max(extents, glm::abs(placed - WorldCenter()));
    }
    return extents;
}

void FlatCollider::OnEnable() {
    GetWorld().Get<Physics>()._flatColliders.push_back(this);
}

void FlatCollider::OnDisable() {
    std::erase(GetWorld().Get<Physics>()._flatColliders, this);
}

}  // namespace Platform
