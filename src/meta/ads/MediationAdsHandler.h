/*
 * Adapts the mediation service to the IAdsHandler interface and passes pause notices on to it.
 * Requests and events meet in one pending pair of callbacks, while availability is mirrored into a
 * property that callers can watch.
 */
#pragma once

#include "meta/ads/AdsService.h"
#include "meta/config/DebugSettings.h"
#include "platform/services/AdMediation.h"

namespace Game::Ads {

/// Shows videos through the mediation service and turns its events into one answer: the first of reward, close and
/// failure decides.
class MediationAdsHandler : public IAdsHandler, public IApplicationPause {
public:
    // The debug settings may be null, which turns the log off; the flag is read once, so a later
    // change has no effect.
    MediationAdsHandler(IAdMediation& mediation, const ServiceSettings& settings, const DebugSettings* debug)
        : _mediation(mediation), _settings(settings), _showDebug(debug && debug->ShowAdsLog) {}

    void Init() override;
    void ShowVideo(AdCallback success, AdCallback failure, const std::string& placement) override;
    std::string GetAdId() const override { return _mediation.AdvertiserId(); }
    const Property<bool>& RewardedVideoAvailable() const override { return _rewardedVideoAvailable; }
    const Property<bool>& InterstitialAvailable() const override { return _interstitialAvailable; }

    void Paused(bool paused) override;

private:
    void OnEvent(AdEvent event, const std::string& detail);
    void Answer(bool isRewarded);
    void Note(std::string_view text) const;

    IAdMediation& _mediation;
    const ServiceSettings& _settings;
    const bool _showDebug;
    AdCallback _success;
    AdCallback _failed;
    Property<bool> _rewardedVideoAvailable;
    const Property<bool> _interstitialAvailable{false};
    // Declared last and so destroyed first, while the members that its handlers use still exist.
    Subscriptions _subscriptions;
};

}  // namespace Game::Ads
