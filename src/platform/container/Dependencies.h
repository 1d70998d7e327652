#pragma once

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"

// A class states its dependencies as the parameters of its constructor, or of its `Construct` method:
//   T& or const T&   required          T*               optional
//   T                a copy            All<T>           every binding of T
//   Scope&           the scope itself  Named<T, "id">   the binding with that id
namespace Platform {

class Scope;

template <class T>
struct All : std::vector<T*> {};

template <size_t Size>
struct BindingId {
    constexpr BindingId(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
    char Text[Size];
};

template <class T, BindingId Id>
struct Named {
    T& Target;

    operator T&() const { return Target; }
    T& operator*() const { return Target; }
    T* operator->() const { return &Target; }
};

struct ExtraArgument {
    TypeId Type = nullptr;
    const void* Value = nullptr;

    template <class T>
    static ExtraArgument Of(const T& value) {
        return {TypeIdOf<T>(), &value};
    }
};

/// Fills the parameters of one call from a scope, left to right.
class Resolver {
public:
    Resolver(Scope& scope, TypeId customer, std::span<ExtraArgument> extras = {});
    Resolver(const Resolver&) = delete;
    ~Resolver();

    /// Calls the constructor with the most parameters.
    template <class T>
    T* New() {
        if constexpr (std::is_aggregate_v<T>) {
            return new T();
        } else {
            return NewWith<T>(std::make_index_sequence<MaxParameters>());
        }
    }

    template <class T, class... Parameters>
    void Call(std::type_identity_t<T>& target, void (T::*method)(Parameters...)) {
        // Only braces fix the order in which arguments are worked out.
        struct InOrder {
            InOrder(T& target, void (T::*method)(Parameters...), Parameters... arguments) {
                (target.*method)(std::forward<Parameters>(arguments)...);
            }
        };
        InOrder{target, method, Resolve(std::type_identity<std::remove_cvref_t<Parameters>>())...};
    }

    template <class T>
    T& Resolve(std::type_identity<T>) {
        return *static_cast<T*>(Require(TypeIdOf<T>(), {}));
    }
    template <class T>
    T* Resolve(std::type_identity<T*>) {
        return static_cast<T*>(Find(TypeIdOf<T>()));
    }
    template <class T, BindingId Id>
    Named<T, Id> Resolve(std::type_identity<Named<T, Id>>) {
        return {*static_cast<T*>(Require(TypeIdOf<T>(), Id.Text))};
    }
    template <class T>
    All<T> Resolve(std::type_identity<All<T>>) {
        All<T> all;
        for (void* instance : FindAll(TypeIdOf<T>())) all.push_back(static_cast<T*>(instance));
        return all;
    }

private:
    static constexpr size_t MaxParameters = 20;

    template <class T>
    struct IsByValue : std::is_pointer<T> {};
    template <class T>
    struct IsByValue<All<T>> : std::true_type {};
    template <class T, BindingId Id>
    struct IsByValue<Named<T, Id>> : std::true_type {};

    /// Turns into whatever a constructor of `Owner` asks for, except an `Owner` to copy.
    template <class Owner>
    struct Argument {
        Resolver& Source;

        template <class T, class Plain = std::remove_cv_t<T>>
        requires(!std::is_same_v<Plain, Owner> && !IsByValue<Plain>::value) operator T&() const {
            return Source.Resolve(std::type_identity<Plain>());
        }
        template <class T>
        requires IsByValue<T>::value operator T() const { return Source.Resolve(std::type_identity<T>()); }
    };

    template <class Owner, size_t>
    using ArgumentAt = Argument<Owner>;

    template <class T, size_t... Index>
    T* NewWith(std::index_sequence<Index...>) {
        if constexpr (std::is_constructible_v<T, ArgumentAt<T, Index>...>) {
            return new T{ArgumentAt<T, Index>{*this}...};
        } else {
            static_assert(sizeof...(Index) > 0, "The class is abstract, or has no constructor that a scope can fill");
            return NewWith<T>(std::make_index_sequence<std::max<size_t>(sizeof...(Index), 1) - 1>());
        }
    }

    void* TakeExtra(TypeId type);
    void* Find(TypeId type);
    void* Require(TypeId type, std::string_view id);
    std::vector<void*> FindAll(TypeId type);

    Scope& _scope;
    std::span<ExtraArgument> _extras;
};

}  // namespace Platform
