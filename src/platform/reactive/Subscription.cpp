/*
 * Ending goes through `Activity::End`, which acts once, so several owners may end the same
 * activity. The code here empties its own state before it ends anything, because `OnEnd` can run
 * code that comes back to it.
 */
#include "platform/reactive/Subscription.h"

namespace Platform {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    Subscription previous(std::move(other));
    // The old activity ends when `previous` goes, by which time this one already holds the new.
    std::swap(_activity, previous._activity);
    return *this;
}

void Subscription::End() {
    if (const Ref<Activity> activity = std::move(_activity)) activity->End();
}

void Subscriptions::operator+=(Subscription subscription) {
    if (!subscription) return;
    // Sweeps only when the vector is full: with 8 of 8 places taken and 5 ended, 3 stay and
    // nothing is reallocated.
    if (_items.size() == _items.capacity()) std::erase_if(_items, [](const Subscription& item) { return !item; });
    _items.push_back(std::move(subscription));
}

void Subscriptions::Clear() {
    // One at a time, because ending one may reach this list again.
    while (!_items.empty()) {
        // Ends at the closing brace, after it has left the list.
        const Subscription last = std::move(_items.back());
        _items.pop_back();
    }
}

namespace {

class JoinedActivity final : public Activity {
public:
    explicit JoinedActivity(Subscriptions subscriptions) : _subscriptions(std::move(subscriptions)) {}

private:
    void OnEnd() override { _subscriptions.Clear(); }

    Subscriptions _subscriptions;
};

}  // namespace

// The joined handle goes on until it is ended itself, even if all its parts have finished.
Subscription Joined(Subscriptions subscriptions) {
    return Subscription(new JoinedActivity(std::move(subscriptions)));
}

}  // namespace Platform
