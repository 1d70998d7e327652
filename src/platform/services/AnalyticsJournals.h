#pragma once

#include <cstdint>
#include <filesystem>
#include <thread>

#include "platform/services/AnalyticsProviders.h"

// Stand-ins for the analytics providers. They send nothing anywhere: each keeps its events in a file.
namespace Platform {

class DataFolder;

/// The parameters as a JSON object on one line.
std::string ToJsonText(const AnalyticsParameters& parameters);

/// Appends events as lines of JSON to `analytics/<name>.jsonl` in the data folder, or drops them when there is none.
/// A full file becomes `<name>.jsonl.old`, replacing the one before.
class EventJournal {
public:
    static constexpr std::uintmax_t MaxBytes = 256 * 1024;

    EventJournal(const DataFolder* folder, std::string_view name);

    /// False when the line could not be written.
    bool Append(const std::string& event, const AnalyticsParameters& parameters);

private:
    std::filesystem::path _file;
};

class SocialJournal : public ISocialAnalytics {
public:
    explicit SocialJournal(const DataFolder* folder) : _journal(folder, "social") {}

    bool IsStarted() const override { return _isStarted; }
    void Start(std::function<void()> onDone) override;
    void ActivateApplication() override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    EventJournal _journal;
    bool _isStarted = false;
};

class AttributionJournal : public IAttributionAnalytics {
public:
    explicit AttributionJournal(const DataFolder* folder) : _journal(folder, "attribution") {}

    void Start(const Options&) override {}
    void SendEvent(const std::string& name, const TextParameters& parameters) override;

private:
    EventJournal _journal;
};

class MobileJournal : public IMobileAnalytics {
public:
    explicit MobileJournal(const DataFolder* folder) : _journal(folder, "mobile") {}

    void CheckDependencies(DependencyReport report) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    EventJournal _journal;
    std::jthread _check;
};

class EngineJournal : public IEngineAnalytics {
public:
    explicit EngineJournal(const DataFolder* folder) : _journal(folder, "engine") {}

    std::optional<std::string> SendCustomEvent(const std::string& name, const AnalyticsParameters& parameters) override;

private:
    EventJournal _journal;
};

}  // namespace Platform
