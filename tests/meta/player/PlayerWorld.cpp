#include "PlayerWorld.h"

#include "app/ProjectInstaller.h"
#include "meta/config/BuiltInConfig.h"
#include "meta/player/TestGamePlayService.h"
#include "meta/rules/EnergyRestoreRule.h"
#include "meta/rules/ShopPurchaseRule.h"
#include "meta/rules/UpdateMissionsStatusRule.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/PrefsStorageHandler.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/web/WebClient.h"

namespace Game::Testing {

PlayerWorld::PlayerWorld(std::shared_ptr<GameConfig> config, ::Testing::TestWorld* world) : _world(world) {
    if (!_world) {
        _ownWorld = std::make_unique<::Testing::TestWorld>();
        _world = _ownWorld.get();
    }
    _builtIn.Data = std::move(config);
    _asset = std::make_unique<AssetStorageHandler<GameConfig>>(_builtIn);
    _prefs = std::make_unique<PrefsStorageHandler<GameConfig>>(_world->Get<KeyValueStore>(), nullptr);
    _importer =
        std::make_unique<GoogleImporterStorageHandler>(_sheets, _world->Get<WebClient>(), _world->GetScheduler());
    _configs = std::make_unique<GameConfigService>(*_asset, *_prefs, *_importer, *_world);
    _configs->LoadConfig(false);

    Installers::ComposeProject(*_world, {});
    _scope = std::make_unique<Scope>(_world->GetScheduler(), &_world->ProjectScope());
    _scope->Share(*_configs);
    _scope->Share(static_cast<const Ads::IAdsHandler&>(_ads));
    _scope->Add<TestGamePlayService>().Eager();
    _scope->Add<CurrencyService>().Eager();
    _scope->Add<PendingEventsService>().Eager();
    _scope->Add<MissionService>().Eager();
    _scope->Add<BattleSessionService>().Eager();
    _scope->Add<PlayerLevelService>().Eager();
    _scope->Add<ChestService>().Eager();
    _scope->Add<ItemsService>().Eager();
    _scope->Add<HeroService>().Eager();
    _scope->Add<EnergyService>().Eager();
    _scope->Add<UpdateMissionsStatusRule>().Eager();
    _scope->Add<EnergyRestoreRule>().Eager();
    _scope->Add<ShopPurchaseRule>().Eager();
    _scope->Start();
}

PlayerWorld::~PlayerWorld() = default;

::Testing::ManualWallClock& PlayerWorld::Wall() {
    return static_cast<::Testing::ManualWallClock&>(*_world->Settings().Wall);
}

// In the order in which the game's lifecycle calls them.
PlayerData PlayerWorld::Save() {
    PlayerData profile;
    Get<PendingEventsService>().SavePlayerData(profile);
    Get<TestGamePlayService>().SavePlayerData(profile);
    Get<CurrencyService>().SavePlayerData(profile);
    Get<MissionService>().SavePlayerData(profile);
    Get<PlayerLevelService>().SavePlayerData(profile);
    Get<ItemsService>().SavePlayerData(profile);
    Get<HeroService>().SavePlayerData(profile);
    Get<EnergyService>().SavePlayerData(profile);
    return profile;
}

void PlayerWorld::Load(const PlayerData& profile) {
    Get<PendingEventsService>().LoadPlayerData(profile);
    Get<TestGamePlayService>().LoadPlayerData(profile);
    Get<CurrencyService>().LoadPlayerData(profile);
    Get<MissionService>().LoadPlayerData(profile);
    Get<PlayerLevelService>().LoadPlayerData(profile);
    Get<ItemsService>().LoadPlayerData(profile);
    Get<HeroService>().LoadPlayerData(profile);
    Get<EnergyService>().LoadPlayerData(profile);
}

std::shared_ptr<GameConfig> ShippedConfig(::Testing::TestWorld& world) {
    return std::make_shared<GameConfig>(LoadBuiltInConfig(world.GetAssets()));
}

}  // namespace Game::Testing
