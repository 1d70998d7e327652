#pragma once

#include <string>

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Settings {

/// What this build tells the outside services, from the asset "ServiceSettings". The backend's address is given on
/// the command line.
struct ServiceSettings {
    std::string AttributionDeveloperKey;
    std::string MediationApplicationKey;
    /// Videos, and the social and attribution analytics, work only on a mobile platform.
    bool IsMobilePlatform = true;

    FIELDS(ServiceSettings, (), AttributionDeveloperKey, MediationApplicationKey, IsMobilePlatform);
};

}  // namespace Game::Settings
