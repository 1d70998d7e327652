/*
 * Turns a unit's sound messages into started and stopped sounds. A started sound's stopper is
 * stored under its id plus the stop postfix, so a later message with that longer id finds it by
 * plain lookup, before any config is consulted. The unit's death and this object's destruction
 * stop whatever is still stored.
 */
#include "units/sound/UnitSoundEvents.h"

#include "frame/sound/SfxManager.h"
#include "platform/core/RandomSource.h"
#include "platform/scene/Object.h"
#include "units/contracts/UnitEvents.h"

namespace Game::Battle {

UnitSoundEventPlayer::UnitSoundEventPlayer(ISoundEventsData& soundEventsData, IRootPointData& rootPointData,
                                           SfxManager& sfxManager, UnitMessenger& unitMessenger, RandomSource& random)
    : _sfxManager(sfxManager),
      _soundEventConfigs(soundEventsData.SoundEvents()),
      _visualRoot(rootPointData.VisualRoot()),
      _random(random) {
    _subscriptions += unitMessenger.Subscribe<BattleUnit::SoundEvent>(this, &UnitSoundEventPlayer::OnSoundEvent);
    _subscriptions += unitMessenger.Subscribe<BattleUnit::UnitIsDeadEvent>([this] { StopAll(); });
}

UnitSoundEventPlayer::~UnitSoundEventPlayer() {
    // A loop must not sound on in a scene that the unit has left.
    StopAll();
}

void UnitSoundEventPlayer::OnSoundEvent(const BattleUnit::SoundEvent& soundEvent) {
    const std::string& id = soundEvent.SoundId;
    // Once "roar" has started, the cache holds "roar_stop": a message with that id ends the sound
    // here, while a second "roar" finds no match and goes on to play.
    if (const auto stopper = _soundStoppersCache.find(id); stopper != _soundStoppersCache.end()) {
        const SoundStopper stopping = stopper->second;
        _soundStoppersCache.erase(stopper);
        stopping.Stop(0);
        return;
    }
    // Filled at the first sound to be played. It points into the config vector, which must
    // therefore not grow or be reordered afterwards. Configs without clips are left out, so the
    // random pick below has at least one clip to choose from, and of two configs with one id the
    // first is kept.
    if (_soundEventsConfigCache.empty()) {
        for (SoundEventConfig& config : _soundEventConfigs) {
            if (!config.ClipVariant.empty()) _soundEventsConfigCache.emplace(config.Id, &config);
        }
    }
    const auto found = _soundEventsConfigCache.find(id);
    Object* visualRoot = _visualRoot.Get();
    if (found == _soundEventsConfigCache.end() || !visualRoot) return;
    SoundEventConfig& config = *found->second;
    const Asset<SoundClip>& clip =
        config.ClipVariant[static_cast<size_t>(_random.Below(int(config.ClipVariant.size())))];
    const std::optional<SoundStopper> stopper =
        _sfxManager.PlaySfxSound(clip, visualRoot->Position(), config.IsLoop, nullptr, 1, &config);
    if (!stopper) return;
    const std::string key = id + std::string(STOPPER_SOUND_POSTFIX);
    const auto earlier = _soundStoppersCache.find(key);
    if (earlier == _soundStoppersCache.end()) {
        _soundStoppersCache.emplace(key, *stopper);
        return;
    }
    // Only the newest sound of an id can be stopped by name, so an earlier loop would never end.
    if (config.IsLoop) earlier->second.Stop(0);
    earlier->second = *stopper;
}

void UnitSoundEventPlayer::StopAll() {
    // The map is emptied before the calls, so a death followed by the destructor stops each stored
    // sound once.
    const auto stoppers = std::exchange(_soundStoppersCache, {});
    for (const auto& [key, stopper] : stoppers) stopper.Stop(0);
}

}  // namespace Game::Battle
