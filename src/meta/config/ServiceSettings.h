#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Settings {

/// Where this build finds its backend and what it tells the outside services, from the asset "ServiceSettings".
struct ServiceSettings {
    /// Such as "http://example.org/game"; the command line's wins. Without either the profile stays on this device.
    std::string BackendUrl;
    std::string AttributionDeveloperKey;
    std::string MediationApplicationKey;
    /// Videos, and the social and attribution analytics, work only on a mobile platform.
    bool IsMobilePlatform = true;

    FIELDS(ServiceSettings, (), BackendUrl, AttributionDeveloperKey, MediationApplicationKey, IsMobilePlatform);
};

}  // namespace Game::Settings
