#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What the program asks of outside analytics services. A real provider's client would stand behind each interface.
namespace Platform {

/// `std::monostate` is a value that is missing.
using AnalyticsValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

/// The parameters of one event, in the order in which they were added.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

/// A social network's service for application events.
class ISocialAnalytics {
public:
    virtual ~ISocialAnalytics() = default;
    virtual bool IsStarted() const = 0;
    /// Calls back on the main thread when the attempt is over; `IsStarted` tells how it went.
    virtual void Start(std::function<void()> onDone) = 0;
    virtual void ActivateApplication() = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// A service that attributes installations to campaigns. It takes texts only.
class IAttributionAnalytics {
public:
    using TextParameters = std::vector<std::pair<std::string, std::string>>;

    struct Options {
        std::string DeveloperKey;
        std::string ApplicationId;
        bool DebugMode = false;
    };

    virtual ~IAttributionAnalytics() = default;
    virtual void Start(const Options& options) = 0;
    virtual void SendEvent(const std::string& name, const TextParameters& parameters) = 0;
};

/// A mobile analytics service. It takes texts and numbers.
class IMobileAnalytics {
public:
    /// Receives what is wrong, or nothing when the service is available.
    using DependencyReport = std::function<void(std::optional<std::string> problem)>;

    virtual ~IMobileAnalytics() = default;
    /// The report arrives **on a worker thread**.
    virtual void CheckDependencies(DependencyReport report) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

/// Analytics that need no start-up.
class IEngineAnalytics {
public:
    virtual ~IEngineAnalytics() = default;
    /// Returns what went wrong, or nothing when the event was taken.
    virtual std::optional<std::string> SendCustomEvent(const std::string& name,
                                                       const AnalyticsParameters& parameters) = 0;
};

}  // namespace Platform
