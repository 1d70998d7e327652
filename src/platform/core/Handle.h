#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

#include "platform/core/Counted.h"

namespace Platform {

/// Base of everything that a `Handle` can point at. Interfaces derive from it virtually.
class Tracked {
public:
    /// Outlives its object to tell handles that the object has gone.
    struct Life : Counted {
        bool Exists = true;
    };

    Tracked() = default;
    // A copy is another object, with a life of its own.
    Tracked(const Tracked&) {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() {
        if (_life) _life->Exists = false;
    }

    const Ref<Life>& TrackedLife() const {
        if (!_life) _life = Ref<Life>(new Life);
        return _life;
    }

    /// Empties all handles ahead of destruction, so that none reaches a half-destroyed object.
    void ExpireHandles() const { TrackedLife()->Exists = false; }

private:
    mutable Ref<Life> _life;
};

/// A pointer that turns empty when its target ends.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(U* target) : _target(target) {
        if (target) _life = target->TrackedLife();
    }

    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return _life && _life->Exists ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// Handles are equal when they were made from the same object, whether or not it still exists.
    bool operator==(const Handle& other) const { return _life.Get() == other._life.Get(); }
    bool operator==(const T* target) const { return Get() == target; }

private:
    T* _target = nullptr;
    Ref<Tracked::Life> _life;
};

/// Wraps a callback that goes to something longer-lived than its owner: it does nothing once the owner has gone.
template <class Callback>
auto Guard(const Tracked* owner, Callback callback) {
    return [life = owner->TrackedLife(), callback = std::move(callback)](auto&&... arguments) {
        if (life->Exists) callback(std::forward<decltype(arguments)>(arguments)...);
    };
}

}  // namespace Platform
