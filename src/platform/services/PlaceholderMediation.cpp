/*
 * Plays a pretend rewarded video as a routine that holds the game clock, counts down and emits the
 * events of a real one. `_isAvailable` turns true in `Start` and is false while a video plays. The
 * countdown component reads the remaining time each frame.
 */
#include "platform/services/PlaceholderMediation.h"

#include <cmath>

#include "platform/canvas/Label.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Platform {

constexpr std::string_view VideoTemplate = "PlaceholderVideo";

void PlaceholderMediation::Start(const std::string&, const std::string&) {
    _isAvailable.Set(true);
}

void PlaceholderMediation::ValidateIntegration() {
    if (!_world.HasTemplate(VideoTemplate))
        Log::Warning("Videos cannot be shown without the template {}", VideoTemplate);
}

void PlaceholderMediation::ShowRewardedVideo(const std::string& placement) {
    if (_isAvailable.Value() && _world.HasTemplate(VideoTemplate)) {
        _videos += _world.GetScheduler().Run(Play(placement));
    } else {
        _events.Emit(AdEvent::ShowFailed, "no video is ready");
    }
}

// Takes the placement by value, because the routine runs on after its caller has returned.
Routine PlaceholderMediation::Play(std::string placement) {
    _secondsLeft = VideoSeconds;
    _isAvailable.Set(false);
    const Handle<Object> screen = &_world.Spawn(VideoTemplate, {.Parent = &_world.Root()});
    // A real video suspends the program. Without this, a countdown behind it would run out unseen.
    _world.Clock().SetHeld(true);
    _events.Emit(AdEvent::Opened, placement);
    _events.Emit(AdEvent::Started, placement);

    while (_secondsLeft > 0) {
        co_await NextFrame();
        // The clock is held, so the unheld time is counted. With 0.3 seconds left, a frame of 0.5
        // gives 0.
        if (!_isPaused) _secondsLeft = std::max(0.0f, _secondsLeft - _world.Clock().UnheldDelta());
    }

    _world.Clock().SetHeld(false);
    if (screen) screen->Destroy();
    for (const AdEvent event : {AdEvent::Ended, AdEvent::Rewarded, AdEvent::Closed}) _events.Emit(event, placement);
    _isAvailable.Set(true);
}

void PlaceholderVideoCountdown::OnFrame() {
    const int seconds = static_cast<int>(std::ceil(_mediation->SecondsLeft()));
    // Rounds up, so 2.1 shows as 3 and 0 appears only at the end. The text is set only when the
    // number changes.
    if (!_seconds || seconds == std::exchange(_shown, seconds)) return;
    _seconds->SetText(std::to_string(seconds));
}

}  // namespace Platform
