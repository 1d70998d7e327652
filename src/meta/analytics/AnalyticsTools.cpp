/*
 * Builds the common start of an event's parameters and a mission's full name, keeping no state
 * between calls.
 */
#include "meta/analytics/AnalyticsTools.h"

#include <ctime>

#include <fmt/chrono.h>

#include "platform/scene/World.h"
#include "platform/storage/DeviceId.h"
#include "records/MissionRecords.h"

namespace Game::Analytics {

AnalyticsParameters AnalyticsTools::GetAnalyticsDataHeader(const AnalyticsParameters& own,
                                                           std::optional<WallClock::TimePoint> at) const {
    // Cut to whole seconds, which is what gmtime takes: 59.9 s counts as 59 s.
    const auto time = std::chrono::floor<std::chrono::seconds>(at.value_or(_clock.Now()));
    const std::tm utc = fmt::gmtime(std::time_t{time.time_since_epoch().count()});
    AnalyticsParameters parameters = {{"appVersion", _settings.AppVersion},
                                      {"uid", _device.Text()},
                                      {"utc", fmt::format("{:%m/%d/%Y %H:%M:%S}", utc)}};
    // The event's own parameters follow the three shared ones, so {"level", 3} comes fourth. A
    // repeated name is not merged.
    parameters.insert(parameters.end(), own.begin(), own.end());
    return parameters;
}

std::string AnalyticsTools::GetFullMissionName(const MissionsSettings* mission) {
    return mission ? mission->MissionLand + "/" + mission->MissionName : "/";
}

}  // namespace Game::Analytics
