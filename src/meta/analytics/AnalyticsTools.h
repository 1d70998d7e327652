#pragma once

#include "platform/core/Clocks.h"
#include "platform/services/AnalyticsProviders.h"
#include "records/Namespaces.h"

namespace Platform {
class DeviceId;
struct WorldSettings;
}  // namespace Platform

namespace Game::Config {
struct MissionsSettings;
}

namespace Game::Analytics {

/// Makes the parameters that all events share.
class AnalyticsTools {
public:
    AnalyticsTools(const WorldSettings& settings, const DeviceId& device, const WallClock& clock)
        : _settings(settings), _device(device), _clock(clock) {}

    /// "appVersion", "uid" and "utc", then the event's own: `GetAnalyticsDataHeader({{"level", 3}})`.
    /// "utc" is now, unless the event happened `at` another time.
    AnalyticsParameters GetAnalyticsDataHeader(const AnalyticsParameters& own = {},
                                               std::optional<WallClock::TimePoint> at = {}) const;

    /// "Land/Name"; a lone "/" without a mission.
    static std::string GetFullMissionName(const MissionsSettings* mission);

private:
    const WorldSettings& _settings;
    const DeviceId& _device;
    const WallClock& _clock;
};

}  // namespace Game::Analytics
