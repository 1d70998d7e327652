/*
 * Fans events out to the handlers once they are all ready and queues them until then. A handler's
 * readiness leads to OnHandlerChanged, which raises the service's flag a frame later, and that
 * change makes Release empty the queue through SendEvent. With no handlers the flag stays down and
 * events are dropped, not queued.
 */
#include "meta/analytics/AnalyticsService.h"

#include "platform/core/Log.h"
#include "platform/reactive/Scheduler.h"

namespace Game::Analytics {

AnalyticsService::AnalyticsService(All<IAnalyticsHandler> handlers, Scheduler& scheduler)
    : _handlers(std::move(handlers)), _scheduler(scheduler) {
    if (_handlers.empty()) Log::Error("AnalyticsService: There are no analytics handlers to work with");
    // The first subscriber, so that the queue goes out ahead of anything that others send on hearing the news.
    _subscriptions += _isInitialized.Changed().Subscribe([this] { Release(); });
    for (const IAnalyticsHandler* handler : _handlers) {
        // Subscribing to the value, not to its changes, also counts handlers that were ready
        // before this constructor ran.
        _subscriptions += handler->IsInitialized().Subscribe([this] { OnHandlerChanged(); });
    }
}

void AnalyticsService::Initialize() {
    for (IAnalyticsHandler* handler : _handlers) handler->Init();
}

void AnalyticsService::SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
    if (_isInitialized.Value()) {
        for (IAnalyticsHandler* handler : _handlers) handler->SendEvent(eventName, parameters);
    } else if (!_handlers.empty()) {
        _eventsToSend.push_back({eventName, parameters});
    }
}

void AnalyticsService::OnHandlerChanged() {
    if (std::ranges::all_of(_handlers, [](const auto* handler) { return handler->IsInitialized().Value(); })) {
        _subscriptions += _scheduler.AfterFrames(1, [this] { _isInitialized.Set(true); });
    }
}

void AnalyticsService::Release() {
    // The flag is already up, so SendEvent passes these on instead of queueing them again.
    for (const DeferredEvent& event : std::exchange(_eventsToSend, {})) SendEvent(event.EventName, event.Parameters);
}

}  // namespace Game::Analytics
