#pragma once

#include <functional>

#include "platform/reactive/Subscription.h"
#include "platform/web/Reachability.h"
#include "platform/web/WebRequest.h"

namespace Platform {

class Scheduler;

/// Sends web requests without ever making a frame wait for the network.
class WebClient {
public:
    explicit WebClient(Scheduler& scheduler) : _scheduler(scheduler) {}

    /// Calls back once, in a later frame. Ending the subscription abandons the request.
    Subscription Send(const WebRequest& request, std::function<void(const WebReply&)> onReply);

    Reachability CurrentReachability() const { return _assumed ? *_assumed : ProbeReachability(); }
    /// Answers this from now on, whatever the machine says.
    void AssumeReachability(Reachability reachability) { _assumed = reachability; }

private:
    Scheduler& _scheduler;
    std::optional<Reachability> _assumed;
};

}  // namespace Platform
