/*
 * Answers ShowAdsRequest messages: it settles the placement, checks that an advertisement of the
 * asked type is loaded, and then either hands the request to AdsService or shows a text and
 * reports failure. The constructor's subscription is the only way in.
 */
#include "meta/ads/AdsShowRule.h"

#include "frame/messages/GameMessages.h"
#include "frame/views/ViewService.h"
#include "meta/ads/AdsRegistry.h"
#include "meta/ads/AdsService.h"

namespace Game::Ads {

AdsShowRule::AdsShowRule(AdsService& adsService, GameMessenger& gameMessenger, const AdsRegistry& adsRegistry,
                         ViewService& viewService)
    : _adsService(adsService), _adsRegistry(adsRegistry), _viewService(viewService) {
    _subscriptions += gameMessenger.Subscribe<ShowAdsRequest>(this, &AdsShowRule::OnShowAds);
}

void AdsShowRule::OnShowAds(const ShowAdsRequest& request) {
    std::string placement = request.Placement;
    // A placement named in the request wins; the registry's defaults stand in only for an empty
    // one.
    if (placement.empty()) {
        switch (request.AdType) {
            case AdType::RewardVideo: placement = _adsRegistry.DefaultVideoPlacementName(); break;
            case AdType::Interstitial: placement = _adsRegistry.DefaultInterstitialPlacementName(); break;
        }
    }
    if (!_adsService.IsLoaded(request.AdType)) {
        FullScreenTextMessageData message;
        message.Body = NoVideoText;
        _viewService.ShowView<FullScreenTextMessageView>(std::move(message));
        if (request.OnFailure) request.OnFailure();
        return;
    }
    _adsService.ShowAds(request.AdType, placement, request.OnSuccess, request.OnFailure);
}

}  // namespace Game::Ads
