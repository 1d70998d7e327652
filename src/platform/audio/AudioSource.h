#pragma once

#include "platform/assets/Asset.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Plays one clip at a time, on real time. It counts as playing from the call on, with or without a device, and
/// stops when it is switched off.
class AudioSource : public Component {
public:
    const Asset<SoundClip>& Clip() const { return _clip; }
    /// Stops what is playing.
    void SetClip(Asset<SoundClip> clip);
    void SetLoop(bool loop) { _loop = loop; }
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }
    /// A positioned source is heard from where its object is; any other fills both ears alike.
    void SetPositioned(bool positioned) { _positioned = positioned; }
    /// The name of a group of the `AudioMixer`.
    const std::string& Group() const { return _group; }
    void SetGroup(std::string_view group) { _group = group; }

    /// From the start. Does nothing without a clip or while it is switched off.
    void Play();
    void Stop() { _play = 0; }
    bool IsPlaying() const { return _play != 0; }

    FIELDS(AudioSource, (Component), _clip, _loop, _pitch, _volume, _positioned, _group, _playOnEnable);

private:
    friend class AudioSystem;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<SoundClip> _clip;
    bool _loop = false;
    float _pitch = 1;
    float _volume = 1;
    bool _positioned = false;
    std::string _group;
    bool _playOnEnable = false;

    std::uint64_t _play = 0;  // Numbers each start, so that a device can tell it from the last.
    std::int64_t _startFrame = 0;
    float _time = 0;
};

/// The ear for positioned sources; the one enabled last counts. Without one they play as if they were not positioned.
class AudioListener : public Component {
public:
    /// From -1, left, to 1.
    float PanOf(Vec3 point) const;
    float GainOf(Vec3 point) const;

    FIELDS(AudioListener, (Component), _ahead, _panWidth, _near, _far);

private:
    void OnEnable() override;

    Vec3 Ear() const;

    /// How far in front of its object the ear is: a camera high above listens where it looks.
    float _ahead = 0;
    /// A sound this far to the side is heard in one ear only.
    float _panWidth = 12;
    /// Sounds fade from full at `_near` to nothing at `_far`.
    float _near = 8;
    float _far = 45;
};

}  // namespace Platform
