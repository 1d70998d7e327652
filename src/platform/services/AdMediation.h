#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "platform/reactive/Property.h"

namespace Platform {

enum class AdEvent { Opened, Started, Clicked, Ended, Rewarded, Closed, ShowFailed };
ENUM_NAMES(AdEvent, Opened, Started, Clicked, Ended, Rewarded, Closed, ShowFailed);

/// What the program asks of an advertising mediation service. A real provider's client would stand behind it.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void Start(const std::string& applicationKey, const std::string& adUnit) = 0;
    /// Has the service log whatever is wrong with the way it was set up.
    virtual void ValidateIntegration() = 0;
    virtual void SetApplicationPaused(bool paused) = 0;
    virtual std::string AdvertiserId() const = 0;

    virtual const Property<bool>& RewardedVideoAvailable() const = 0;
    /// An empty placement is the service's default one.
    virtual void ShowRewardedVideo(const std::string& placement) = 0;
    /// What happens to a video, with its placement or, for a failure, the reason.
    virtual const Stream<AdEvent, std::string>& Events() const = 0;
};

}  // namespace Platform
