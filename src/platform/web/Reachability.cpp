#include "platform/web/Reachability.h"

#include <memory>
#include <string_view>

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {
namespace {

bool IsConnected(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

}  // namespace

Reachability ProbeReachability() {
    ifaddrs* first = nullptr;
    // When the system will not say, let the requests find out.
    if (getifaddrs(&first) != 0) return Reachability::LocalNetwork;
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> links(first, freeifaddrs);

    auto reachability = Reachability::None;
    for (const auto* link = first; link; link = link->ifa_next) {
        if (!IsConnected(*link)) continue;
        if (!IsModem(link->ifa_name)) return Reachability::LocalNetwork;
        reachability = Reachability::CarrierNetwork;
    }
    return reachability;
}

}  // namespace Platform
