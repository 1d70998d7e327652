#include "meta/storage/NetworkService.h"

#include "platform/reactive/Scheduler.h"
#include "platform/web/WebClient.h"

namespace Game::Services {

NetworkService::NetworkService(WebClient& web, Scheduler& scheduler)
    : _web(web), _refreshes(scheduler.Every(1, [this] { Refresh(); })) {
    Refresh();
}

void NetworkService::Refresh() {
    const Reachability reachability = _web.CurrentReachability();
    _isInternetActive.Set(reachability != Reachability::None);
    _isWifiActive.Set(reachability == Reachability::LocalNetwork);
    _isMobileActive.Set(reachability == Reachability::CarrierNetwork);
}

}  // namespace Game::Services
