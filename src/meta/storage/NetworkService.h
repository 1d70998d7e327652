#pragma once

#include "platform/reactive/Property.h"
#include "records/Namespaces.h"

namespace Platform {
class Scheduler;
class WebClient;
}  // namespace Platform

namespace Game::Services {

/// How the device is connected, looked up once a second.
class NetworkService {
public:
    NetworkService(WebClient& web, Scheduler& scheduler);

    const Property<bool>& IsInternetActive() const { return _isInternetActive; }
    const Property<bool>& IsWifiActive() const { return _isWifiActive; }
    const Property<bool>& IsMobileActive() const { return _isMobileActive; }

private:
    void Refresh();

    WebClient& _web;
    Property<bool> _isInternetActive;
    Property<bool> _isWifiActive;
    Property<bool> _isMobileActive;
    Subscription _refreshes;
};

}  // namespace Game::Services
