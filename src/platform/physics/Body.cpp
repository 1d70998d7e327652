/*
 * Keeps dynamic bodies in the list of Physics and shows their objects between the start and end of
 * a step.
 */
#include "platform/physics/Body.h"

#include "platform/physics/Physics.h"
#include "platform/scene/World.h"

namespace Platform {

void Body::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    // Leaving must come before the flag changes and joining after it, since both read it to decide
    // whether the list concerns them.
    if (IsRunning()) OnDisable();
    _kinematic = kinematic;
    _velocity = Vec3(0);
    if (IsRunning()) OnEnable();
}

void Body::OnEnable() {
    if (_kinematic) return;
    RestAtObject();
    GetWorld().Get<Physics>()._dynamicBodies.push_back(this);
}

void Body::OnDisable() {
    if (!_kinematic) std::erase(GetWorld().Get<Physics>()._dynamicBodies, this);
}

void Body::Show(float fraction) {
    Object& object = GetObject();
    if (object.Position() != _shown) return RestAtObject();
    object.SetPosition(Lerp(_stepStart, _stepEnd, fraction));
    // Read back because the next call compares exactly.
    _shown = object.Position();
}

void Body::RestAtObject() {
    _stepStart = _stepEnd = _shown = GetObject().Position();
}

}  // namespace Platform
