/*
 * Turns a table of command sounds into message subscriptions. The constructor walks the table once
 * and subscribes each entry that has clips to the message matching its command, on the game's
 * messenger or the interface's. From then on the messages alone drive the sounds: each one picks a
 * clip and passes it to the sound manager. The subscriptions are gathered in one member, and their
 * callbacks use this object and the table's entries.
 */
#include "frame/sound/UiEventSounds.h"

#include "frame/messages/BattleMessages.h"
#include "frame/messages/GameMessages.h"
#include "frame/sound/SfxManager.h"

namespace Game::UI::UiSound {

using AudioFxInfo = ::Game::Common::ToolsExtensions::AudioFxInfo;

// The sound is captured by reference, so the table entry must outlive the subscription. The clip
// is picked when the message arrives, not here, so repeated messages can draw different clips.
template <class Message>
void UiEventSounds::Play(auto& bus, const AudioFxInfo& sound) {
    _subscriptions +=
        bus.template Subscribe<Message>([this, &sound] { _sfxManager.PlayUiSound(sound.GetClip(_random)); });
}

UiEventSounds::UiEventSounds(GameMessenger& gameMessenger, Sound::SfxManager& sfxManager,
                             const UiCommandSounds& uiCommandSounds, UiMessenger& uiMessenger, RandomSource& random)
    : _sfxManager(sfxManager), _random(random) {
    for (const UiCommandSoundInfo& entry : uiCommandSounds.Sounds) {
        const AudioFxInfo& sound = entry.SoundInfo;
        // An entry without clips gets no subscription, so GetClip is not asked to choose from
        // nothing. Two entries for the same command both subscribe, and both sound.
        if (!sound.HasClips()) continue;
        switch (entry.UiCommandType) {
            case UiCommandType::AssignItemToHero: Play<AssignItemRequest>(gameMessenger, sound); break;
            case UiCommandType::BuyChestForKeys: Play<BuyChestRequest>(gameMessenger, sound); break;
            case UiCommandType::ChangeItem: Play<ChangeItemRequest>(gameMessenger, sound); break;
            case UiCommandType::DisassembleItem: Play<DisassembleItemRequest>(gameMessenger, sound); break;
            case UiCommandType::TutorialPause: Play<PauseRequest>(gameMessenger, sound); break;
            case UiCommandType::RestoreEnergy: Play<RestoreEnergyRequest>(gameMessenger, sound); break;
            case UiCommandType::ReturnToMenu: Play<ShowMenuSceneRequest>(gameMessenger, sound); break;
            case UiCommandType::SelectHero: Play<SelectHeroRequest>(gameMessenger, sound); break;
            case UiCommandType::SelectItemForAssignment:
                Play<SelectItemForAssignmentRequest>(gameMessenger, sound);
                break;
            case UiCommandType::SelectScreen: Play<SelectScreenRequest>(gameMessenger, sound); break;
            case UiCommandType::ShowHeroInfo: Play<ShowHeroInfoRequest>(gameMessenger, sound); break;
            case UiCommandType::ShowItemInfo: Play<ShowItemInfoRequest>(gameMessenger, sound); break;
            case UiCommandType::ShowMissionInfo: Play<ShowMissionInfoRequest>(gameMessenger, sound); break;
            case UiCommandType::StartMission: Play<StartMissionRequest>(gameMessenger, sound); break;
            case UiCommandType::UpgradeHero: Play<UpgradeHeroRequest>(gameMessenger, sound); break;
            // This one waits for the event that the item was upgraded, not for a request as hero
            // upgrades do.
            case UiCommandType::UpgradeItem: Play<EventsToUi::ItemUpgradedEvent>(gameMessenger, sound); break;
            case UiCommandType::CloseWindow: Play<CloseWindowEvent>(gameMessenger, sound); break;
            case UiCommandType::MissionStarCount: Play<MissionStarCountEvent>(uiMessenger, sound); break;
            case UiCommandType::ShowNextHero: Play<SelectNextHeroEvent>(uiMessenger, sound); break;
            case UiCommandType::MissionVictory:
            case UiCommandType::MissionDefeat: {
                // Victory and defeat share one message, so each entry remembers which outcome it
                // is for. When IsDefeat is true, the MissionDefeat entry plays and the
                // MissionVictory entry stays silent.
                const bool defeat = entry.UiCommandType == UiCommandType::MissionDefeat;
                _subscriptions += gameMessenger.Subscribe<LevelFinishedEvent>(
                    [this, &sound, defeat](const LevelFinishedEvent& finished) {
                        if (finished.IsDefeat == defeat) _sfxManager.PlayUiSound(sound.GetClip(_random));
                    });
                break;
            }
            case UiCommandType::None: break;
        }
    }
}

void UiCommandSoundsInstaller::InstallBindings(Scope& scope) {
    // The constructor does all the work and nothing is called on the object afterwards, so it must
    // not wait for someone to ask for it.
    if (_uiCommandSounds) scope.Add<UiEventSounds>(*_uiCommandSounds).Eager();
}

}  // namespace Game::UI::UiSound
