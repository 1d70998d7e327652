#pragma once

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/tween/Tween.h"

// Single changes, to play as they are or to build timelines from. Each reads its start value when its step starts,
// and does nothing once its target has gone.
namespace Platform {

class Object;

inline constexpr Ease DefaultEase = Ease::OutQuad;

/// Hands `set` values between two that are known now.
template <class T, class Set>
Tween Glide(T from, T to, float seconds, Set set, Ease ease = DefaultEase) {
    return {[=](float share) { set(share == 1 ? to : Lerp(from, to, share)); }, seconds, ease};
}

/// Takes whatever `get` reads and `set` writes to `to`.
template <std::invocable Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween Glide(Get get, Set set, std::type_identity_t<T> to, float seconds, Ease ease = DefaultEase) {
    return {[=, from = std::optional<T>()](float share) mutable {
                if (!from) from = get();
                set(share == 1 ? to : Lerp(*from, to, share));
            },
            seconds, ease};
}

/// The same for a property of an object or component: `GlideTo(lamp, &Lamp::Glow, &Lamp::SetGlow, 1.0f, 0.3f)`.
template <class Target, class Get, class Set, class T>
Tween GlideTo(Target& target, Get get, Set set, T to, float seconds, Ease ease = DefaultEase) {
    return {[=, handle = Handle<Target>(&target), from = std::optional<T>()](float share) mutable {
                if (!handle) return;
                if (!from) from = std::invoke(get, *handle);
                std::invoke(set, *handle, share == 1 ? to : Lerp(*from, to, share));
            },
            seconds, ease};
}

Tween MoveTo(Object& object, Vec3 localPosition, float seconds, Ease ease = DefaultEase);
Tween MoveToWorld(Object& object, Vec3 position, float seconds, Ease ease = DefaultEase);
Tween ScaleTo(Object& object, Vec3 scale, float seconds, Ease ease = DefaultEase);
Tween ScaleTo(Object& object, float scale, float seconds, Ease ease = DefaultEase);
/// Adds pitch, yaw and roll in degrees to the local rotation; a full turn or more is turned in full.
Tween TurnBy(Object& object, Vec3 degrees, float seconds, Ease ease = DefaultEase);

}  // namespace Platform
