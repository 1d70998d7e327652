#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace Platform {

/// Makes the colliders on and below its object one moving thing. A dynamic body moves by its velocity over level
/// ground, slides along what it meets and is shoved aside by other bodies; it never turns, rises or falls. A
/// kinematic one goes wherever its object is put and yields to nothing.
class Body final : public Component {
public:
    bool IsKinematic() const { return _kinematic; }
    /// Also stops it.
    void SetKinematic(bool kinematic);

    /// After a fixed step, what is left of it once walls have had their share. A kinematic body's is always zero.
    Vec3 Velocity() const { return _velocity; }
    void SetVelocity(Vec3 velocity) { _velocity = _kinematic ? Vec3(0) : Flat(velocity); }
    void AddVelocity(Vec3 change) { SetVelocity(_velocity + change); }

    /// The share of its velocity that it loses per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag) { _drag = drag; }

    /// The contacts of all its colliders.
    const Stream<Contact>& ContactBegan() const { return _contactBegan; }
    const Stream<Contact>& ContactEnded() const { return _contactEnded; }

private:
    friend Collider;
    friend Physics;

    void OnEnable() override;
    void OnDisable() override;
    /// Puts the object that far along the last step's way. If something else has moved it, the body is there now.
    void Show(float fraction);
    void RestAtObject();

    bool _kinematic = false;
    float _drag = 0;
    FIELDS(Body, (Component), _kinematic, _drag);

    Vec3 _velocity{0};
    Vec3 _stepStart{0}, _stepEnd{0}, _shown{0};
    std::vector<Collider*> _colliders;
    Stream<Contact> _contactBegan, _contactEnded;
};

}  // namespace Platform
