#pragma once

#include "platform/reactive/Subscription.h"
#include "records/Namespaces.h"

namespace Platform {
class World;
}

namespace Game::Services {

/// Pauses and resumes game time, at once or easing the scale down. Pauses do not nest: one unpause ends them all.
class TimeScaleService {
public:
    explicit TimeScaleService(World& world);

    /// With a `tweenTime` the scale eases to `tweenEndValue` on real time; without one it drops to 0 at once.
    void Pause(float tweenTime = 0, float tweenEndValue = 0);
    /// Back to the scale that the last immediate pause from unpaused found (1 if none did).
    void Unpause();

    bool IsPaused() const { return _isPaused; }
    float CurrentScale() const;
    void SetCurrentScale(float scale);

private:
    World& _world;
    float _unPausedScale = 1;
    Subscription _sequence;
    bool _isPaused = false;
};

}  // namespace Game::Services
