#include "frame/sound/MusicPlayer.h"

#include "frame/registries/SoundVolumeService.h"
#include "frame/sound/SfxManager.h"
#include "platform/core/Log.h"

namespace Game::Sound {

MusicPlayer::MusicPlayer(SfxManager& sfxManager, Services::SoundVolumeService& soundVolumeService,
                         std::vector<Asset<SoundClip>> musicClips, Asset<SoundClip> environmentClip,
                         std::string environmentAudioMixerGroup)
    : _sfxManager(sfxManager),
      _musicClips(std::move(musicClips)),
      _environmentClip(std::move(environmentClip)),
      _environmentAudioMixerGroup(std::move(environmentAudioMixerGroup)) {
    // Each follows its volume as a switch: told at once, then only when it flips.
    _subscriptions += soundVolumeService.MusicVolume().Subscribe([this](float volume) {
        const bool on = volume > AudibleVolume;
        if (std::exchange(_musicOn, on) != on) SetMusicActive(on);
    });
    _subscriptions += soundVolumeService.AmbienceVolume().Subscribe([this](float volume) {
        const bool on = volume > AudibleVolume;
        if (std::exchange(_ambienceOn, on) != on) SetAmbienceActive(on);
    });
}

MusicPlayer::~MusicPlayer() {
    _subscriptions.Clear();
    _current = {};
}

void MusicPlayer::SetMusicActive(bool active) {
    if (active) {
        ChangeTrack();
        return;
    }
    _sfxManager.ClearMusic();
    _current = {};
}

void MusicPlayer::ChangeTrack() {
    if (_musicClips.empty()) return;
    Asset<SoundClip> next = _musicClips[_nextTrack];
    _nextTrack = (_nextTrack + 1) % _musicClips.size();
    if (_current && _current != next) _sfxManager.ClearMusic();
    _current = std::move(next);
    // The clips came with the scene, so a track is ready by the time it is due, unless it could not be read: then the
    // playlist stops rather than skipping on every frame.
    if (!_current) {
        Log::Error("Cannot load music");
        return;
    }
    _sfxManager.PlayMusic(_current, Guard(this, [this] { ChangeTrack(); }));
}

void MusicPlayer::SetAmbienceActive(bool active) {
    if (!active) {
        _sfxManager.ClearEnvironment();
        return;
    }
    if (_environmentClip) _sfxManager.PlayEnvironment(_environmentClip, _environmentAudioMixerGroup);
}

void SceneMusicInstaller::InstallBindings(Scope& scope) {
    if (_musicClips.empty()) return;
    scope.Add<MusicPlayer>(_musicClips, _environmentClip, _environmentAudioMixerGroup).Eager();
}

}  // namespace Game::Sound
