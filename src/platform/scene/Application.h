#pragma once

#include "platform/reactive/Property.h"

namespace Platform {

/// What the operating system says about the program as a whole. The window, or a test, passes it on.
class Application {
public:
    /// True on going to the background, false on coming back.
    const Stream<bool>& PauseChanged() const { return _paused.Changed(); }
    bool IsPaused() const { return _paused.Value(); }
    void SetPaused(bool paused) { _paused.Set(paused); }

    /// Comes once, while the scene and all services are still there.
    const Stream<>& Quitting() const { return _quitting; }
    bool HasQuit() const { return _quit; }
    void Quit() {
        if (!std::exchange(_quit, true)) _quitting.Emit();
    }

private:
    Property<bool> _paused;
    Stream<> _quitting;
    bool _quit = false;
};

}  // namespace Platform
