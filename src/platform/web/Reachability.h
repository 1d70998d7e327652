#pragma once

namespace Platform {

enum class Reachability { None, LocalNetwork, CarrierNetwork };

/// How this machine's network interfaces say it is connected. Sends nothing.
Reachability ProbeReachability();

}  // namespace Platform
