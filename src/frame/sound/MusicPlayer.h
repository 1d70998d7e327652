#pragma once

#include <vector>

#include "platform/assets/Asset.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Installer.h"
#include "records/Namespaces.h"

namespace Game::Services {
class SoundVolumeService;
}

namespace Game::Sound {

class SfxManager;

/// Loops a scene's playlist and its ambience while their volumes are up.
class MusicPlayer : public Tracked {
public:
    MusicPlayer(SfxManager& sfxManager, Services::SoundVolumeService& soundVolumeService,
                std::vector<Asset<SoundClip>> musicClips, Asset<SoundClip> environmentClip,
                std::string environmentAudioMixerGroup);
    ~MusicPlayer();

    void SetMusicActive(bool active);
    void SetAmbienceActive(bool active);

    const Asset<SoundClip>& CurrentTrack() const { return _current; }

private:
    static constexpr float AudibleVolume = 0.01f;

    void ChangeTrack();

    SfxManager& _sfxManager;
    std::vector<Asset<SoundClip>> _musicClips;
    size_t _nextTrack = 0;
    Asset<SoundClip> _environmentClip;
    std::string _environmentAudioMixerGroup;
    Asset<SoundClip> _current;
    std::optional<bool> _musicOn, _ambienceOn;
    Subscriptions _subscriptions;
};

/// Gives a scene its music: a playlist that loops and an ambience beside it. Without music it has neither.
class SceneMusicInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(SceneMusicInstaller, (Installer), _musicClips, _environmentClip, _environmentAudioMixerGroup);

private:
    std::vector<Asset<SoundClip>> _musicClips;
    Asset<SoundClip> _environmentClip;
    std::string _environmentAudioMixerGroup;
};

}  // namespace Game::Sound
