#pragma once

#include <string>

#include "frame/messages/Messengers.h"
#include "frame/views/ViewContracts.h"

namespace Game::GameMessages {
struct ShowAdsRequest;
}

namespace Game::Settings {
class AdsRegistry;
}

namespace Game::Services {
class ViewService;
}

namespace Game::UI::Views {

class FullScreenTextMessageView;

/// A message over the whole screen.
struct FullScreenTextMessageData : IViewData {
    std::string Body;
};

}  // namespace Game::UI::Views

namespace Game::Ads {

class AdsService;

/// Shows a video for whoever asks with a `ShowAdsRequest`, or tells the player that there is none.
class AdsShowRule {
public:
    /// Shown, in the game's own words, when no video is ready.
    static constexpr std::string_view NoVideoText = "暂无广告";

    AdsShowRule(AdsService& adsService, GameMessenger& gameMessenger, const AdsRegistry& adsRegistry,
                ViewService& viewService);

private:
    void OnShowAds(const ShowAdsRequest& request);

    AdsService& _adsService;
    const AdsRegistry& _adsRegistry;
    ViewService& _viewService;
    Subscriptions _subscriptions;
};

}  // namespace Game::Ads
