#pragma once

#include <limits>

#include "platform/audio/AudioMixer.h"
#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Platform {
class KeyValueStore;
class Scheduler;
}  // namespace Platform

namespace Game::Sound {
class IAudioMixerGroupSource;
}

namespace Game::Services {

/// The music, sound-effect and ambience volumes: applied to the mixer and kept in the store across runs.
class SoundVolumeService {
public:
    static constexpr float DISABLED_SOUND_VOLUME = AudioMixer::Silent;
    static constexpr std::string_view MUSIC_KEY = "MusicVolume";
    static constexpr std::string_view SFX_KEY = "SfxVolume";
    static constexpr std::string_view AMBIENCE_KEY = "AmbienceVolume";

    /// Reads the stored volumes one frame later, once the mixer has its levels.
    SoundVolumeService(AudioMixer& audioMixer, KeyValueStore& store, Scheduler& scheduler);

    /// From 0 to 1; not a number until the first frame has passed.
    const Property<float>& MusicVolume() const { return _musicVolume; }
    const Property<float>& SfxVolume() const { return _sfxVolume; }
    const Property<float>& AmbienceVolume() const { return _ambienceVolume; }

    void SetMusicVolume(float normalizedVolume);
    void SetSfxVolume(float normalizedVolume);
    void SetAmbienceVolume(float normalizedVolume);

    /// Reports a sound's channel that the mixer does not have; the sound then keeps it and plays unmixed.
    void CheckSfxAudioChannel(const Sound::IAudioMixerGroupSource& channelSource) const;

private:
    void Init();
    void SetVolume(std::string_view key, float normalizedVolume, float fullLevel, Property<float>& volume);
    float Stored(std::string_view key) const;

    AudioMixer& _audioMixer;
    KeyValueStore& _store;
    Property<float> _musicVolume{std::numeric_limits<float>::quiet_NaN()};
    Property<float> _sfxVolume{std::numeric_limits<float>::quiet_NaN()};
    Property<float> _ambienceVolume{std::numeric_limits<float>::quiet_NaN()};
    float _defaultMusicVolume = 0, _defaultSfxVolume = 0, _defaultAmbienceVolume = 0;
    Subscription _init;
};

}  // namespace Game::Services
