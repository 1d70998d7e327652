#pragma once

#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "platform/assets/Reader.h"
#include "platform/core/Handle.h"
#include "platform/core/TypeName.h"

// How each kind of field is read from JSON and written to it. A class with `FIELDS` needs nothing more. It may add
//   void AfterRead(const Reader&)   to check or derive things once its fields are filled, or
//   void ReadFrom(const Reader&)    to have a form of its own (`ReadFields` is then still at hand).
// Any other type specialises `Codec`.
namespace Platform {

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// Reads a stored or downloaded record: absent fields and nulls keep their defaults, unknown keys are passed over.
/// A value of the wrong kind is a `DataError`.
template <class T>
T FromJson(const Json& json, std::string_view source = TypeName<T>()) {
    const ReadContext context{.Source = source, .Strict = false};
    return Reader(json, context).As<T>();
}

template <class T>
void AddFieldReaders(std::vector<Reader::Field>& fields, std::type_identity<T>, auto owner) {
    using Owner = typename decltype(owner)::type;
    if constexpr (HasFields<Owner>) {
        using namespace boost::describe;
        boost::mp11::mp_for_each<describe_bases<ListedAs<Owner>, mod_any_access>>(
            [&](auto base) { AddFieldReaders(fields, std::type_identity<T>(), base); });
        [&]<template <class...> class List, class... Field>(List<Field...>) {
            (fields.push_back(
                 {Field::name + (Field::name[0] == '_'),
                  [](const Reader& in, void* record) { in.Read(static_cast<T*>(record)->*Field::pointer); }}),
             ...);
        }(describe_members<ListedAs<Owner>, mod_any_access>());
    }
}

/// Fills the fields that `FIELDS` lists.
template <class T>
void ReadFields(const Reader& in, T& record) {
    static const std::vector<Reader::Field> fields = [] {
        std::vector<Reader::Field> listed;
        AddFieldReaders(listed, std::type_identity<T>(), std::type_identity<T>());
        return listed;
    }();
    in.Fields(fields, &record);
}

template <class T>
struct Codec {
    static_assert(
        HasFields<T> || std::is_polymorphic_v<T> || requires { &T::ReadFrom; }, "The type has no FIELDS");

    static void Read(const Reader& in, T& record) {
        if constexpr (requires { record.ReadFrom(in); }) {
            record.ReadFrom(in);
        } else {
            ReadFields(in, record);
        }
        if constexpr (requires { record.AfterRead(in); }) record.AfterRead(in);
    }

    static Json Write(const T& record) {
        Json json = Json::Object();
        ForEachField<T>([&](std::string_view key, auto field) { json.Set(key, ToJson(record.*field)); });
        return json;
    }
};

template <>
struct Codec<bool> {
    static void Read(const Reader& in, bool& value) { value = in.Bool(); }
    static Json Write(bool value) { return value; }
};

template <std::integral T>
struct Codec<T> {
    static void Read(const Reader& in, T& value) {
        constexpr auto max = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
        value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), max));
    }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <std::floating_point T>
struct Codec<T> {
    static void Read(const Reader& in, T& value) {
        constexpr double max = std::numeric_limits<T>::max();
        value = static_cast<T>(glm::clamp(in.Number(), -max, max));
    }
    static Json Write(T value) { return value; }
};

/// Read by name or by number, written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
    static_assert(HasEnumNames<T>, "The enumeration has no ENUM_NAMES");
    static void Read(const Reader& in, T& value) { value = static_cast<T>(in.Enum(EnumMembers<T>())); }
    static Json Write(T value) { return static_cast<std::int64_t>(value); }
};

template <>
struct Codec<std::string> {
    static void Read(const Reader& in, std::string& value) { value = in.Text(); }
    static Json Write(const std::string& value) { return value; }
};

template <>
struct Codec<Json> {
    static void Read(const Reader& in, Json& value) { value = in.Value(); }
    static Json Write(const Json& value) { return value; }
};

/// `[x, y, z]`, or one number for all.
template <glm::length_t Size>
struct Codec<glm::vec<Size, float>> {
    static void Read(const Reader& in, glm::vec<Size, float>& value) { in.Floats({&value.x, Size}); }
    static Json Write(const glm::vec<Size, float>& value) {
        Json json;
        for (glm::length_t index = 0; index < Size; ++index) json.Add(value[index]);
        return json;
    }
};

/// `[pitch, yaw, roll]` in degrees, or only the yaw.
template <>
struct Codec<Quat> {
    static void Read(const Reader& in, Quat& value) {
        value = in.Value().IsNumber() ? YawRotation(in.As<float>()) : EulerRotation(in.As<Vec3>());
    }
};

/// `[x, y, width, height]`.
template <>
struct Codec<Rect> {
    static void Read(const Reader& in, Rect& value) {
        const Vec4 parts = in.As<Vec4>();
        value = {parts.x, parts.y, parts.z, parts.w};
    }
};

template <>
struct Codec<Color> {
    static void Read(const Reader& in, Color& value) { value = in.ReadColor(); }
};

/// A layer's name, or an array of names.
template <>
struct Codec<LayerMask> {
    static void Read(const Reader& in, LayerMask& value) {
        value = in.Value().IsText() ? LayerMask::Of(in.Layer()) : LayerMask();
        if (in.Value().IsText()) return;
        for (size_t index = 0; index < in.ArraySize(); ++index) value = value | LayerMask::Of(in.At(index).Layer());
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& in, std::optional<T>& value) {
        value.reset();
        if (!in.Value().IsNull()) in.Read(value.emplace());
    }
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// Outside assets, null elements are left out.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& in, std::vector<T>& values) {
        values.clear();
        values.reserve(in.ArraySize());
        for (size_t index = 0; index < in.ArraySize(); ++index) {
            const Reader element = in.At(index);
            if (in.Context().Strict || !element.Value().IsNull()) values.push_back(element.As<T>());
        }
    }
    static Json Write(const std::vector<T>& values) {
        Json json = Json::Array();
        for (const T& value : values) json.Add(ToJson(value));
        return json;
    }
};

template <class T, size_t Size>
struct Codec<std::array<T, Size>> {
    static void Read(const Reader& in, std::array<T, Size>& values) {
        if (in.ArraySize() != Size) in.Fail("expected " + std::to_string(Size) + " elements");
        for (size_t index = 0; index < Size; ++index) in.At(index).Read(values[index]);
    }
};

/// A map is an object. Its keys are texts, or an enumeration's names.
template <class Map>
requires requires {
    typename Map::mapped_type;
}
struct Codec<Map> {
    using Key = typename Map::key_type;

    static void Read(const Reader& in, Map& map) {
        map.clear();
        for (size_t index = 0; index < in.ObjectSize(); ++index) {
            const Reader member = in.At(index);
            if constexpr (std::is_enum_v<Key>) {
                const std::optional<Key> key = ParseEnum<Key>(member.Key());
                if (!key) member.Fail("unknown key");
                member.Read(map[*key]);
            } else {
                member.Read(map[Key(member.Key())]);
            }
        }
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            if constexpr (std::is_enum_v<Key>) {
                json.Set(EnumName(key), ToJson(value));
            } else {
                json.Set(key, ToJson(value));
            }
        }
        return json;
    }
};

/// A record of its own, or for an `Injectable` one of the class that its "type" names.
template <class T>
struct Codec<std::unique_ptr<T>> {
    static void Read(const Reader& in, std::unique_ptr<T>& value) {
        if constexpr (std::is_base_of_v<Injectable, T>) {
            auto made = in.Typed();
            if (!dynamic_cast<T*>(made.get())) in.Fail("this type is no " + std::string(TypeName<T>()));
            value.reset(static_cast<T*>(made.release()));
        } else {
            value = std::make_unique<T>();
            in.Read(*value);
        }
    }
    static Json Write(const std::unique_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Reader& in, std::shared_ptr<T>& value) {
        value = in.As<std::unique_ptr<std::remove_const_t<T>>>();
    }
    static Json Write(const std::shared_ptr<T>& value) { return value ? ToJson(*value) : Json(); }
};

/// The object, or its component, that a path names; see Object.h.
template <class T>
T* ReadReference(const Reader& in);

template <class T>
struct Codec<T*> {
    static void Read(const Reader& in, T*& value) { value = ReadReference<T>(in); }
};

template <class T>
struct Codec<Handle<T>> {
    static void Read(const Reader& in, Handle<T>& value) { value = ReadReference<T>(in); }
};

}  // namespace Platform
