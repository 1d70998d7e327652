#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Fields.h"
#include "platform/core/TypeName.h"
#include "records/Namespaces.h"

namespace Game::GoogleImporter {

/// What the import needs to know of a record, or of one of its fields, to convert text for it.
struct SheetType {
    enum class Kind { Bool, Int, Float, Double, Text, Enumeration, Record, List };

    Kind Is = Kind::Record;
    /// With its namespaces, as in "Game::Config::HeroConfig".
    std::string_view QualifiedName;
    /// A record's fields in declared order, inherited ones first.
    std::vector<std::pair<std::string_view, const SheetType*>> Fields;
    std::span<const EnumMember> Enumerators;
    /// A list's element.
    const SheetType* Element = nullptr;

    std::string_view Name() const;
    /// As reports print it: "Game.Config.HeroConfig".
    std::string FullName() const;
    const SheetType* FindField(std::string_view name) const;
    const SheetType& ElementOrSelf() const { return Element ? *Element : *this; }

    template <class T>
    static const SheetType& Of();

private:
    template <class T>
    static SheetType Describe();
};

template <class T>
const SheetType& SheetType::Of() {
    static const SheetType type = Describe<T>();
    return type;
}

template <class T>
SheetType SheetType::Describe() {
    SheetType type{.QualifiedName = FullTypeName<T>()};
    if constexpr (std::is_arithmetic_v<T>) {
        type.Is = std::is_same_v<T, bool>    ? Kind::Bool
                  : std::is_integral_v<T>    ? Kind::Int
                  : std::is_same_v<T, float> ? Kind::Float
                                             : Kind::Double;
    } else if constexpr (std::is_same_v<T, std::string>) {
        type.Is = Kind::Text;
    } else if constexpr (std::is_enum_v<T>) {
        type.Is = Kind::Enumeration;
        type.Enumerators = EnumMembers<T>();
    } else if constexpr (requires { typename T::value_type; }) {
        type.Is = Kind::List;
        type.Element = &Of<typename T::value_type>();
    } else {
        ForEachField<T>([&]<class Field, class Owner>(std::string_view key, Field Owner::*) {
            type.Fields.emplace_back(key, &Of<Field>());
        });
    }
    return type;
}

}  // namespace Game::GoogleImporter
