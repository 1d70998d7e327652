#pragma once

#include <span>
#include <string_view>

namespace Platform {

enum class Reachability { None, LocalNetwork, CarrierNetwork };

/// How this machine's network interfaces say it is connected. Sends nothing.
Reachability ProbeReachability();

/// What the probe reads of one network interface.
struct NetworkLink {
    std::string_view Name;
    bool IsRunning = false;
    bool IsLoopback = false;
    /// An IPv4 or IPv6 address.
    bool HasAddress = false;
};

/// A running link with an address, the loopback aside, connects the machine; a modem's only over a carrier's network.
Reachability ReachabilityOf(std::span<const NetworkLink> links);

}  // namespace Platform
