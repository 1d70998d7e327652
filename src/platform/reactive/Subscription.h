#pragma once

#include <vector>

#include "platform/core/Counted.h"

namespace Platform {

/// Something that goes on until it finishes or is ended: a handler in a list, a timer, a routine, a tween.
class Activity : public Counted {
public:
    bool HasEnded() const { return _ended; }
    void End() {
        if (!std::exchange(_ended, true)) OnEnd();
    }

private:
    virtual void OnEnd() = 0;

    bool _ended = false;
};

/// Owns an activity and ends it when destroyed or assigned to. That is harmless after its source has gone.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(Activity* activity) : _activity(activity) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { End(); }

    void End();
    /// Whether it still goes on.
    explicit operator bool() const { return _activity && !_activity->HasEnded(); }
    /// A second owner: the activity ends with the first of the two.
    Subscription Share() const { return Subscription(_activity.Get()); }

private:
    Ref<Activity> _activity;
};

/// Owns any number of subscriptions: `_subscriptions += stream.Subscribe(...)`. Finished ones do not pile up.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&&) noexcept = default;
    ~Subscriptions() { Clear(); }

    void operator+=(Subscription subscription);
    /// Ends them all; more can be added afterwards.
    void Clear();

private:
    std::vector<Subscription> _items;
};

/// One handle for several: ending it ends them all.
Subscription Joined(Subscriptions subscriptions);

}  // namespace Platform
