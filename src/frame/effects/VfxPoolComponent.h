#pragma once

#include "frame/effects/Placeable.h"
#include "frame/pools/PoolReady.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/Component.h"

namespace Common::Vfx {

/// A pooled particle effect: plays its systems, follows a thing, and goes back to its pool once when it is done.
class VfxPoolComponent final : public ::Skaltools::Pools::PoolReadyComponent {
public:
    void Play(Vec3 position, bool loop, ::Game::IPlaceable* followTarget);
    void Play(Vec3 position, bool loop, Object* followTransform);
    /// Stops and clears at once, and returns.
    void Stop();
    /// Stops emitting, lets the live particles run out and returns after that many seconds at the latest.
    void StopGently(float delayTime);
    void SetLoopStatus(bool loop);

    bool IsPlaying() const { return _playing; }

    void ReturnToPool() override;
    void OnDespawned() override;
    void OnSpawned() override;

    FIELDS(VfxPoolComponent, (PoolReadyComponent));

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void StopFollowing();

    ParticleSystem* _rootParticleSystem = nullptr;
    std::vector<ParticleSystem*> _allParticleSystems;
    Handle<::Game::IPlaceable> _followTarget;
    bool _followsTransform = false;
    std::unique_ptr<::Game::TransformPlaceableWrapper> _transformWrapper;
    Vec3 _relativePosition{0};
    bool _playing = false;
    bool _handedOut = false;
    Subscription _stopped;
    Subscription _gentleStop;
};

}  // namespace Common::Vfx
