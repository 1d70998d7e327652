#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "frame/pools/ComponentPool.h"
#include "frame/sound/SoundPlayer.h"
#include "platform/container/Participants.h"

namespace Game::Common::ToolsExtensions {
class AudioFxInfo;
}

namespace Game::Services {
class SoundVolumeService;
}

namespace Game::Sound {

class IAudioMixerGroupSource;

/// The templates that a scene's sound is made from.
struct SfxSettings {
    TemplateRef MusicAudioSource;
    TemplateRef EnvironmentAudioSource;
    TemplateRef SfxSoundPlayer;
    TemplateRef UiSoundPlayer;

    FIELDS(SfxSettings, (), MusicAudioSource, EnvironmentAudioSource, SfxSoundPlayer, UiSoundPlayer);
};

/// All sound of one scene: positioned effects and interface sounds from pools of players, the music and the
/// ambience. The same clip does not start twice within 0.1 s of game time.
class SfxManager : public Ticker {
public:
    static constexpr float SOUND_INTERSECTION_INTERVAL = 0.1f;

    SfxManager(const SfxSettings& sfxSettings, Services::SoundVolumeService& soundVolumeService, World& world);
    ~SfxManager() override;

    std::optional<SoundStopper> PlaySfxSound(const Asset<SoundClip>& clip, Vec3 position, bool loop, float pitch,
                                             ::Game::Common::ToolsExtensions::AudioFxInfo* fxInfo);
    std::optional<SoundStopper> PlaySfxSound(const Asset<SoundClip>& clip, Vec3 position, bool loop = false,
                                             IPositioned* followTarget = nullptr, float pitch = 1,
                                             IAudioMixerGroupSource* channelSource = nullptr);
    /// The core of the others: the group is one of the mixer's, or empty for the player's own.
    std::optional<SoundStopper> PlaySfxSoundOn(const Asset<SoundClip>& clip, Vec3 position, bool loop,
                                               IPositioned* followTarget, float pitch, std::string_view audioChannel);
    /// On an interface player, with no interval between equal clips.
    void PlayUiSound(const Asset<SoundClip>& clip, bool loop = false);

    void PlayMusic(const Asset<SoundClip>& music, std::function<void()> onTrackComplete,
                   std::string_view audioMixerGroup = {});
    void ClearMusic();
    void PlayEnvironment(const Asset<SoundClip>& clip, std::string_view audioMixerGroup = {});
    void ClearEnvironment();

    AudioSource* MusicSource() const { return _musicPlayer.Get(); }
    AudioSource* EnvironmentSource() const { return _environmentPlayer.Get(); }

    void Tick() override;

private:
    struct SoundInfo {
        const SoundClip* AudioClip;
        double NextSoundTime;
    };

    AudioSource* CopySource(const TemplateRef& source, Object& holder);

    Services::SoundVolumeService& _soundVolumeService;
    World& _world;
    Handle<Object> _holder3d, _holder2d;
    std::deque<SoundInfo> _soundInfos;
    std::unique_ptr<Skaltools::Pools::ComponentPool<SoundPlayer>> _sfxPlayersPool;
    std::unique_ptr<Skaltools::Pools::ComponentPool<SoundPlayer>> _uiPlayersPool;
    Handle<AudioSource> _musicPlayer;
    Handle<AudioSource> _environmentPlayer;
    Subscription _musicTrackSubscription;
};

}  // namespace Game::Sound
