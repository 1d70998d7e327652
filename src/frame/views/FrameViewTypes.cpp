/*
 * Registers classes of sound, effects, touch and animation with the type table that the caller
 * passes in. It keeps no state, so the table is the only thing changed, and the call has to come
 * before the table is asked for one of these classes.
 */
#include "frame/views/FrameViewTypes.h"

#include "frame/animation/AnimationPointCatcher.h"
#include "frame/animation/PhysCollisionDetector.h"
#include "frame/animation/StateCatcher.h"
#include "frame/animation/WalkAnimator.h"
#include "frame/effects/VfxPoolComponent.h"
#include "frame/sound/MusicPlayer.h"
#include "frame/sound/SfxManager.h"
#include "frame/sound/SoundPlayer.h"
#include "frame/sound/UiEventSounds.h"
#include "frame/touch/TouchUI2DRaycaster.h"
#include "platform/animation/Animator.h"
#include "platform/assets/TypeTable.h"

namespace Game {

void AddFrameViewTypes(TypeTable& types) {
    types.Add<SoundPlayer, SceneMusicInstaller, UiCommandSoundsInstaller, VfxPoolComponent, Touch2dCollider>();
    types.Add<AnimationPointCatcher, StateSenderBehaviour, StateCatcher, WalkAnimator, RigidbodyVelocitySource,
              NavMeshVelocitySource, PhysCollisionDetector>();
}

}  // namespace Game
