#pragma once

#include <string_view>
#include <type_traits>

namespace Platform {

/// A type's name with its namespaces. Like all of this header, it works for a type that is only declared.
template <class T>
constexpr auto FullTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr size_t start = signature.find("T = ") + 4;
    return signature.substr(start, signature.size() - start - 1);
}

/// A type's name without namespaces, outer classes and template arguments.
template <class T>
constexpr std::string_view TypeName() {
    constexpr std::string_view name = FullTypeName<T>().substr(0, FullTypeName<T>().find('<'));
    return name.substr(name.rfind(':') + 1);
}

/// Stands for one type; its address is the type's identity.
struct TypeTag {
    std::string_view FullName;
};
using TypeId = const TypeTag*;

template <class T>
inline constexpr TypeTag TagOf{FullTypeName<T>()};

template <class T>
constexpr TypeId TypeIdOf() {
    return &TagOf<std::remove_cvref_t<T>>;
}

}  // namespace Platform
