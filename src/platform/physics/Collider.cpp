/*
 * Turns each kind of collider into a few core points and a rounding radius, and keeps its
 * collision entry in step with its object. The entry is refreshed on demand: Reshape only forgets
 * the described scale, and FollowObject later rebuilds the shape or merely moves it. The setters
 * therefore take effect at the next sync.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Body.h"
#include "platform/physics/CollisionSpace.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

/// Every shape is rounded by at least this much: normals come from the way to its core, which must never be zero.
constexpr float MinRadius = 0.01f;

}  // namespace

Collider::Collider() : _entry(new CollisionEntry{.Owner = this}) {}

Collider::~Collider() = default;

Body* Collider::AttachedBody() const {
    return IsRunning() ? _body.Get() : GetObject().FindAbove<Body>();
}

Vec3 Collider::ClosestPoint(Vec3 point) {
    GetWorld().Get<Physics>().Sync(*this);
    // Measured from a point without radius. No answer means it is at or in the core, a distance of
    // zero or less that it is in the rounding; both count as inside.
    const auto nearest = PlacedShape(point, 0).ShallowSeparationFrom(_entry->Shape);
    return nearest && nearest->Distance > 0 ? nearest->Point : point;
}

Bounds Collider::WorldBounds() {
    GetWorld().Get<Physics>().Sync(*this);
    const btDbvtVolume bounds = _entry->Shape.Bounds();
    return {FromBullet(bounds.Mins()), FromBullet(bounds.Maxs())};
}

ConvexShape Collider::WorldShape() const {
    const Object& object = GetObject();
    ConvexShape shape;
    Describe(object.Scale(), shape);
    // Describe has already applied the scale, so only rotation and position are left to add.
    for (Vec3& point : shape.Points) point = object.ToWorld(_center) + object.Rotation() * point;
    return shape;
}

void Collider::OnEnable() {
    // Remembered so that OnDisable leaves the same body's list, even if the object has a different
    // parent by then.
    _body = GetObject().FindAbove<Body>();
    if (_body) _body->_colliders.push_back(this);
    GetWorld().Get<Physics>().Add(*this);
}

void Collider::OnDisable() {
    if (_body) std::erase(_body->_colliders, this);
    GetWorld().Get<Physics>().Remove(*this);
}

bool Collider::FollowObject() {
    const Object& object = GetObject();
    if (_describedScale && _followedRevision == object.Revision()) return false;

    _followedRevision = object.Revision();
    // Scale changes the core points themselves; moving and turning need only a new pose. An empty
    // scale, left by Reshape, differs from any value and so forces a rebuild.
    if (_describedScale != object.Scale()) {
        _describedScale = object.Scale();
        _shape.Points.clear();
        Describe(*_describedScale, _shape);
        _entry->Shape.SetShape(_shape);
    }
    _entry->Shape.SetPose(object.ToWorld(_center), object.Rotation());
    return true;
}

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    Reshape();
}

void BoxCollider::Describe(Vec3 scale, ConvexShape& shape) const {
    // The rounding adds its radius again, so a side of 1 has a half of 0.49 + 0.01. Sides under
    // 0.02 end up 0.02 thick.
    const Vec3 half = glm::max(glm::abs(_size * scale) / 2.0f - MinRadius, 0.0f);
    for (const float x : {-half.x, half.x}) {
        for (const float y : {-half.y, half.y})
            shape.Points.insert(shape.Points.end(), {{x, y, -half.z}, {x, y, half.z}});
    }
    shape.Radius = MinRadius;
}

void RoundCollider::SetRadius(float radius) {
    _radius = radius;
    Reshape();
}

void SphereCollider::Describe(Vec3 scale, ConvexShape& shape) const {
    scale = glm::abs(scale);
    shape.Points.emplace_back(0);
    shape.Radius = std::max(Radius() * std::max({scale.x, scale.y, scale.z}), MinRadius);
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    Reshape();
}

void CapsuleCollider::Describe(Vec3 scale, ConvexShape& shape) const {
    scale = glm::abs(scale);
    const int along = static_cast<int>(_axis);
    // The radius follows the larger scale of the two axes across: for Y, index 1, these are 2 and
    // 0.
    shape.Radius = std::max(Radius() * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]), MinRadius);
    Vec3 end(0);
    // The core ends one radius short of the tip. Height 2 and radius 0.5 put it at 0.5; a height
    // below twice the radius leaves both points in the centre, a sphere.
    end[along] = std::max(_height * scale[along] / 2 - shape.Radius, 0.0f);
    shape.Points.insert(shape.Points.end(), {-end, end});
}

void ConvexCollider::SetPoints(std::vector<Vec3> points) {
    _points = std::move(points);
    Reshape();
}

void ConvexCollider::Describe(Vec3 scale, ConvexShape& shape) const {
    for (const Vec3 point : _points) shape.Points.push_back(point * scale);
    // A shape needs at least one point, since SetShape starts its bounds from the first.
    if (_points.empty()) shape.Points.emplace_back(0);
    shape.Radius = MinRadius;
}

}  // namespace Platform
