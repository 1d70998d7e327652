#pragma once

#include <optional>
#include <type_traits>

#include "platform/reactive/HandlerList.h"

namespace Platform {

/// Calls a handler with the values, or with nothing if that is what it takes.
template <class Callback, class... Values>
void CallHandler(Callback& callback, const Values&... values) {
    if constexpr (std::is_invocable_v<Callback&, const Values&...>) {
        callback(values...);
    } else {
        callback();
    }
}

/// An object's method as a handler.
template <class Owner, class Method>
struct MethodHandler {
    Owner* Target;
    Method Pointer;

    template <class... Values>
    requires std::is_invocable_v<Method, Owner*, const Values&...>
    void operator()(const Values&... values) const { (Target->*Pointer)(values...); }
    bool operator==(const MethodHandler&) const = default;
};

/// Hands values to its subscribers at once and in order. `Stream<>` carries a bare notice.
/// Subscribing is const and emitting is not, so a `const Stream&` is the listeners' view.
template <class... Values>
class Stream {
public:
    class Handler : public HandlerList::Node {
    public:
        virtual void Call(const Values&... values) = 0;
    };

    Stream() = default;
    Stream(Stream&&) noexcept = default;
    ~Stream() {
        if (_handlers) _handlers->EndAll();
    }

    void Emit(const Values&... values) {
        if (!_handlers) return;
        HandlerList::Walk walk(*_handlers);
        while (HandlerList::Node* node = walk.Next()) static_cast<Handler*>(node)->Call(values...);
    }

    /// The handler takes the values or nothing. With `first` it goes ahead of those already there.
    template <class Callback>
    Subscription Subscribe(Callback callback, bool first = false) const {
        return Add(new CallbackHandler<Callback, false>(std::move(callback)), first);
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> Subscription Subscribe(Owner* owner, Method method,
                                                                              bool first = false)
    const { return Subscribe(MethodHandler<Owner, Method>{owner, method}, first); }

    /// Subscribes for the next values only.
    template <class Callback>
    Subscription Once(Callback callback) const {
        return Add(new CallbackHandler<Callback, true>(std::move(callback)));
    }

    /// Takes ownership of a new handler of a class of its own.
    Subscription Add(Handler* handler, bool first = false) const {
        if (!_handlers) _handlers = Ref<HandlerList>(new HandlerList);
        return _handlers->Add(handler, first);
    }

    /// Whether this method of this object is subscribed.
    template <class Owner, class Method>
    bool Has(Owner* owner, Method method) const {
        using Wanted = MethodHandler<Owner, Method>;
        if (!_handlers) return false;
        HandlerList::Walk walk(*_handlers);
        while (HandlerList::Node* node = walk.Next()) {
            if (typeid(*node) != typeid(CallbackHandler<Wanted, false>)) continue;
            if (static_cast<CallbackHandler<Wanted, false>*>(node)->Held == Wanted{owner, method}) return true;
        }
        return false;
    }

    int SubscriberCount() const { return _handlers ? _handlers->Count() : 0; }

private:
    template <class Callback, bool OnlyOnce>
    struct CallbackHandler final : Handler {
        explicit CallbackHandler(Callback&& callback) : Held(std::move(callback)) {}
        void Call(const Values&... values) override {
            if constexpr (OnlyOnce) this->End();
            CallHandler(*Held, values...);
        }
        void Drop() override { Held.reset(); }

        std::optional<Callback> Held;
    };

    mutable Ref<HandlerList> _handlers;
};

}  // namespace Platform
