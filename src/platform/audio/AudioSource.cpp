#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace Platform {

void AudioSource::SetClip(Asset<SoundClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play() {
    // Not `IsRunning`: another component of the same object may be enabled first, and play at once.
    if (!_clip || !IsEnabled() || !GetObject().IsActive()) return;
    _time = 0;
    _startFrame = Clock().Frame();
    GetWorld().Get<AudioSystem>().Start(*this);
}

void AudioSource::OnEnable() {
    if (_playOnEnable) Play();
}

float AudioListener::PanOf(Vec3 point) const {
    return std::clamp(glm::dot(point - Ear(), GetObject().Right()) / _panWidth, -1.0f, 1.0f);
}

float AudioListener::GainOf(Vec3 point) const {
    const float nearness = 1 - InverseLerp(_near, _far, Distance(point, Ear()));
    return nearness * nearness;
}

void AudioListener::OnEnable() {
    GetWorld().Get<AudioSystem>().SetListener(*this);
}

Vec3 AudioListener::Ear() const {
    return GetObject().Position() + GetObject().Forward() * _ahead;
}

}  // namespace Platform
