/*
 * Creates services on first request and drives those that take part in the frame. A lookup goes
 * from the entries of a type to a binding, whose instance is made on the spot; making it opens a
 * `Resolver`, which asks the scope for each parameter and so recurses through the dependencies.
 * What the scope lacks is looked up in its parent. `Start` creates the eager services, subscribes
 * the tickers and only then initialises.
 */
#include "platform/container/Scope.h"

#include <fmt/format.h>

#include "platform/reactive/Scheduler.h"

namespace Platform {

Scope::Scope(Scheduler& scheduler, Scope* parent)
    : _scheduler(scheduler), _parent(parent), _chain(parent ? parent->_chain : _ownChain) {
    // Lets a service take `Scope&` as a dependency. Shared bindings never enter `_created`, so the
    // destructor does not delete the scope itself.
    Share(*this);
}

Scope::~Scope() {
    // Ticking stops first, so that no callback reaches a service that is already gone.
    _ticks.Clear();
    while (!_created.empty()) {
        Binding& binding = *_created.back();
        _created.pop_back();
        // Without its maker, a binding that a later destructor asks for fails in `Instance`
        // instead of being built again.
        binding.Make = nullptr;
        binding.Destroy(std::exchange(binding.Instance, nullptr));
    }
}

void Scope::CreateEager() {
    // By index, because a service may bind more while it is created.
    for (const bool Binding::*wanted : {&Binding::Ticks, &Binding::Eager}) {
        for (size_t index = 0; index < _bindings.size(); ++index) {
            if ((*_bindings[index]).*wanted) Instance(*_bindings[index]);
        }
    }
}

void Scope::Start() {
    if (std::exchange(_started, true)) return;
    CreateEager();
    for (void* each : Own(TypeIdOf<Ticker>())) _ticks += AddTicker(*static_cast<Ticker*>(each));
    for (void* each : Own(TypeIdOf<LateTicker>())) {
        _ticks += Drive(Phase::LateTick, *static_cast<LateTicker*>(each), &LateTicker::LateTick);
    }
    for (void* each : Own(TypeIdOf<FixedTicker>())) {
        _ticks += Drive(Phase::FixedTick, *static_cast<FixedTicker*>(each), &FixedTicker::FixedTick);
    }
    for (void* each : Own(TypeIdOf<Initializable>())) static_cast<Initializable*>(each)->Initialize();
}

Subscription Scope::AddTicker(Ticker& ticker) {
    Subscription subscription = Drive(Phase::Tick, ticker, &Ticker::Tick);
    _ticks += subscription.Share();
    return subscription;
}

template <class Participant>
Subscription Scope::Drive(Phase phase, Participant& participant, void (Participant::*call)()) {
    // The callback holds plain addresses, so the scope and the participant must outlive the
    // subscription.
    return _scheduler.On(phase).Subscribe([this, &participant, call] {
        if (!_paused && !_resting) (participant.*call)();
    });
}

Scope::Binding& Scope::NewBinding(TypeId type) {
    Binding& binding = *_bindings.emplace_back(new Binding{type});
    Offer(type, binding, [](void* instance) { return instance; });
    return binding;
}

void Scope::Offer(TypeId type, Binding& binding, Cast convert) {
    std::vector<Entry>& entries = _entries[type];
    // Repeating an offer, as `As<Ticker>()` does right after `Bind` made the same one, adds no
    // second entry; with two, `Start` would tick the service twice a frame.
    if (entries.empty() || entries.back().Source != &binding) entries.push_back({&binding, convert});
}

void* Scope::Instance(Binding& binding) {
    if (binding.Instance) return binding.Instance;
    if (!binding.Make) Fail("Already destroyed:", binding.Type, binding.Id);
    if (binding.Creating) Fail("A cycle of dependencies at", binding.Type, binding.Id);
    binding.Creating = true;
    try {
        binding.Instance = binding.Make(*this);
    } catch (...) {
        // Cleared so that a later request tries again rather than reporting a cycle.
        binding.Creating = false;
        throw;
    }
    // Listed only once made: if A needs B, B finishes inside A's `Make`, comes first here and is
    // destroyed after A.
    _created.push_back(&binding);
    return binding.Instance;
}

void* Scope::Find(TypeId type, std::string_view id) {
    if (const auto found = _entries.find(type); found != _entries.end()) {
        for (size_t index = found->second.size(); index-- > 0;) {
            // A copy, because creating the instance may bind more and move the entries.
            const Entry entry = found->second[index];
            if (entry.Source->Id == id) return entry.Convert(Instance(*entry.Source));
        }
    }
    return _parent ? _parent->Find(type, id) : nullptr;
}

void* Scope::Require(TypeId type, std::string_view id) {
    void* instance = Find(type, id);
    if (!instance) Fail("No binding for", type, id);
    return instance;
}

std::vector<void*> Scope::Own(TypeId type) {
    std::vector<void*> instances;
    if (const auto found = _entries.find(type); found != _entries.end()) {
        for (const Entry& entry : std::vector(found->second)) {
            instances.push_back(entry.Convert(Instance(*entry.Source)));
        }
    }
    return instances;
}

void Scope::Fail(std::string_view problem, TypeId type, std::string_view id) const {
    std::string text = fmt::format("{} {}", problem, type->FullName);
    if (!id.empty()) text += fmt::format(" with id \"{}\"", id);
    // Innermost first: if A needs B and B needs A, the text reads "A cycle of dependencies at A,
    // needed by B, needed by A".
    for (size_t index = _chain.size(); index-- > 0;) text += fmt::format(", needed by {}", _chain[index]->FullName);
    throw CompositionError(text);
}

Resolver::Resolver(Scope& scope, TypeId customer, std::span<ExtraArgument> extras) : _scope(scope), _extras(extras) {
    _scope._chain.push_back(customer);
}

Resolver::~Resolver() {
    _scope._chain.pop_back();
}

void* Resolver::TakeExtra(TypeId type) {
    for (ExtraArgument& extra : _extras) {
        // A taken extra is blanked, so with extras 1 and 2 of type `int` the first `int` parameter
        // gets 1 and the next gets 2.
        if (extra.Type == type) return const_cast<void*>(std::exchange(extra, {}).Value);
    }
    return nullptr;
}

void* Resolver::Find(TypeId type) {
    void* extra = TakeExtra(type);
    return extra ? extra : _scope.Find(type, {});
}

void* Resolver::Require(TypeId type, std::string_view id) {
    void* extra = id.empty() ? TakeExtra(type) : nullptr;
    return extra ? extra : _scope.Require(type, id);
}

std::vector<void*> Resolver::FindAll(TypeId type) {
    std::vector<void*> instances;
    for (Scope* scope = &_scope; scope; scope = scope->_parent) {
        for (void* instance : scope->Own(type)) instances.push_back(instance);
    }
    return instances;
}

}  // namespace Platform
