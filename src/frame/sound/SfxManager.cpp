/*
 * Plays a scene's effects and interface sounds through two pools of players, and its music and
 * ambience through one audio source each. Effect requests converge on PlaySfxSoundOn, which turns
 * away a clip still listed in _soundInfos; Tick takes expired entries off that list. Music reports
 * its end through a timer, held in _musicTrackSubscription, that PlayMusic starts and ClearMusic
 * ends.
 */
#include "frame/sound/SfxManager.h"

#include "frame/registries/SoundVolumeService.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace Game::Sound {

SfxManager::SfxManager(const SfxSettings& sfxSettings, Services::SoundVolumeService& soundVolumeService, World& world)
    : _soundVolumeService(soundVolumeService), _world(world) {
    Object& holder3d = world.NewObject("SoundPlayers3D");
    Object& holder2d = world.NewObject("SoundPlayers2D");
    _holder3d = &holder3d;
    _holder2d = &holder2d;
    _musicPlayer = CopySource(sfxSettings.MusicAudioSource, holder2d);
    _environmentPlayer = CopySource(sfxSettings.EnvironmentAudioSource, holder2d);
    _sfxPlayersPool = std::make_unique<Skaltools::Pools::ComponentPool<SoundPlayer>>(
        std::make_unique<Skaltools::Pools::TemplateObjectSource<SoundPlayer>>(world,
                                                                              sfxSettings.SfxSoundPlayer.Address),
        &holder3d, 10);
    _uiPlayersPool = std::make_unique<Skaltools::Pools::ComponentPool<SoundPlayer>>(
        std::make_unique<Skaltools::Pools::TemplateObjectSource<SoundPlayer>>(world, sfxSettings.UiSoundPlayer.Address),
        &holder2d, 5);
}

// The timer ends first, so no track callback arrives during teardown. The pools go before the
// holders they were given, and the handles are checked because a holder may already be gone.
SfxManager::~SfxManager() {
    _musicTrackSubscription.End();
    _sfxPlayersPool.reset();
    _uiPlayersPool.reset();
    if (Object* holder = _holder3d.Get()) holder->Destroy();
    if (Object* holder = _holder2d.Get()) holder->Destroy();
}

// Returns null for an empty template or one without an audio source. The music or ambience then
// stays silent, as its methods check the handle on each call.
AudioSource* SfxManager::CopySource(const TemplateRef& source, Object& holder) {
    if (!source) return nullptr;
    Object& copy = _world.Spawn(source.Address, {.Parent = &holder});
    copy.SetLocalPosition(Vec3(0));
    auto* audio = copy.Find<AudioSource>();
    if (audio) {
        // Music must end for the next track to follow; PlayEnvironment turns looping on again for
        // the ambience.
        audio->SetLoop(false);
        audio->SetPositioned(false);
    }
    return audio;
}

std::optional<SoundStopper> SfxManager::PlaySfxSound(const Asset<SoundClip>& clip, Vec3 position, bool loop,
                                                     float pitch,
                                                     ::Game::Common::ToolsExtensions::AudioFxInfo* fxInfo) {
    // Passing the info as a channel source needs its full type, hence the include of
    // AudioFxInfo.h.
    return PlaySfxSound(clip, position, loop, nullptr, pitch, fxInfo);
}

std::optional<SoundStopper> SfxManager::PlaySfxSound(const Asset<SoundClip>& clip, Vec3 position, bool loop,
                                                     IPositioned* followTarget, float pitch,
                                                     IAudioMixerGroupSource* channelSource) {
    if (!channelSource) return PlaySfxSoundOn(clip, position, loop, followTarget, pitch, {});
    // This only logs an unknown group; the sound is still played with that channel.
    _soundVolumeService.CheckSfxAudioChannel(*channelSource);
    return PlaySfxSoundOn(clip, position, loop, followTarget, pitch, channelSource->Channel());
}

std::optional<SoundStopper> SfxManager::PlaySfxSoundOn(const Asset<SoundClip>& clip, Vec3 position, bool loop,
                                                       IPositioned* followTarget, float pitch,
                                                       std::string_view audioChannel) {
    if (!clip) return std::nullopt;
    // Clips are matched by address alone, whatever their position or channel. A clip accepted at
    // 5.00 s is listed until the first Tick at or after 5.10 s, so a request at 5.05 s gets no
    // stopper.
    for (const SoundInfo& info : _soundInfos) {
        if (info.AudioClip == clip.get()) return std::nullopt;
    }
    // Every entry waits the same interval, so the queue stays in order of time and Tick need look
    // only at its front. The clip pointer is compared, never followed, so the entry need not keep
    // the clip alive.
    _soundInfos.push_back({clip.get(), _world.Clock().Time() + SOUND_INTERSECTION_INTERVAL});
    SoundPlayer* player = _sfxPlayersPool->GetObject();
    if (!player) return std::nullopt;
    player->Place(position);
    if (followTarget) player->SetFollowTarget(followTarget);
    return player->Play(clip, loop, pitch, audioChannel);
}

void SfxManager::PlayUiSound(const Asset<SoundClip>& clip, bool loop) {
    if (!clip) return;
    // The stopper is dropped, so the caller gets no means to stop this sound.
    if (SoundPlayer* player = _uiPlayersPool->GetObject()) (void)player->Play(clip, loop, 1, {});
}

void SfxManager::Tick() {
    while (!_soundInfos.empty() && _world.Clock().Time() >= _soundInfos.front().NextSoundTime) _soundInfos.pop_front();
}

void SfxManager::PlayMusic(const Asset<SoundClip>& music, std::function<void()> onTrackComplete,
                           std::string_view audioMixerGroup) {
    // Ends the previous track's timer, which would otherwise call back in the middle of the new
    // one. This happens even when there is no player.
    _musicTrackSubscription.End();
    AudioSource* player = _musicPlayer.Get();
    if (!player) {
        Log::Warning("playing clip canceled _musicPlayer == null");
        return;
    }
    player->SetClip(music);
    // With an empty name the source keeps the group it had, including one set by an earlier call.
    if (!audioMixerGroup.empty()) player->SetGroup(audioMixerGroup);
    player->Play();
    // Music goes on in a pause, so its tracks are timed in real seconds.
    _musicTrackSubscription = _world.GetScheduler().After(
        music ? music->Length() : 0,
        [onTrackComplete = std::move(onTrackComplete)] {
            // The callback may start the next track, as MusicPlayer's does, and so replace this
            // subscription while it is running.
            if (onTrackComplete) onTrackComplete();
        },
        TimeKind::Real);
}

// With the timer ended, a track that is cut short never reports completion, so a playlist does not
// advance by itself after this.
void SfxManager::ClearMusic() {
    _musicTrackSubscription.End();
    if (AudioSource* player = _musicPlayer.Get()) {
        player->Stop();
        player->SetClip({});
    }
}

void SfxManager::PlayEnvironment(const Asset<SoundClip>& clip, std::string_view audioMixerGroup) {
    AudioSource* player = _environmentPlayer.Get();
    if (!player) return;
    player->SetClip(clip);
    // The ambience repeats in the source itself, so it needs no timer and ClearEnvironment has
    // none to end.
    player->SetLoop(true);
    if (!audioMixerGroup.empty()) player->SetGroup(audioMixerGroup);
    player->Play();
}

void SfxManager::ClearEnvironment() {
    if (AudioSource* player = _environmentPlayer.Get()) {
        player->Stop();
        player->SetClip({});
    }
}

}  // namespace Game::Sound
