/*
 * Runs one hand-out of a pooled effect at a time. OnSpawned must come before Play, because it arms
 * the single return that ReturnToPool allows. While playing, OnLateFrame keeps the effect at a
 * fixed offset from its target; the particle system's stopped notice, Stop or the gentle stop's
 * timer then ends the hand-out.
 */
#include "frame/effects/VfxPoolComponent.h"

#include "platform/core/Log.h"
#include "platform/scene/Object.h"

namespace Common::Vfx {

void VfxPoolComponent::OnCreate() {
    _rootParticleSystem = GetObject().FindBelow<ParticleSystem>(Search::InactiveToo);
    if (!_rootParticleSystem) {
        Log::Error("VfxPoolComponent: There are no particle systems in children to work with ({})", GetObject().Path());
        return;
    }
    // The search starts at the root system's object, so looping is set only on systems in that
    // branch.
    _allParticleSystems = _rootParticleSystem->GetObject().FindAllBelow<ParticleSystem>(Search::InactiveToo);
    _rootParticleSystem->SetAutoPlay(false);
    _stopped = _rootParticleSystem->Stopped().Subscribe([this] { ReturnToPool(); });
}

void VfxPoolComponent::Play(Vec3 position, bool loop, ::Game::IPlaceable* followTarget) {
    _followTarget = followTarget;
    _followsTransform = false;
    GetObject().SetActive(true);
    GetObject().SetPosition(position);
    _playing = true;
    if (!_rootParticleSystem) {
        ReturnToPool();
        return;
    }
    SetLoopStatus(loop);
    _rootParticleSystem->Play();
    // The offset is in world axes and does not turn with the target: an effect at (5, 0, 0) on a
    // target at (3, 0, 0) keeps (2, 0, 0), and is at (12, 0, 0) once the target reaches (10, 0,
    // 0).
    if (followTarget) _relativePosition = position - followTarget->Position();
}

void VfxPoolComponent::Play(Vec3 position, bool loop, Object* followTransform) {
    if (!followTransform) {
        Play(position, loop, static_cast<::Game::IPlaceable*>(nullptr));
        return;
    }
    if (!_transformWrapper) _transformWrapper = std::make_unique<::Game::TransformPlaceableWrapper>();
    _transformWrapper->SetTransform(followTransform);
    Play(position, loop, _transformWrapper.get());
    // Set last, because the Play called above clears it.
    _followsTransform = true;
}

void VfxPoolComponent::SetLoopStatus(bool loop) {
    for (ParticleSystem* system : _allParticleSystems) system->SetLoop(loop);
}

void VfxPoolComponent::OnLateFrame() {
    ::Game::IPlaceable* target = _followTarget.Get();
    // A target that has gone leaves the effect where it last was.
    if (target && _followsTransform && !_transformWrapper->Transform()) target = nullptr;
    if (!target) {
        StopFollowing();
        return;
    }
    GetObject().SetPosition(target->Position() + _relativePosition);
    // A zero forward gives no direction to face, so the former rotation stays.
    if (const Vec3 forward = target->Forward(); LengthSquared(forward) > 0) {
        GetObject().SetRotation(FacingRotation(forward, WorldUp));
    }
}

void VfxPoolComponent::StopFollowing() {
    _followTarget = nullptr;
    _followsTransform = false;
}

void VfxPoolComponent::Stop() {
    StopFollowing();
    // If clearing raises the stopped notice, that already returns the effect and the call below
    // does nothing.
    if (_rootParticleSystem) _rootParticleSystem->StopAndClear();
    ReturnToPool();
}

void VfxPoolComponent::StopGently(float delayTime) {
    // An effect that is not playing gets no timer, which could otherwise end its next hand-out.
    if (!_playing) return;
    StopFollowing();
    if (_rootParticleSystem) _rootParticleSystem->Stop();
    _gentleStop = After(delayTime, [this] { ReturnToPool(); });
}

void VfxPoolComponent::ReturnToPool() {
    // One return a hand-out: the stopped notice and the gentle stop's timer may both come.
    if (!std::exchange(_handedOut, false)) return;
    _playing = false;
    // A timer left running would find the flag armed again by the next hand-out and return that
    // one too early.
    _gentleStop.End();
    PoolReadyComponent::ReturnToPool();
}

void VfxPoolComponent::OnSpawned() {
    _handedOut = true;
}

void VfxPoolComponent::OnDespawned() {
    StopFollowing();
    GetObject().SetActive(false);
}

}  // namespace Common::Vfx
