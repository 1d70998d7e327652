#pragma once

#include <deque>

#include "platform/container/Dependencies.h"
#include "platform/container/Participants.h"
#include "platform/reactive/Property.h"
#include "platform/services/AnalyticsProviders.h"
#include "records/Namespaces.h"

namespace Platform {
class Scheduler;
}

namespace Game::Analytics {

/// Where the game sends its events. Parameters start with `AnalyticsTools::GetAnalyticsDataHeader`.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual const Property<bool>& IsInitialized() const = 0;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
};

/// Passes events on to one destination.
class IAnalyticsHandler {
public:
    virtual ~IAnalyticsHandler() = default;
    virtual void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) = 0;
    virtual void Init() = 0;
    virtual const Property<bool>& IsInitialized() const = 0;
};

/// Hands every event to all handlers, holding events back in order until the last of them is ready.
class AnalyticsService : public IAnalyticsService, public Initializable {
public:
    AnalyticsService(All<IAnalyticsHandler> handlers, Scheduler& scheduler);

    void Initialize() override;
    const Property<bool>& IsInitialized() const override { return _isInitialized; }
    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;

private:
    struct DeferredEvent {
        std::string EventName;
        AnalyticsParameters Parameters;
    };

    void OnHandlerChanged();
    void Release();

    std::vector<IAnalyticsHandler*> _handlers;
    Scheduler& _scheduler;
    Property<bool> _isInitialized;
    std::deque<DeferredEvent> _eventsToSend;
    Subscriptions _subscriptions;
};

}  // namespace Game::Analytics
