/*
 * Sends analytics events to the log and to four services, converting the parameters where a
 * service needs texts or numbers. The social handler calls BecomeReady after checking that its
 * start succeeded, the attribution handler right after asking for the start, and the mobile
 * handler after a dependency check awaited across frames.
 */
#include "meta/analytics/AnalyticsHandlers.h"

#include <cmath>
#include <future>

#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"
#include "platform/services/AnalyticsJournals.h"

namespace Game::Analytics {
namespace {

struct AsText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool value) const { return value ? "True" : "False"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

struct AsTextOrNumber {
    AnalyticsValue operator()(std::monostate) const { return 0; }
    AnalyticsValue operator()(bool value) const { return value ? 1 : 0; }
    AnalyticsValue operator()(double value) const {
        // Values of 2^63 and beyond do not fit std::int64_t and casting them would be undefined,
        // so they stay doubles, as does NaN, whose comparison is false. Under the default rounding
        // mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
        if (std::abs(value) < 0x1p63) return static_cast<std::int64_t>(std::nearbyint(value));
        return value;
    }
    AnalyticsValue operator()(const auto& value) const { return value; }
};

}  // namespace

void AnalyticsLogger::Init() {
    Log::Info("<color=green>Analytics event logger is enabled</color>");
}

void AnalyticsLogger::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    Log::Info("<color=yellow>Sending analytics event '{}</color>' ({})", eventName, ToJsonText(parameters));
}

void SocialAnalyticsHandler::Init() {
    if (_provider.IsStarted()) return OnStartEnded();
    _provider.Start(Guard(this, [this] { OnStartEnded(); }));
}

void SocialAnalyticsHandler::OnStartEnded() {
    // The start callback carries no outcome, so the provider is asked; after a failed start the
    // handler is not made ready here.
    if (!_provider.IsStarted()) return Log::Error("The social network's analytics failed to start");
    _provider.ActivateApplication();
    BecomeReady();
}

void SocialAnalyticsHandler::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (_provider.IsStarted() && _settings.IsMobilePlatform) _provider.LogEvent(eventName, parameters);
}

void AttributionAnalyticsHandler::Init() {
    _provider.Start({.DeveloperKey = _settings.AttributionDeveloperKey, .DebugMode = true});
    BecomeReady();
}

void AttributionAnalyticsHandler::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (!_settings.IsMobilePlatform) return;
    IAttributionAnalytics::TextParameters texts;
    for (const auto& [key, value] : parameters) texts.emplace_back(key, std::visit(AsText(), value));
    _provider.SendEvent(eventName, texts);
}

void MobileAnalyticsHandler::Init() {
    _start = _scheduler.Run(AwaitDependencies());
}

Routine MobileAnalyticsHandler::AwaitDependencies() {
    // The promise is all that the worker thread touches, and it may outlive this handler.
    const auto report = std::make_shared<std::promise<std::optional<std::string>>>();
    // The loop below polls this future with a zero wait once a frame, so the thread that runs it
    // is not blocked during the check. A promise takes only one value, so the provider must report
    // once.
    auto answer = report->get_future();
    _provider.CheckDependencies(
        [report](std::optional<std::string> problem) { report->set_value(std::move(problem)); });
    while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) co_await NextFrame();

    // No value means no problem; get empties the future, so the result is kept for the log.
    if (const auto problem = answer.get()) {
        Log::Error("The mobile analytics service is not available: {}", *problem);
    } else {
        BecomeReady();
    }
}

void MobileAnalyticsHandler::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    AnalyticsParameters converted;
    for (const auto& [key, value] : parameters) converted.emplace_back(key, std::visit(AsTextOrNumber(), value));
    _provider.LogEvent(eventName, converted);
}

void EngineAnalyticsHandler::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    // A returned text is the reason for a failed send; it is logged and the event is not tried
    // again here.
    if (const auto problem = _provider.SendCustomEvent(eventName, parameters)) {
        Log::Warning("The analytics event {} was not sent: {}", eventName, *problem);
    }
}

}  // namespace Game::Analytics
