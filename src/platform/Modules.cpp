#include "platform/Modules.h"

#include "platform/container/Scope.h"

namespace Platform {

// A system is a service of the outermost scope that subscribes to phases of the scheduler. Most are created at first
// need, so a world pays only for what it uses.
void AddPlatformModules([[maybe_unused]] Scope& systems, [[maybe_unused]] TypeTable& types) {
    // Storage, web and outside services

    // Input and canvas

    // Tweens, animation and sound

    // Physics and navigation

    // Drawing and particles
}

}  // namespace Platform
