#pragma once

#include <map>
#include <string>
#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/sound/AudioFxInfo.h"
#include "frame/sound/SoundPlayer.h"
#include "platform/assets/Asset.h"
#include "platform/audio/SoundClip.h"
#include "platform/core/Fields.h"

namespace Platform {
class Object;
class RandomSource;
}  // namespace Platform

namespace Game::Sound {
class SfxManager;
}

namespace Game::BattleUnit {
struct SoundEvent;
}

namespace Game {

/// Where a unit's body stands: its sounds and effects start there.
class IRootPointData {
public:
    virtual ~IRootPointData() = default;
    virtual Object* VisualRoot() const = 0;
};

/// A sound that a unit's animation names: one of its clips, picked at random each time, once or looping.
struct SoundEventConfig : Sound::IAudioMixerGroupSource {
    std::string Id;
    bool IsLoop = false;
    std::string MixerGroup;
    std::vector<Asset<SoundClip>> ClipVariant;

    const std::string& Channel() const override { return MixerGroup; }
    void FixChannel(std::string newChannel) override { MixerGroup = std::move(newChannel); }

    FIELDS(SoundEventConfig, (), Id, IsLoop, MixerGroup, ClipVariant);
};

/// The sounds that a unit's animation may name.
class ISoundEventsData {
public:
    virtual ~ISoundEventsData() = default;
    virtual std::vector<SoundEventConfig>& SoundEvents() = 0;
};

/// A hero's or an ally's list of named sounds, set on its template.
class SoundEventsData final : public ISoundEventsData {
public:
    std::vector<SoundEventConfig>& SoundEvents() override { return _soundEvents; }

    FIELDS(SoundEventsData, (), _soundEvents);

private:
    std::vector<SoundEventConfig> _soundEvents;
};

}  // namespace Game

namespace Game::Battle {

/// Plays the sounds that a unit's animation names where its body stands. An id plays its sound; the id followed by
/// "_stop" stops the sound that it started last. A loop started again stops the one before; one-shots may overlap.
/// The unit's death stops them all.
class UnitSoundEventPlayer {
public:
    static constexpr std::string_view STOPPER_SOUND_POSTFIX = "_stop";

    UnitSoundEventPlayer(ISoundEventsData& soundEventsData, IRootPointData& rootPointData, SfxManager& sfxManager,
                         UnitMessenger& unitMessenger, RandomSource& random);
    UnitSoundEventPlayer(const UnitSoundEventPlayer&) = delete;
    ~UnitSoundEventPlayer();

private:
    void OnSoundEvent(const BattleUnit::SoundEvent& soundEvent);
    void StopAll();

    SfxManager& _sfxManager;
    std::vector<SoundEventConfig>& _soundEventConfigs;
    std::map<std::string, SoundEventConfig*, std::less<>> _soundEventsConfigCache;
    std::map<std::string, SoundStopper, std::less<>> _soundStoppersCache;
    Handle<Object> _visualRoot;
    RandomSource& _random;
    Subscriptions _subscriptions;
};

}  // namespace Game::Battle
