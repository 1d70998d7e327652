/*
 * Turns volumes from 0 to 1 into mixer levels and remembers them in the store. One frame after
 * construction Init takes the mixer's own levels as full loudness, then sends the stored volumes
 * through the public setters. Each setter passes its key, full level and property to SetVolume,
 * which does the work for all three.
 */
#include "frame/registries/SoundVolumeService.h"

#include <cmath>

#include "frame/sound/AudioFxInfo.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/storage/KeyValueStore.h"

namespace Game::Services {

SoundVolumeService::SoundVolumeService(AudioMixer& audioMixer, KeyValueStore& store, Scheduler& scheduler)
    : _audioMixer(audioMixer), _store(store), _init(scheduler.AfterFrames(1, [this] { Init(); })) {}

void SoundVolumeService::Init() {
    // Read before the setters below, which overwrite these levels in the mixer. A missing level
    // counts as 0.
    _defaultMusicVolume = _audioMixer.Level(MUSIC_KEY).value_or(0);
    _defaultSfxVolume = _audioMixer.Level(SFX_KEY).value_or(0);
    _defaultAmbienceVolume = _audioMixer.Level(AMBIENCE_KEY).value_or(0);
    SetSfxVolume(Stored(SFX_KEY));
    SetMusicVolume(Stored(MUSIC_KEY));
    SetAmbienceVolume(Stored(AMBIENCE_KEY));
}

float SoundVolumeService::Stored(std::string_view key) const {
    const float stored = _store.GetFloat(key, 1);
    // A damaged store must not reach the mixer.
    return std::isfinite(stored) ? stored : 1;
}

void SoundVolumeService::SetMusicVolume(float normalizedVolume) {
    SetVolume(MUSIC_KEY, normalizedVolume, _defaultMusicVolume, _musicVolume);
}

void SoundVolumeService::SetSfxVolume(float normalizedVolume) {
    SetVolume(SFX_KEY, normalizedVolume, _defaultSfxVolume, _sfxVolume);
}

void SoundVolumeService::SetAmbienceVolume(float normalizedVolume) {
    SetVolume(AMBIENCE_KEY, normalizedVolume, _defaultAmbienceVolume, _ambienceVolume);
}

void SoundVolumeService::SetVolume(std::string_view key, float normalizedVolume, float fullLevel,
                                   Property<float>& volume) {
    // Not a number becomes 1, 1.7 becomes 1 and -0.2 becomes 0.
    const float value = std::isnan(normalizedVolume) ? 1 : Clamp01(normalizedVolume);
    // An unchanged value ends here: no write to the store, no word to subscribers.
    if (Approximately(value, volume.Value())) return;
    // 0 gives the disabled level, 1 the full level, 0.5 the midpoint between them.
    _audioMixer.SetLevel(key, Lerp(DISABLED_SOUND_VOLUME, fullLevel, value));
    _store.Set(key, static_cast<double>(value));
    _store.Flush();
    // Last, so that subscribers run when mixer and store already have the value.
    volume.Set(value);
}

void SoundVolumeService::CheckSfxAudioChannel(const Sound::IAudioMixerGroupSource& channelSource) const {
    const std::string& channel = channelSource.Channel();
    if (channel.empty() || _audioMixer.HasGroup(channel)) return;
    Log::Error("SoundVolumeService: cannot find group {}", channel);
}

}  // namespace Game::Services
