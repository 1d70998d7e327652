#pragma once

#include "platform/reactive/Stream.h"

namespace Platform {

/// A value that tells its subscribers when it changes. A `const Property&` is the readers' view.
template <class T>
class Property {
public:
    Property() = default;
    explicit Property(T value) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (!_notifiesEverySet && IsSame(value)) return;
        // Handlers get the argument, which neither a nested set nor the end of this property can touch.
        _value = value;
        _changed.Emit(value);
    }

    /// Calls the handler with the present value, then with each new one. It may also take nothing.
    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        CallHandler(callback, T(_value));
        return _changed.Subscribe(std::move(callback));
    }

    template <class Owner, class Method>
    Subscription Subscribe(Owner* owner, Method method) const {
        return Subscribe(MethodHandler<Owner, Method>{owner, method});
    }

    /// The new values only, without the present one.
    const Stream<T>& Changed() const { return _changed; }

protected:
    Property(T value, bool notifiesEverySet) : _value(std::move(value)), _notifiesEverySet(notifiesEverySet) {}

private:
    bool IsSame(const T& value) const {
        if constexpr (requires { value == value; }) return _value == value;
        return false;
    }

    T _value{};
    bool _notifiesEverySet = false;
    Stream<T> _changed;
};

/// A property that tells its subscribers of every set, even to the value it has.
template <class T>
class EverySetProperty : public Property<T> {
public:
    explicit EverySetProperty(T value = {}) : Property<T>(std::move(value), true) {}
};

/// A property worked out anew whenever one of the properties it depends on notifies.
template <class T>
class ComputedProperty : public Property<T> {
public:
    template <class Compute, class... Sources>
    ComputedProperty(Compute compute, const Sources&... sources) : Property<T>(compute()) {
        ((_sources += sources.Changed().Subscribe([this, compute] { this->Set(compute()); })), ...);
    }
    ComputedProperty(ComputedProperty&&) = delete;

private:
    Subscriptions _sources;
};

}  // namespace Platform
