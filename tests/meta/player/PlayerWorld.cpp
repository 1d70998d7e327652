#include "PlayerWorld.h"

#include "app/ProjectInstaller.h"
#include "frame/state/GameStateService.h"
#include "meta/config/BuiltInConfig.h"
#include "meta/profile/PlayerProfileService.h"
#include "meta/storage/AssetStorageHandler.h"
#include "support/game/PassedTutorial.h"

namespace Game::Testing {

PlayerWorld::PlayerWorld(std::shared_ptr<GameConfig> config, ::Testing::TestWorld* world) : _world(world) {
    if (!_world) {
        _ownWorld = std::make_unique<::Testing::TestWorld>();
        _world = _ownWorld.get();
    }
    // The rules' views answer here by message, as views placed in a scene do, so that tests read and close them.
    for (const char* view :
         {"MissionInfoView", "MissionStartView", "MissionFinishView", "CollectRewardsView", "RewardFxContainerView",
          "HeroInfoPopupView", "ItemInfoPopupView", "RarityUpgradeView", "ChestOpenView", "MiniShopPopupView"}) {
        _world->GetAssets().Provide(fmt::format("templates/menu/{}.json", view), "{}");
    }
    // Videos come from outside the game: this stand-in takes the place of the platform's, for as long as the world.
    _world->Systems().Keep<FakeAds>().As<IAdMediation>();
    ::Testing::SetTutorialAside(*_world);
    Installers::ComposeProject(*_world, {});
    if (config) {
        Get<AssetStorageHandler<GameConfig>>().SetData(std::move(config));
        Configs().LoadConfig(true);
    }
}

PlayerWorld::~PlayerWorld() {
    // The views' own templates come with the screens; until then the pool says which it lacks.
    _world->Logs.Take("No template \"");
    _world->Logs.Take("doesn't contain requested type PoolReadyComponent");
}

::Testing::ManualWallClock& PlayerWorld::Wall() {
    return static_cast<::Testing::ManualWallClock&>(*_world->Settings().Wall);
}

PlayerData PlayerWorld::Save() {
    PlayerData profile;
    Bus().RaiseEvent(SavePlayerData(&profile));
    return profile;
}

void PlayerWorld::Load(const PlayerData& profile) {
    PlayerData loaded = profile;
    Bus().RaiseEvent(LoadPlayerData(&loaded));
    Get<PlayerProfileService>().SetPlayerDataLoaded();
    Get<GameStateService>().SetCurrentGameState(GameStateService::GameLoadingState::Playing);
}

void PlayerWorld::LoadDefault() {
    Load(*_world->GetAssets().Load<PlayerData>("DefaultProfile"));
}

std::shared_ptr<GameConfig> ShippedConfig(::Testing::TestWorld& world) {
    return std::make_shared<GameConfig>(LoadBuiltInConfig(world.GetAssets()));
}

}  // namespace Game::Testing
