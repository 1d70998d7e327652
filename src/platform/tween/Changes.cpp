/*
 * Builds ready-made tweens for an object's position, scale and rotation. The moves and scalings
 * pass a getter and setter pair to GlideTo; turning builds its own change.
 */
#include "platform/tween/Changes.h"

#include "platform/scene/Object.h"

namespace Platform {

Tween MoveTo(Object& object, Vec3 localPosition, float seconds, Ease ease) {
    return GlideTo(object, &Object::LocalPosition, &Object::SetLocalPosition, localPosition, seconds, ease);
}

Tween MoveToWorld(Object& object, Vec3 position, float seconds, Ease ease) {
    return GlideTo(object, &Object::Position, &Object::SetPosition, position, seconds, ease);
}

Tween ScaleTo(Object& object, Vec3 scale, float seconds, Ease ease) {
    return GlideTo(object, &Object::LocalScale, &Object::SetLocalScale, scale, seconds, ease);
}

Tween ScaleTo(Object& object, float scale, float seconds, Ease ease) {
    return ScaleTo(object, Vec3(scale), seconds, ease);
}

// Scales the angles rather than interpolating between two rotations, which would lose full turns:
// with 720 degrees, a share of 0.25 is half a turn. Each share applies to the remembered start, so
// errors do not add up.
Tween TurnBy(Object& object, Vec3 degrees, float seconds, Ease ease) {
    return {[=, target = Handle<Object>(&object), from = std::optional<Quat>()](float share) mutable {
                if (!target) return;
                if (!from) from = target->LocalRotation();
                target->SetLocalRotation(*from * EulerRotation(degrees * share));
            },
            seconds, ease};
}

}  // namespace Platform
