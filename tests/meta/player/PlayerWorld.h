#pragma once

#include <memory>

#include "frame/messages/GameMessages.h"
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
#include "platform/services/AdMediation.h"
#include "records/GameConfig.h"
#include "records/PlayerData.h"
#include "support/platform/TestWorld.h"

namespace Game::Testing {

/// Videos from outside: whether one is ready is up to the test, and none is ever shown.
class FakeAds : public IAdMediation {
public:
    void Start(const std::string&, const std::string&) override {}
    void ValidateIntegration() override {}
    void SetApplicationPaused(bool) override {}
    std::string AdvertiserId() const override { return "test"; }
    const Property<bool>& RewardedVideoAvailable() const override { return VideoReady; }
    void ShowRewardedVideo(const std::string&) override {}
    const Stream<AdEvent, std::string>& Events() const override { return _events; }

    Property<bool> VideoReady{true};

private:
    Stream<AdEvent, std::string> _events;
};

/// The composed game over a configuration of the test's choosing, with the shipped one by default. A profile saved
/// from one can be loaded into a fresh one, as after a restart.
class PlayerWorld {
public:
    /// Without a world it makes one of its own.
    explicit PlayerWorld(std::shared_ptr<GameConfig> config = nullptr, ::Testing::TestWorld* world = nullptr);
    ~PlayerWorld();

    template <class T>
    T& Get() {
        return _world->ProjectScope().Get<T>();
    }

    /// Every section writes itself, as the profile's save has them do.
    PlayerData Save();
    /// Every section reads it, then the game counts as loaded and playing.
    void Load(const PlayerData& profile);
    /// As a new player starts.
    void LoadDefault();

    ::Testing::TestWorld& World() { return *_world; }
    ::Testing::ManualWallClock& Wall();
    GameConfigService& Configs() { return Get<GameConfigService>(); }
    FakeAds& Ads() { return _world->Systems().Get<FakeAds>(); }
    GameMessenger& Bus() { return Get<GameMessenger>(); }

private:
    std::unique_ptr<::Testing::TestWorld> _ownWorld;
    ::Testing::TestWorld* _world;
};

/// The configuration under `assets/config`.
std::shared_ptr<GameConfig> ShippedConfig(::Testing::TestWorld& world);

}  // namespace Game::Testing
