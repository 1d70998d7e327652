#pragma once

#include <functional>

#include "platform/core/Math.h"
#include "platform/reactive/Stream.h"

namespace Platform {

/// Where drawing and the lazy animators meet.
class AnimationSystem {
public:
    /// Whether something that stands at that point may be in the picture.
    using IsSeen = std::function<bool(Vec3)>;

    /// Moves the joints of the lazy animators that are seen. Whoever draws calls this first.
    void PoseSeen(const IsSeen& isSeen) { _drawing.Emit(isSeen); }

private:
    friend class Animator;

    Stream<IsSeen> _drawing;
};

}  // namespace Platform
