/*
 * Plays a clip on a pooled audio source and hands the caller a stopper that is good for this use
 * only. The stopper carries the current request id, and OnDespawned raises that id, so a stopper
 * kept from an earlier use no longer matches and Stop ignores it. OnFrame ends the use once the
 * source falls silent or a fade runs out.
 */
#include "frame/sound/SoundPlayer.h"

#include "platform/scene/World.h"

namespace Game::Sound {

SoundStopper::SoundStopper(std::uint32_t requestId, SoundPlayer& soundPlayer)
    : _requestId(requestId), _soundPlayer(&soundPlayer) {}

void SoundStopper::Stop(float fadeTime) const {
    if (SoundPlayer* player = _soundPlayer.Get()) player->Stop(_requestId, fadeTime);
}

void SoundPlayer::OnCreate() {
    _audioSource = &GetObject().Get<AudioSource>();
    _normalGroup = _audioSource->Group();
    _normalVolume = _audioSource->Volume();
}

SoundStopper SoundPlayer::Play(const Asset<SoundClip>& clip, bool loop, float pitch, std::string_view audioMixerGroup) {
    // Play may come before OnCreate has run; the source's own group must be noted before the next
    // line replaces it.
    if (!_audioSource) OnCreate();
    _audioSource->SetGroup(audioMixerGroup.empty() ? std::string_view(_normalGroup) : audioMixerGroup);
    _audioSource->SetClip(clip);
    _audioSource->SetLoop(loop);
    _audioSource->SetPitch(pitch);
    _audioSource->Play();
    return {_requestId, *this};
}

void SoundPlayer::Stop(std::uint32_t requestId, float fadeOutTime) {
    if (requestId != _requestId) return;
    if (fadeOutTime < NoFade) {
        Silence();
        return;
    }
    _fadeOutStopTime = Clock().Time() + fadeOutTime;
    _fadeOutTime = fadeOutTime;
}

void SoundPlayer::Silence() {
    _audioSource->Stop();
    ReturnToPool();
}

void SoundPlayer::OnFrame() {
    if (!_audioSource->IsPlaying()) {
        ReturnToPool();
        return;
    }
    if (_fadeOutTime < NoFade) return;
    const auto remaining = static_cast<float>(_fadeOutStopTime - Clock().Time());
    if (remaining < 0) {
        Silence();
        return;
    }
    // A 2 s fade from a normal volume of 0.5 holds 0.5 until 1 s remains, then falls: 0.25 with
    // 0.5 s left.
    _audioSource->SetVolume(std::min(_normalVolume, remaining / _fadeOutTime));
}

void SoundPlayer::OnLateFrame() {
    if (IPositioned* target = _followTarget.Get()) GetObject().SetPosition(target->Position());
}

void SoundPlayer::OnSpawned() {
    PoolReadyComponent::OnSpawned();
    // A fade leaves the source quiet and its length set, so both are put back before the next use.
    _fadeOutTime = 0;
    if (_audioSource) _audioSource->SetVolume(_normalVolume);
}

void SoundPlayer::OnDespawned() {
    PoolReadyComponent::OnDespawned();
    _followTarget = nullptr;
    if (_audioSource) _audioSource->SetClip({});
    ++_requestId;
}

}  // namespace Game::Sound
