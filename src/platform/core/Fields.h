#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include <boost/describe.hpp>
#include <boost/mp11.hpp>

/// Lists, inside a class, its base and the fields that JSON fills: `FIELDS(Lamp, (Component), _glow, _litTime);`
/// A field's key is its name without the leading underscore. Without a base write `()`. At most 52 fields.
#define FIELDS(Type, Base, ...)                                                   \
    [[maybe_unused]] friend std::type_identity<Type> NearestListed(const Type*) { \
        return {};                                                                \
    }                                                                             \
    BOOST_DESCRIBE_CLASS(Type, Base, (__VA_ARGS__), (), ())                       \
    static_assert(true)

/// Lists an enumeration's members, after it: `ENUM_NAMES(Rarity, Common, Rare, Epic, Legendary);`
#define ENUM_NAMES(Type, ...) BOOST_DESCRIBE_ENUM(Type, __VA_ARGS__) static_assert(true)
/// The same for an enumeration inside a class.
#define NESTED_ENUM_NAMES(Type, ...) BOOST_DESCRIBE_NESTED_ENUM(Type, __VA_ARGS__) static_assert(true)

namespace Platform {

/// A class with `FIELDS`, its own or inherited.
template <class T>
concept HasFields = requires(const T* value) {
    NearestListed(value);
};

/// The class itself when it has its own `FIELDS`, else its nearest base that has.
template <HasFields T>
using ListedAs = typename decltype(NearestListed(static_cast<const T*>(nullptr)))::type;

/// Calls `visit(key, pointerToMember)` for every field of the class, those of its bases first.
template <class T, class Visit>
constexpr void ForEachField(Visit&& visit) {
    if constexpr (HasFields<T>) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_bases<ListedAs<T>, mod_any_access>>(
            [&](auto base) { ForEachField<typename decltype(base)::type>(visit); });
        boost::mp11::mp_for_each<describe_members<ListedAs<T>, mod_any_access>>(
            [&](auto field) { visit(std::string_view(field.name + (field.name[0] == '_')), field.pointer); });
    }
}

struct EnumMember {
    std::string_view Name;
    long long Value;
};

template <class E>
concept HasEnumNames = boost::describe::has_describe_enumerators<E>::value;

template <HasEnumNames E>
std::span<const EnumMember> EnumMembers() {
    return []<template <class...> class List, class... Member>(List<Member...>) {
        static constexpr EnumMember members[] = {{Member::name, static_cast<long long>(Member::value)}...};
        return std::span<const EnumMember>(members);
    }(boost::describe::describe_enumerators<E>());
}

/// The member's name, or its number when it has none.
template <HasEnumNames E>
std::string EnumName(E value) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Value == static_cast<long long>(value)) return std::string(member.Name);
    }
    return std::to_string(static_cast<long long>(value));
}

template <HasEnumNames E>
std::optional<E> ParseEnum(std::string_view name) {
    for (const EnumMember& member : EnumMembers<E>()) {
        if (member.Name == name) return static_cast<E>(member.Value);
    }
    return std::nullopt;
}

}  // namespace Platform
