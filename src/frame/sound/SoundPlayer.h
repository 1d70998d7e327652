#pragma once

#include <cstdint>

#include "frame/effects/Placeable.h"
#include "frame/pools/PoolReady.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Component.h"

namespace Game::Sound {

class SoundPlayer;

/// Stops or fades out exactly the sound it was handed for; once its player has been reused it does nothing.
class SoundStopper {
public:
    SoundStopper(std::uint32_t requestId, SoundPlayer& soundPlayer);

    void Stop(float fadeTime) const;
    void Dispose() const { Stop(0); }

private:
    std::uint32_t _requestId;
    Handle<SoundPlayer> _soundPlayer;
};

/// A pooled source that plays one sound effect, follows a thing, fades out, and goes back to its pool when done.
class SoundPlayer final : public PoolReadyComponent {
public:
    void Place(Vec3 position) { GetObject().SetPosition(position); }
    /// Follows it until it goes, or the player returns.
    void SetFollowTarget(IPositioned* followTarget) { _followTarget = followTarget; }
    /// The group is one of the mixer's, or empty for the player's own.
    SoundStopper Play(const Asset<SoundClip>& clip, bool loop, float pitch, std::string_view audioMixerGroup);
    void Stop(std::uint32_t requestId, float fadeOutTime);

    std::uint32_t RequestId() const { return _requestId; }
    AudioSource& Source() const { return *_audioSource; }

    void OnDespawned() override;
    void OnSpawned() override;

    FIELDS(SoundPlayer, (PoolReadyComponent));

private:
    static constexpr float NoFade = 0.01f;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void Silence();

    std::uint32_t _requestId = 1;
    AudioSource* _audioSource = nullptr;
    float _normalVolume = 1;
    double _fadeOutStopTime = 0;
    float _fadeOutTime = 0;
    std::string _normalGroup;
    Handle<IPositioned> _followTarget;
};

}  // namespace Game::Sound
