/*
 * Describes which interface command has which sound and wires that table into a scene. The
 * installer holds the table as an asset and, if one is set, binds UiEventSounds to it. That object
 * keeps references into the table, so the table must stay loaded and unchanged while the object
 * lives.
 */
#pragma once

#include <vector>

#include "frame/messages/Messengers.h"
#include "frame/sound/AudioFxInfo.h"
#include "platform/scene/Installer.h"

namespace Game::Sound {
class SfxManager;
}

namespace Game::UI::UiSound {

/// The interface commands that make a sound of their own.
enum class UiCommandType {
    // The default of a new entry; it subscribes to nothing.
    None,
    AssignItemToHero,
    BuyChestForKeys,
    ChangeItem,
    DisassembleItem,
    TutorialPause,
    RestoreEnergy,
    ReturnToMenu,
    SelectHero,
    SelectItemForAssignment,
    SelectScreen,
    ShowHeroInfo,
    ShowItemInfo,
    ShowMissionInfo,
    StartMission,
    UpgradeHero,
    UpgradeItem,
    CloseWindow,
    MissionStarCount,
    ShowNextHero,
    MissionVictory,
    MissionDefeat
};
// Must list the same names as the enum: a value added above needs its name here and a case in the
// UiEventSounds constructor.
ENUM_NAMES(UiCommandType, None, AssignItemToHero, BuyChestForKeys, ChangeItem, DisassembleItem, TutorialPause,
           RestoreEnergy, ReturnToMenu, SelectHero, SelectItemForAssignment, SelectScreen, ShowHeroInfo, ShowItemInfo,
           ShowMissionInfo, StartMission, UpgradeHero, UpgradeItem, CloseWindow, MissionStarCount, ShowNextHero,
           MissionVictory, MissionDefeat);

struct UiCommandSoundInfo {
    ::Game::UI::UiSound::UiCommandType UiCommandType = ::Game::UI::UiSound::UiCommandType::None;
    ::Game::Common::ToolsExtensions::AudioFxInfo SoundInfo;

    FIELDS(UiCommandSoundInfo, (), UiCommandType, SoundInfo);
};

/// The sounds of the interface's commands; the buttons themselves play nothing.
struct UiCommandSounds {
    // Callbacks refer to these elements directly, so growing the vector after they subscribe would
    // leave them dangling.
    std::vector<UiCommandSoundInfo> Sounds;
    FIELDS(UiCommandSounds, (), Sounds);
};

/// Plays the sound of each interface command when its message is raised.
class UiEventSounds {
public:
    UiEventSounds(GameMessenger& gameMessenger, Sound::SfxManager& sfxManager, const UiCommandSounds& uiCommandSounds,
                  UiMessenger& uiMessenger, RandomSource& random);

private:
    // Defined in the .cpp file, so it can be instantiated only there.
    template <class Message>
    void Play(auto& bus, const ::Game::Common::ToolsExtensions::AudioFxInfo& sound);

    Sound::SfxManager& _sfxManager;
    RandomSource& _random;
    Subscriptions _subscriptions;
};

/// Gives a scene its interface sounds.
class UiCommandSoundsInstaller : public Installer {
public:
    void InstallBindings(Scope& scope) override;

    FIELDS(UiCommandSoundsInstaller, (Installer), _uiCommandSounds);

private:
    // May be left unset; the scene then gets no UiEventSounds.
    Asset<UiCommandSounds> _uiCommandSounds;
};

}  // namespace Game::UI::UiSound
