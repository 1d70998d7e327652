#pragma once

#include "platform/animation/AnimationClip.h"

namespace Platform {

/// A component that takes the `Alpha` and `Flash` channels of the joint it is on.
class AnimatedLook {
public:
    virtual void Animate(Channel channel, float value) = 0;

protected:
    ~AnimatedLook() = default;
};

}  // namespace Platform
