/*
 * Passes video requests to the ads handler and announces the rewarded ones on the message bus.
 * Readiness is read straight from the handler's properties, and the cap entries are only carried
 * between load and save.
 */
#include "meta/ads/AdsService.h"

#include <boost/core/demangle.hpp>

#include "frame/messages/GameMessages.h"
#include "platform/core/Fields.h"
#include "platform/core/Log.h"

namespace Game::Ads {

void AdsService::Initialize() {
    if (_settings.IsMobilePlatform) _handler.Init();
}

void AdsService::ShowAds(AdType adType, const std::string& placement, AdCallback success, AdCallback failure) {
    if (adType != AdType::RewardVideo) {
        return Log::Warning("Not Handling ad type {} by {}", EnumName(adType),
                            boost::core::demangle(typeid(_handler).name()));
    }
    // The placement is copied into the callback, which may run after this call has returned; the
    // service must still exist then.
    _handler.ShowVideo(
        [this, placement, success = std::move(success)] {
            if (success) success();
            _bus.RaiseEvent(AdVideoWatchedEvent(placement));
        },
        std::move(failure), placement);
}

const Property<bool>& AdsService::GetLoadedStatusProperty(AdType adType) const {
    switch (adType) {
        case AdType::RewardVideo: return _handler.RewardedVideoAvailable();
        case AdType::Interstitial: return _handler.InterstitialAvailable();
    }
    // Callers get a reference, so a value outside the switch needs a property that lives as long
    // as the service.
    return _never;
}

void AdsService::SavePlayerData(PlayerData& playerData) {
    playerData.AdsCapDataEntries = _adsCapDataEntries;
}

void AdsService::LoadPlayerData(const PlayerData& playerData) {
    _adsCapDataEntries = playerData.AdsCapDataEntries;
}

}  // namespace Game::Ads
