#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

struct Light;

/// The light of a scene: a sun, the sky's fill and the ground's. The newest enabled one counts; without any the
/// defaults hold. A surface's colour is multiplied by the fill plus its share of the sun.
class Lighting : public Component {
public:
    Light ToLight() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Degrees above the horizon, and the yaw at which the sun stands.
    float _sunHeight = 50;
    float _sunYaw = -118;
    Color _sun{0.6f, 0.5f, 0.33f};
    Color _sky{0.58f, 0.61f, 0.76f};
    Color _bounce{0.47f, 0.41f, 0.44f};
    /// Added along the outline of whatever moves.
    Color _rim{0.4f, 0.42f, 0.46f};
    Color _vignette{0.12f, 0.08f, 0.22f, 0.3f};

    FIELDS(Lighting, (Component), _sunHeight, _sunYaw, _sun, _sky, _bounce, _rim, _vignette);
};

}  // namespace Platform
