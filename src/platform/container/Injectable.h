#pragma once

#include <memory>

#include "platform/container/Dependencies.h"
#include "platform/core/Fields.h"
#include "platform/core/Handle.h"

namespace Platform {

/// Base of what assets create by type name (components, state behaviours, modules). Such a class is built without
/// arguments and gets its dependencies through a public `Construct` method. When a base named in `FIELDS` has a
/// `Construct` of its own, that one is called first.
class Injectable : public virtual Tracked {
public:
    template <class T, class... Arguments>
    static std::unique_ptr<T> Make(Arguments&&... arguments) {
        auto made = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        Injectable& base = *made;
        base._className = TypeName<T>();
        base._exactType = TypeIdOf<T>();
        base._exact = static_cast<void*>(made.get());
        base._inject = [](Injectable& target, Scope& scope) { CallConstruct<T>(static_cast<T&>(target), scope); };
        return made;
    }

    /// Calls `Construct`, the first time only.
    void InjectFrom(Scope& scope) {
        if (const auto inject = std::exchange(_inject, nullptr)) inject(*this, scope);
    }

    std::string_view ClassName() const { return _className; }

    /// The class it was made as.
    TypeId ExactType() const { return _exactType; }
    /// Whether it was made as exactly that class. Works where `T` is only declared.
    template <class T>
    bool IsExactly() const {
        return _exactType == TypeIdOf<T>();
    }
    /// Itself as exactly that class, or none; also where `T` is only declared.
    template <class T>
    T* AsExactly() const {
        return IsExactly<T>() ? static_cast<T*>(_exact) : nullptr;
    }

private:
    template <class T>
    static auto ListedBase() {
        if constexpr (!HasFields<T>) {
            return std::type_identity<Injectable>();
        } else if constexpr (!std::is_same_v<ListedAs<T>, T>) {
            return std::type_identity<ListedAs<T>>();
        } else {
            using Bases = boost::describe::describe_bases<T, boost::describe::mod_any_access>;
            return std::type_identity<typename boost::mp11::mp_front<
                boost::mp11::mp_push_back<Bases, std::type_identity<Injectable>>>::type>();
        }
    }

    template <class T>
    static void CallConstruct(T& target, Scope& scope) {
        using Base = typename decltype(ListedBase<T>())::type;
        if constexpr (!std::is_same_v<Base, Injectable>) CallConstruct<Base>(target, scope);
        if constexpr (requires { &T::Construct; }) CallUnlessOf<Base>(target, &T::Construct, scope);
    }

    template <class Base, class T, class Declarer, class Signature>
    static void CallUnlessOf(T& target, Signature Declarer::*construct, Scope& scope) {
        if constexpr (!std::is_base_of_v<Declarer, Base>) Resolver(scope, TypeIdOf<T>()).Call(target, construct);
    }

    std::string_view _className;
    TypeId _exactType = nullptr;
    void* _exact = nullptr;
    void (*_inject)(Injectable&, Scope&) = nullptr;
};

}  // namespace Platform
