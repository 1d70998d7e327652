#include "platform/Modules.h"

#include "platform/animation/AnimationController.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeTable.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/canvas/CanvasSystem.h"
#include "platform/container/Scope.h"
#include "platform/navigation/Navigation.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Stage.h"
#include "platform/services/ServicesModule.h"
#include "platform/storage/StorageModule.h"
#include "platform/web/WebClient.h"

namespace Platform {

// A system is a service of the outermost scope that subscribes to phases of the scheduler. Most are created at first
// need, so a world pays only for what it uses.
void AddPlatformModules([[maybe_unused]] Scope& systems, [[maybe_unused]] TypeTable& types) {
    // Storage, web and outside services
    AddStorage(systems);
    systems.Add<WebClient>();
    AddOutsideServices(systems, types);

    // Input and canvas
    AddCanvas(systems, types);

    // Animation and sound
    systems.Add<AnimationSystem>();
    systems.Add<AudioMixer>();
    systems.Add<AudioSystem>();
    types.Add<Animator, AudioSource, AudioListener>();

    // Physics and navigation
    AddPhysicsModule(systems, types);
    AddNavigationModule(systems, types);

    // Drawing and particles
    AddDrawing(systems, types);
    types.Add<ParticleSystem>();
}

}  // namespace Platform
