#pragma once

#include <functional>

#include "frame/lifecycle/Lifecycle.h"
#include "frame/messages/Messengers.h"
#include "meta/config/ServiceSettings.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "records/PlayerData.h"

namespace Game::Ads {

using AdCallback = std::function<void()>;

/// Shows videos for the game.
class IAdsHandler {
public:
    virtual ~IAdsHandler() = default;
    virtual void Init() = 0;
    /// Calls exactly one of the two, once. Either may be empty.
    virtual void ShowVideo(AdCallback success, AdCallback failure, const std::string& placement) = 0;
    virtual std::string GetAdId() const = 0;
    virtual const Property<bool>& RewardedVideoAvailable() const = 0;
    virtual const Property<bool>& InterstitialAvailable() const = 0;
};

/// Rewarded videos: whether one is ready, and showing it. To ask for one, raise a `ShowAdsRequest`.
class AdsService : public Initializable, public IPlayerDataInitializer {
public:
    AdsService(IAdsHandler& handler, GameMessenger& bus, const ServiceSettings& settings)
        : _handler(handler), _bus(bus), _settings(settings) {}

    void Initialize() override;

    /// A video that pays out is announced with an `AdVideoWatchedEvent`, after `success`.
    void ShowAds(AdType adType, const std::string& placement, AdCallback success, AdCallback failure);

    const Property<bool>& GetLoadedStatusProperty(AdType adType) const;
    bool IsLoaded(AdType adType) const { return GetLoadedStatusProperty(adType).Value(); }
    /// The advertiser's identifier of this device.
    std::string GetAdId() const { return _handler.GetAdId(); }

    void SavePlayerData(PlayerData& playerData) override;
    void LoadPlayerData(const PlayerData& playerData) override;

private:
    IAdsHandler& _handler;
    GameMessenger& _bus;
    const ServiceSettings& _settings;
    std::vector<AdsCapDataEntry> _adsCapDataEntries;
    const Property<bool> _never{false};
};

}  // namespace Game::Ads
