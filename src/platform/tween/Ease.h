#pragma once

#include "platform/core/Fields.h"

namespace Platform {

/// The standard easing curves. `Back` overshoots by 1.70158.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InBounce,
    OutBounce
};
ENUM_NAMES(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InExpo,
           OutExpo, InOutExpo, InBack, OutBack, InOutBack, InElastic, OutElastic, InBounce, OutBounce);

/// The eased share of the way at `progress`: exactly 0 up to 0 and exactly 1 from 1 on.
float Eased(Ease ease, float progress);

}  // namespace Platform
