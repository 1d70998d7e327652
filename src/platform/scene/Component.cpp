/*
 * Drives a component's life from two inputs, its own switch and its object's activity.
 * FollowActivity compares them with the running state and calls the hooks on a change. Routines
 * and owned subscriptions sit in separate lists, because routines also end when the object goes
 * inactive.
 */
#include "platform/scene/Component.h"

#include "platform/scene/World.h"

namespace Platform {

Component::~Component() = default;

const GameClock& Component::Clock() const {
    return _world->Clock();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before Attach there is no object, so only the flag is stored and Attach acts on it.
    if (_object) FollowActivity();
}

void Component::Remove() {
    _world->_doomedComponents.emplace_back(this);
}

void Component::Own(Subscription subscription) {
    if (!_dismissed) _owned += std::move(subscription);
}

void Component::Run(Routine routine) {
    _routines += RunOwned(std::move(routine));
}

Subscription Component::RunOwned(Routine routine) {
    if (_dismissed || !_object->IsActive()) return {};
    const int switchOffs = _switchOffs;
    Subscription running = _world->GetScheduler().Run(std::move(routine));
    // Its very first step may have switched the object off.
    if (_switchOffs != switchOffs) return {};
    _routines += running.Share();
    return running;
}

Subscription Component::After(float seconds, std::function<void()> action, TimeKind kind) {
    return Shared(_world->GetScheduler().After(seconds, std::move(action), kind));
}

Subscription Component::Every(float seconds, std::function<void()> action, TimeKind kind) {
    return Shared(_world->GetScheduler().Every(seconds, std::move(action), kind));
}

Subscription Component::AfterFrames(int frames, std::function<void()> action) {
    return Shared(_world->GetScheduler().AfterFrames(frames, std::move(action)));
}

Subscription Component::Shared(Subscription subscription) {
    Own(subscription.Share());
    return subscription;
}

void Component::CreateIfDue() {
    // The component's own switch plays no part, so a disabled one on an active object is still
    // created.
    if (_created || _dismissed || !_object->IsActive()) return;
    _created = true;
    OnCreate();
}

void Component::FollowActivity() {
    CreateIfDue();
    const bool shouldRun = _enabled && _object->IsActive() && !_dismissed;
    if (std::exchange(_running, shouldRun) == shouldRun) return;
    if (shouldRun) {
        _world->_calls.Add(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

void Component::Dismiss() {
    // The flag goes up first, so FollowActivity can only switch off. Owned subscriptions are
    // cleared last and outlast OnDisable and OnDestroy.
    if (std::exchange(_dismissed, true)) return;
    _routines.Clear();
    FollowActivity();
    if (_created) OnDestroy();
    _owned.Clear();
}

}  // namespace Platform
