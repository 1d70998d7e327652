#pragma once

#include "frame/messages/Messengers.h"
#include "platform/container/Participants.h"

namespace Platform {
class World;
}

namespace Game::PlayerProfileData {
struct PlayerData;
}

namespace Game::Services {
class GameConfigService;
class GameStateService;
class MenuScreensService;
class PlayerProfileService;
}  // namespace Game::Services

namespace Game::Services::Common {
class SceneLoadService;
}

namespace Game::Services::CommonRules {

/// Takes the game from launch to playing, carries out the developer's reset, and opens the menu on its map. Bind it
/// last but for the save rule: it starts loading as soon as it is initialised.
class GameLoadRule : public Initializable {
public:
    GameLoadRule(GameMessenger& bus, GameConfigService& configs, MenuScreensService& screens,
                 PlayerProfileService& profile, SceneLoadService& scenes, GameStateService& state, World& world);

    void Initialize() override;

private:
    void LoadDefault();
    void OnDefaultLoaded(const PlayerData& playerData);
    /// Every section reads the profile; from then on saving it stores what they hold.
    void HandOut(const PlayerData& playerData);

    GameMessenger& _bus;
    GameConfigService& _configs;
    PlayerProfileService& _profile;
    SceneLoadService& _scenes;
    GameStateService& _state;
    World& _world;
    Subscriptions _subscriptions;
};

}  // namespace Game::Services::CommonRules
