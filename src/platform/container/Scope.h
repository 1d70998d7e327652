#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/container/Dependencies.h"
#include "platform/container/Participants.h"
#include "platform/core/Handle.h"
#include "platform/reactive/Subscription.h"

namespace Platform {

class Scheduler;
enum class Phase;

/// A missing binding or a cycle; the text names the chain of classes that led there.
struct CompositionError : std::logic_error {
    using std::logic_error::logic_error;
};

/// Creates and owns services, handing each the dependencies that its constructor names (see Dependencies.h).
/// What a scope lacks comes from its parent. Services are destroyed in reverse order of creation.
class Scope {
    struct Binding;

public:
    /// Says more about a binding that was just made.
    template <class T>
    class Binder {
    public:
        Binder(Scope& scope, Binding& binding) : _scope(scope), _binding(binding) {}

        /// Also finds it under these bases.
        template <class... Bases>
        Binder As() {
            static_assert((std::is_convertible_v<T*, Bases*> && ...), "Not a public base of the bound class");
            return AsAnyOf<Bases...>();
        }

        /// Also finds it under those of these classes that it derives from.
        template <class... Bases>
        Binder AsAnyOf() {
            (Offer<Bases>(), ...);
            return *this;
        }

        /// Creates it when the scope starts, not at first need. Participants (Participants.h) always are.
        Binder Eager() {
            _binding.Eager = true;
            return *this;
        }

        /// Finds it only under this id: `Named<Camera, "3d">`.
        Binder WithId(std::string id) {
            _binding.Id = std::move(id);
            return *this;
        }

    private:
        template <class Base>
        void Offer() {
            if constexpr (std::is_convertible_v<T*, Base*>) {
                _scope.Offer(TypeIdOf<Base>(), _binding,
                             [](void* instance) -> void* { return static_cast<Base*>(static_cast<T*>(instance)); });
            }
        }

        Scope& _scope;
        Binding& _binding;
    };

    Scope(Scheduler& scheduler, Scope* parent);
    Scope(const Scope&) = delete;
    ~Scope();

    /// Binds one instance of a class. Extra arguments fill the constructor's parameters of their exact type, in
    /// order; a variable is passed on by reference, a temporary is kept.
    template <class T, class... Extras>
    Binder<T> Add(Extras&&... extras) {
        auto kept = std::make_shared<std::tuple<Extras...>>(std::forward<Extras>(extras)...);
        return AddMadeBy<T>([kept](Scope& scope) {
            return std::apply([&](auto&... extra) { return scope.Create<T>(extra...); }, *kept);
        });
    }
    template <class T>
    Binder<T> Add() {
        return Bind<T>([](Scope& scope) -> void* { return Resolver(scope, TypeIdOf<T>()).New<T>(); });
    }

    /// Binds what `make(scope)` returns as a `std::unique_ptr<T>`.
    template <class T, class Make>
    Binder<T> AddMadeBy(Make make) {
        return Bind<T>([make](Scope& scope) -> void* { return std::unique_ptr<T>(make(scope)).release(); });
    }

    /// Binds a value built at once from exactly these arguments: `Keep<Attitude>(Attitude::Enemy)`.
    template <class T, class... Arguments>
    Binder<T> Keep(Arguments&&... arguments) {
        auto value = std::make_shared<std::unique_ptr<T>>(new T(std::forward<Arguments>(arguments)...));
        Binder<T> binder = AddMadeBy<T>([value](Scope&) { return std::move(*value); });
        Instance(*_bindings.back());
        return binder;
    }

    /// Binds something that is owned elsewhere and outlives the scope.
    template <class T>
    Binder<std::remove_const_t<T>> Share(T& instance) {
        Binding& binding = NewBinding(TypeIdOf<T>());
        binding.Instance = const_cast<std::remove_const_t<T>*>(&instance);
        return {*this, binding};
    }

    /// The newest binding of the type; a `CompositionError` when there is none.
    template <class T>
    T& Get(std::string_view id = {}) {
        return *static_cast<T*>(Require(TypeIdOf<T>(), id));
    }

    template <class T>
    T* Find(std::string_view id = {}) {
        return static_cast<T*>(Find(TypeIdOf<T>(), id));
    }

    /// In binding order, this scope's before its parent's.
    template <class T>
    std::vector<T*> GetAll() {
        return Resolver(*this, TypeIdOf<T>()).Resolve(std::type_identity<All<T>>());
    }

    /// In binding order, this scope's alone.
    template <class T>
    std::vector<T*> GetOwn() {
        std::vector<T*> own;
        for (void* instance : Own(TypeIdOf<T>())) own.push_back(static_cast<T*>(instance));
        return own;
    }

    /// A new instance, for the caller to own, with dependencies from the extra arguments and this scope.
    template <class T, class... Extras>
    std::unique_ptr<T> Create(Extras&&... extras) {
        ExtraArgument arguments[] = {ExtraArgument::Of(extras)..., {}};
        return std::unique_ptr<T>(Resolver(*this, TypeIdOf<T>(), arguments).New<T>());
    }

    /// Creates the tick participants, then the other eager bindings.
    void CreateEager();
    /// Does that if it has not happened, then initialises in binding order and begins to tick.
    void Start();

    /// Ticks one more participant for as long as the subscription lasts.
    Subscription AddTicker(Ticker& ticker);
    void SetTicksPaused(bool paused) { _paused = paused; }
    /// The scope of an object rests while the object is switched off.
    void SetResting(bool resting) { _resting = resting; }

private:
    friend Resolver;
    using Cast = void* (*)(void*);

    struct Binding {
        TypeId Type;
        std::string Id;
        std::function<void*(Scope&)> Make;
        void (*Destroy)(void*) = nullptr;
        void* Instance = nullptr;
        bool Eager = false, Ticks = false, Creating = false;
    };

    struct Entry {
        Binding* Source;
        Cast Convert;
    };

    template <class T>
    Binder<T> Bind(std::function<void*(Scope&)> make) {
        Binding& binding = NewBinding(TypeIdOf<T>());
        binding.Make = std::move(make);
        binding.Destroy = [](void* instance) {
            if constexpr (std::is_convertible_v<T*, Tracked*>) static_cast<T*>(instance)->ExpireHandles();
            delete static_cast<T*>(instance);
        };
        binding.Ticks =
            std::is_base_of_v<Ticker, T> || std::is_base_of_v<LateTicker, T> || std::is_base_of_v<FixedTicker, T>;
        binding.Eager = std::is_base_of_v<Initializable, T>;
        return Binder<T>(*this, binding).template AsAnyOf<Initializable, Ticker, LateTicker, FixedTicker>();
    }

    Binding& NewBinding(TypeId type);
    void Offer(TypeId type, Binding& binding, Cast convert);
    void* Instance(Binding& binding);
    void* Find(TypeId type, std::string_view id);
    void* Require(TypeId type, std::string_view id);
    std::vector<void*> Own(TypeId type);
    template <class Participant>
    Subscription Drive(Phase phase, Participant& participant, void (Participant::*call)());
    [[noreturn]] void Fail(std::string_view problem, TypeId type, std::string_view id) const;

    Scheduler& _scheduler;
    Scope* _parent;
    std::vector<TypeId> _ownChain;
    std::vector<TypeId>& _chain;  // What is being built right now, shared with all related scopes.
    std::vector<std::unique_ptr<Binding>> _bindings;
    std::unordered_map<TypeId, std::vector<Entry>> _entries;
    std::vector<Binding*> _created;
    bool _started = false, _paused = false, _resting = false;
    Subscriptions _ticks;
};

}  // namespace Platform
