/*
 * Writes analytics events to local files. Each provider's journal passes its events to an
 * `EventJournal` of its own, whose `Append` forms the line, makes room for it and writes it. Only
 * `EngineJournal` reports a failed write to its caller; the others ignore the result.
 */
#include "platform/services/AnalyticsJournals.h"

#include <fstream>

#include <fmt/format.h>

#include "platform/assets/Json.h"
#include "platform/storage/DataFolder.h"

namespace Platform {

std::string ToJsonText(const AnalyticsParameters& parameters) {
    const auto toJson = []<class Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, std::monostate>) {
            return Json();
        } else {
            return Json(value);
        }
    };
    Json json = Json::Object();
    for (const auto& [key, value] : parameters) json.Set(key, std::visit(toJson, value));
    return json.ToText();
}

EventJournal::EventJournal(const DataFolder* folder, std::string_view name) {
    if (folder) _file = folder->Path() / "analytics" / fmt::format("{}.jsonl", name);
}

bool EventJournal::Append(const std::string& event, const AnalyticsParameters& parameters) {
    // Without a folder the event is dropped, and that counts as success.
    if (_file.empty()) return true;
    const auto line = fmt::format("{{\"event\":{},\"parameters\":{}}}\n", Json(event).ToText(), ToJsonText(parameters));

    std::error_code error;
    // The size cannot be read before the first event, so an error leads to making the folder, and
    // that call's outcome replaces it. With a limit of 262144 bytes, a file of 262100 still takes
    // a line of 44, but one of 45 moves it aside first.
    if (const auto size = std::filesystem::file_size(_file, error); error) {
        std::filesystem::create_directories(_file.parent_path(), error);
    } else if (size + line.size() > MaxBytes) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
    }
    // Flushed within the expression, so that a failed write shows in the result.
    return !error && std::ofstream(_file, std::ios::app) << line << std::flush;
}

void SocialJournal::Start(std::function<void()> onDone) {
    // Set first, because the callback may ask `IsStarted`.
    _isStarted = true;
    onDone();
}

void SocialJournal::ActivateApplication() {
    _journal.Append("ActivateApplication", {});
}

void SocialJournal::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _journal.Append(name, parameters);
}

void AttributionJournal::SendEvent(const std::string& name, const TextParameters& parameters) {
    _journal.Append(name, {parameters.begin(), parameters.end()});
}

void MobileJournal::CheckDependencies(DependencyReport report) {
    // Assigning or destroying a `std::jthread` joins the one before, so a second check waits for
    // the first report, and no report outlives this journal.
    _check = std::jthread(std::move(report), std::nullopt);
}

void MobileJournal::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    _journal.Append(name, parameters);
}

std::optional<std::string> EngineJournal::SendCustomEvent(const std::string& name,
                                                          const AnalyticsParameters& parameters) {
    if (_journal.Append(name, parameters)) return std::nullopt;
    return "the journal cannot be written";
}

}  // namespace Platform
