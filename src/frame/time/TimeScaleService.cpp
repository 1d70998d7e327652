/*
 * Pauses and resumes by changing the scale of the world's clock. Each call first ends a running
 * glide, which would otherwise go on overwriting the new scale.
 */
#include "frame/time/TimeScaleService.h"

#include <cmath>

#include "platform/scene/World.h"
#include "platform/tween/Changes.h"

namespace Game::Services {

TimeScaleService::TimeScaleService(World& world) : _world(world) {}

void TimeScaleService::Pause(float tweenTime, float tweenEndValue) {
    _sequence.End();
    if (std::abs(tweenTime) < 1e-6f) {
        // A second immediate pause would read 0 here, and Unpause would then restore 0 and leave
        // the game frozen.
        if (!_isPaused) _unPausedScale = CurrentScale();
        SetCurrentScale(0);
    } else {
        _sequence = Glide([this] { return CurrentScale(); }, [this](float scale) { SetCurrentScale(scale); },
                          tweenEndValue, tweenTime, Ease::OutExpo)
                        .Unscaled()
                        .Play(_world);
    }
    _isPaused = true;
}

void TimeScaleService::Unpause() {
    _sequence.End();
    SetCurrentScale(_unPausedScale);
    _isPaused = false;
}

float TimeScaleService::CurrentScale() const {
    return _world.Clock().Scale();
}

void TimeScaleService::SetCurrentScale(float scale) {
    _world.Clock().SetScale(scale);
}

}  // namespace Game::Services
