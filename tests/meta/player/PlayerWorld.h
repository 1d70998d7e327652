#pragma once

#include <memory>

#include "meta/ads/AdsService.h"
#include "meta/config/GameConfigService.h"
#include "meta/player/BattleSessionService.h"
#include "meta/player/ChestService.h"
#include "meta/player/CurrencyService.h"
#include "meta/player/EnergyService.h"
#include "meta/player/HeroService.h"
#include "meta/player/ItemsService.h"
#include "meta/player/MissionService.h"
#include "meta/player/PendingEventsService.h"
#include "meta/player/PlayerLevelService.h"
#include "meta/sheets/SheetImporter.h"
#include "meta/storage/AssetStorageHandler.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"
#include "support/platform/TestWorld.h"

namespace Game::Testing {

/// Videos from outside: whether one is ready is up to the test, and none is ever shown.
class FakeAds : public Ads::IAdsHandler {
public:
    void Init() override {}
    void ShowVideo(Ads::AdCallback, Ads::AdCallback, const std::string&) override {}
    std::string GetAdId() const override { return "test"; }
    const Property<bool>& RewardedVideoAvailable() const override { return VideoReady; }
    const Property<bool>& InterstitialAvailable() const override { return VideoReady; }

    Property<bool> VideoReady{true};
};

/// The player-state services over a configuration of the test's choosing, composed by a scope of their own. A
/// profile saved from one can be loaded into a fresh one, as after a restart.
class PlayerWorld {
public:
    explicit PlayerWorld(std::shared_ptr<GameConfig> config, ::Testing::TestWorld* world = nullptr);
    ~PlayerWorld();

    template <class T>
    T& Get() {
        return _scope->Get<T>();
    }

    PlayerData Save();
    void Load(const PlayerData& profile);

    ::Testing::TestWorld& World() { return *_world; }
    ::Testing::ManualWallClock& Wall();
    GameConfigService& Configs() { return *_configs; }
    FakeAds& Ads() { return _ads; }
    GameMessenger& Bus() { return Get<GameMessenger>(); }

private:
    std::unique_ptr<::Testing::TestWorld> _ownWorld;
    ::Testing::TestWorld* _world;
    Settings::ConfigBase<GameConfig> _builtIn;
    std::unique_ptr<AssetStorageHandler<GameConfig>> _asset;
    std::unique_ptr<PrefsStorageHandler<GameConfig>> _prefs;
    GoogleImporter::GoogleSheetsContainer _sheets;
    std::unique_ptr<GoogleImporterStorageHandler> _importer;
    std::unique_ptr<GameConfigService> _configs;
    FakeAds _ads;
    std::unique_ptr<Scope> _scope;
};

/// The configuration under `assets/config`.
std::shared_ptr<GameConfig> ShippedConfig(::Testing::TestWorld& world);

}  // namespace Game::Testing
