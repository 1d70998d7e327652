/*
 * Turns the scene's light settings into the `Light` that is drawn with, and enters itself in the
 * stage's list for as long as it is enabled.
 */
#include "platform/render/Lighting.h"

#include "platform/render/Shot.h"
#include "platform/render/Stage.h"
#include "platform/scene/World.h"

namespace Platform {

Light Lighting::ToLight() const {
    // Filled by position, so the order must follow the members of `Light`.
    return {EulerRotation({-_sunHeight, _sunYaw, 0}) * WorldForward,
            ToVector(_sun),
            ToVector(_sky),
            ToVector(_bounce),
            ToVector(_rim),
            ToVector(_vignette)};
}

void Lighting::OnEnable() {
    GetWorld().Get<Stage>().Lights.Add(*this);
}

void Lighting::OnDisable() {
    GetWorld().Get<Stage>().Lights.Remove(*this);
}

}  // namespace Platform
