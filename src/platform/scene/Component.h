#pragma once

#include <array>
#include <functional>

#include "platform/container/Injectable.h"
#include "platform/core/Clocks.h"
#include "platform/reactive/Routine.h"
#include "platform/reactive/Subscription.h"

namespace Platform {

class Object;
class World;

/// One piece of an object's looks or behaviour. Its life: fields are read, `Construct` is called, and when its object
/// is first active come `OnCreate`, `OnEnable` and, before any per-frame call, `OnFirstFrame`.
/// Its destructor runs after its scope has gone: what needs a service belongs in `OnDestroy`.
class Component : public Injectable {
public:
    Component() = default;
    Component(const Component&) = delete;
    ~Component() override;

    Object& GetObject() const { return *_object; }
    World& GetWorld() const { return *_world; }
    const GameClock& Clock() const;

    /// Its own switch. It runs while that is on and its object is active.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsRunning() const { return _running; }

    /// Takes it off its object at the end of the frame.
    void Remove();

    /// Keeps a subscription, timer or tween until the component is destroyed.
    void Own(Subscription subscription);
    /// Runs a routine until it ends or the object is switched off. On an inactive object it does not start.
    void Run(Routine routine);
    /// The same, but it also stops with the subscription.
    Subscription RunOwned(Routine routine);

    /// The scheduler's timers, which here also end with the component. They run on while it is switched off.
    Subscription After(float seconds, std::function<void()> action, TimeKind kind = TimeKind::Game);
    Subscription Every(float seconds, std::function<void()> action, TimeKind kind = TimeKind::Game);
    Subscription AfterFrames(int frames, std::function<void()> action);

    FIELDS(Component, (), _enabled);

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnDisable() {}
    /// Called only if `OnCreate` was. Objects, components and services are all still there; parents hear first.
    virtual void OnDestroy() {}

private:
    friend class FrameCalls;
    friend Object;
    friend World;

    enum Call { FixedStep, Frame, LateFrame, CallCount };

    // A component that does not override one of these is called once and then left out.
    virtual void OnFixedStep() { _declined[FixedStep] = true; }
    virtual void OnFrame() { _declined[Frame] = true; }
    virtual void OnLateFrame() { _declined[LateFrame] = true; }

    void CreateIfDue();
    void FollowActivity();
    void Dismiss();
    Subscription Shared(Subscription subscription);

    Object* _object = nullptr;
    World* _world = nullptr;
    bool _enabled = true;
    bool _created = false, _running = false, _hadFirstFrame = false, _dismissed = false;
    std::array<bool, CallCount> _declined{}, _listed{};
    int _switchOffs = 0;
    Subscriptions _routines;
    Subscriptions _owned;
};

}  // namespace Platform
