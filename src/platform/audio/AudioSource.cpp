#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/World.h"

namespace Platform {

void AudioSource::SetClip(Asset<SoundClip> clip) {
    Stop();
    _clip = std::move(clip);
}

namespace {

/// Active, or about to be: an object that is still waking from its building is switched on but not yet active.
bool IsOrWillBeActive(const Object& object) {
    for (const Object* above = &object; above; above = above->Parent()) {
        if (!above->IsSwitchedOn()) return false;
    }
    return true;
}

}  // namespace

void AudioSource::Play() {
    // Not `IsRunning`: another component of the same object may be enabled first, and play at once. Nor is it
    // `IsActive`: the services of a scene that is waking up start its music before its objects are enabled.
    if (!_clip || !IsEnabled() || !IsOrWillBeActive(GetObject())) return;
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
