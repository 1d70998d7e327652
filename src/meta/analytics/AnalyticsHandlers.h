/*
 * Adapts separate analytics destinations to one interface, with readiness kept in a shared base.
 * AnalyticsService passes events to SendEvent only after all its handlers have reported ready. The
 * base holds that flag and gives derived classes BecomeReady as the one way to raise it; nothing
 * lowers it again. The logger and the engine handler raise it on construction, while the
 * constructors of the others leave it down. Providers, settings and the scheduler are held by
 * reference, so they have to outlive the handlers.
 */
#pragma once

#include "meta/analytics/AnalyticsService.h"
#include "meta/config/ServiceSettings.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Routine.h"

namespace Game::Analytics {

/// A handler that is not ready until it says so.
class BaseAnalyticsHandler : public IAnalyticsHandler, public Tracked {
public:
    const Property<bool>& IsInitialized() const override { return _isInitialized; }

protected:
    // A handler that never gets here holds back the events of all the others too, because
    // AnalyticsService waits for the last one.
    void BecomeReady() { _isInitialized.Set(true); }

private:
    Property<bool> _isInitialized;
};

/// Writes events to the log.
class AnalyticsLogger : public BaseAnalyticsHandler {
public:
    AnalyticsLogger() { BecomeReady(); }

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Init() override;
};

class SocialAnalyticsHandler : public BaseAnalyticsHandler {
public:
    SocialAnalyticsHandler(ISocialAnalytics& provider, const ServiceSettings& settings)
        : _provider(provider), _settings(settings) {}

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Init() override;

private:
    void OnStartEnded();

    ISocialAnalytics& _provider;
    const ServiceSettings& _settings;
};

/// Sends every value as text.
class AttributionAnalyticsHandler : public BaseAnalyticsHandler {
public:
    AttributionAnalyticsHandler(IAttributionAnalytics& provider, const ServiceSettings& settings)
        : _provider(provider), _settings(settings) {}

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Init() override;

private:
    IAttributionAnalytics& _provider;
    const ServiceSettings& _settings;
};

/// Sends texts as they are and everything else as a whole number, where one can hold it.
class MobileAnalyticsHandler : public BaseAnalyticsHandler {
public:
    MobileAnalyticsHandler(IMobileAnalytics& provider, Scheduler& scheduler)
        : _provider(provider), _scheduler(scheduler) {}

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Init() override;

private:
    Routine AwaitDependencies();

    IMobileAnalytics& _provider;
    Scheduler& _scheduler;
    Subscription _start;
};

class EngineAnalyticsHandler : public BaseAnalyticsHandler {
public:
    // Ready from the start, which is why Init has nothing to do.
    explicit EngineAnalyticsHandler(IEngineAnalytics& provider) : _provider(provider) { BecomeReady(); }

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters) override;
    void Init() override {}

private:
    IEngineAnalytics& _provider;
};

}  // namespace Game::Analytics
