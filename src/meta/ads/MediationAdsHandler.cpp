/*
 * Drives the mediation service and keeps one pending pair of callbacks for the video asked for.
 * ShowVideo stores the pair, OnEvent sorts the service's events into reward, failure or no answer
 * yet, and Answer empties the pair and calls the matching callback. Init has to run first, because
 * events and availability arrive through its subscriptions.
 */
#include "meta/ads/MediationAdsHandler.h"

#include "platform/core/Log.h"

namespace Game::Ads {
namespace {

constexpr std::string_view AdUnit = "rewardedvideo";

}  // namespace

void MediationAdsHandler::Init() {
    _mediation.Start(_settings.MediationApplicationKey, std::string(AdUnit));
    Note("the mediation service was started");
    _mediation.ValidateIntegration();
    _subscriptions +=
        _mediation.Events().Subscribe([this](AdEvent event, const std::string& detail) { OnEvent(event, detail); });
    _subscriptions += _mediation.RewardedVideoAvailable().Subscribe([this](bool available) {
        Note(fmt::format("rewarded video availability changed: {}", available ? "TRUE" : "FALSE"));
        _rewardedVideoAvailable.Set(available);
    });
}

void MediationAdsHandler::ShowVideo(AdCallback success, AdCallback failure, const std::string& placement) {
    // Whoever asked before is answered, so that every request hears exactly once.
    if (_success || _failed) Answer(false);
    _success = std::move(success);
    _failed = std::move(failure);
    // Asks the service's own property, not the copy kept for callers, which changes only when the
    // subscription runs.
    if (!_mediation.RewardedVideoAvailable().Value()) {
        Note("no rewarded video is available");
        return Answer(false);
    }
    Note(fmt::format("showing a rewarded video for {}", placement.empty() ? "the default placement" : placement));
    _mediation.ShowRewardedVideo(placement);
}

void MediationAdsHandler::OnEvent(AdEvent event, const std::string& detail) {
    Note(fmt::format("rewarded video {}: {}", EnumName(event), detail));
    switch (event) {
        // Rewarded followed by Closed calls only the success callback: the first event empties the
        // pair and the second finds nothing to call.
        case AdEvent::Rewarded: return Answer(true);
        case AdEvent::Closed:
        case AdEvent::ShowFailed: return Answer(false);
        // A tap on the advertisement leads elsewhere; the video's outcome still comes.
        case AdEvent::Clicked:
        case AdEvent::Opened:
        case AdEvent::Started:
        case AdEvent::Ended: return;
    }
}

void MediationAdsHandler::Answer(bool isRewarded) {
    // Both members are emptied before the call, so a callback that asks for another video through
    // ShowVideo does not have its new pair wiped here.
    const AdCallback success = std::exchange(_success, {});
    const AdCallback failed = std::exchange(_failed, {});
    if (const AdCallback& answer = isRewarded ? success : failed) answer();
}

void MediationAdsHandler::Paused(bool paused) {
    _mediation.SetApplicationPaused(paused);
    Note(fmt::format("application paused: {}", paused));
}

void MediationAdsHandler::Note(std::string_view text) const {
    if (_showDebug) Log::Info("[AdS] {}", text);
}

}  // namespace Game::Ads
