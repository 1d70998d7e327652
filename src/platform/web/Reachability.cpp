/*
 * Judges the kind of connection from the system's list of network interfaces. The probe turns that
 * list into plain links, and a separate function without system calls decides from them.
 */
#include "platform/web/Reachability.h"

#include <memory>
#include <vector>

#include <ifaddrs.h>
#include <net/if.h>

namespace Platform {
namespace {

// Common name prefixes of mobile data interfaces on Linux and Android.
bool IsModem(std::string_view name) {
    return name.starts_with("ww") || name.starts_with("rmnet");
}

}  // namespace

Reachability ReachabilityOf(std::span<const NetworkLink> links) {
    auto reachability = Reachability::None;
    for (const NetworkLink& link : links) {
        if (!link.IsRunning || link.IsLoopback || !link.HasAddress) continue;
        // Any other usable link wins whatever the order: rmnet0 followed by wlan0 gives
        // LocalNetwork.
        if (!IsModem(link.Name)) return Reachability::LocalNetwork;
        reachability = Reachability::CarrierNetwork;
    }
    return reachability;
}

Reachability ProbeReachability() {
    ifaddrs* first = nullptr;
    // When the system will not say, let the requests find out.
    if (getifaddrs(&first) != 0) return Reachability::LocalNetwork;
    // The links' names are views into this list, so it must stay alive until they have been
    // judged.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> held(first, freeifaddrs);

    std::vector<NetworkLink> links;
    for (const ifaddrs* link = first; link; link = link->ifa_next) {
        // An interface may come without an address, and one with several is listed once for each.
        const int family = link->ifa_addr ? link->ifa_addr->sa_family : AF_UNSPEC;
        links.push_back({.Name = link->ifa_name,
                         .IsRunning = (link->ifa_flags & IFF_RUNNING) != 0,
                         .IsLoopback = (link->ifa_flags & IFF_LOOPBACK) != 0,
                         .HasAddress = family == AF_INET || family == AF_INET6});
    }
    return ReachabilityOf(links);
}

}  // namespace Platform
