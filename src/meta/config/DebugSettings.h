#pragma once

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Settings {

/// The developer's switches, from the asset "DebugSettings". A build may lack it, so ask for a pointer: none counts as
/// all switches off, except that the profile is then never sent to the server.
struct DebugSettings {
    bool EnableDebugPanel = false;
    bool LocalSaveOnly = false;
    bool LocalLoadOnly = false;
    bool ShowItemsDebugInfo = false;
    bool IgnoreTutors = false;
    bool ShowTutorialDebug = false;
    bool ShowAdsLog = false;
    bool ShowSaveLoadLog = false;
    bool ShowSaveLoadProfile = false;

    FIELDS(DebugSettings, (), EnableDebugPanel, LocalSaveOnly, LocalLoadOnly, ShowItemsDebugInfo, IgnoreTutors,
           ShowTutorialDebug, ShowAdsLog, ShowSaveLoadLog, ShowSaveLoadProfile);
};

}  // namespace Game::Settings
