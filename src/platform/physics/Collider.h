#pragma once

#include <memory>
#include <optional>

#include "platform/physics/ConvexShape.h"
#include "platform/reactive/Stream.h"
#include "platform/scene/Component.h"

namespace Platform {

class Body;
class Collider;
class Physics;
struct CollisionEntry;

/// Two solid colliders that touch, as one of them sees it.
struct Contact {
    Collider& Other;
    Vec3 Point;
    /// Points away from the other.
    Vec3 Normal;
};

/// A shape on its object's layer. A solid one blocks bodies and is found by casts and overlaps; a trigger only
/// reports what is inside it. `SetEnabled` switches either on and off at once.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger) { _trigger = trigger; }
    /// The body on its object or the nearest parent, if there is one.
    Body* AttachedBody() const;

    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point);
    Bounds WorldBounds();
    ConvexShape WorldShape() const;

    /// Both colliders of an overlap with a trigger hear of the other, which is never null. `TriggerStayed` comes
    /// every fixed step, the first one included.
    const Stream<Collider*>& TriggerEntered() const { return _triggerEntered; }
    const Stream<Collider*>& TriggerStayed() const { return _triggerStayed; }
    const Stream<Collider*>& TriggerExited() const { return _triggerExited; }
    /// Contacts are between solid colliders of which at least one belongs to a dynamic body.
    const Stream<Contact>& ContactBegan() const { return _contactBegan; }
    const Stream<Contact>& ContactEnded() const { return _contactEnded; }

protected:
    /// To be called when what `Describe` would answer has changed.
    void Reshape() { _describedScale.reset(); }

private:
    friend Body;
    friend Physics;

    /// Fills the empty shape, round the collider's centre and at the given scale.
    virtual void Describe(Vec3 scale, ConvexShape& shape) const = 0;

    void OnEnable() final;
    void OnDisable() final;
    /// Brings the entry up to date with the object; false when it already was.
    bool FollowObject();

    bool _trigger = false;
    Vec3 _center{0};
    FIELDS(Collider, (Component), _trigger, _center);

    std::unique_ptr<CollisionEntry> _entry;
    std::optional<Vec3> _describedScale;
    unsigned _followedRevision = 0;
    ConvexShape _shape;
    Handle<Body> _body;
    Stream<Collider*> _triggerEntered, _triggerStayed, _triggerExited;
    Stream<Contact> _contactBegan, _contactEnded;
};

class BoxCollider final : public Collider {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    void Describe(Vec3 scale, ConvexShape& shape) const override;

    Vec3 _size{1};
    FIELDS(BoxCollider, (Collider), _size);
};

/// What spheres and capsules share.
class RoundCollider : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    float _radius = 0.5f;
    FIELDS(RoundCollider, (Collider), _radius);
};

/// Grows with the largest of its object's scales.
class SphereCollider final : public RoundCollider {
private:
    void Describe(Vec3 scale, ConvexShape& shape) const override;
};

class CapsuleCollider final : public RoundCollider {
public:
    enum class Axis { X, Y, Z };
    NESTED_ENUM_NAMES(Axis, X, Y, Z);

    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height);

private:
    void Describe(Vec3 scale, ConvexShape& shape) const override;

    float _height = 2;
    Axis _axis = Axis::Y;
    FIELDS(CapsuleCollider, (RoundCollider), _height, _axis);
};

/// The convex hull of some points, which may all lie in one plane.
class ConvexCollider final : public Collider {
public:
    ConvexCollider() = default;
    explicit ConvexCollider(std::vector<Vec3> points) : _points(std::move(points)) {}

    void SetPoints(std::vector<Vec3> points);

private:
    void Describe(Vec3 scale, ConvexShape& shape) const override;

    std::vector<Vec3> _points;
    FIELDS(ConvexCollider, (Collider), _points);
};

}  // namespace Platform
