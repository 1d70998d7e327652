#pragma once

#include "platform/core/Fields.h"
#include "records/Namespaces.h"

namespace Game::Weapons {

/// The last letter of `Electriс` is Cyrillic; data that names the member must spell it the same way.
enum class DamageType { Physical = 0, Fire = 1, Frost = 2, Electriс = 3, Absolute = 1000 };
ENUM_NAMES(DamageType, Physical, Fire, Frost, Electriс, Absolute);

/// One hit.
struct DamageInfo {
    int Damage = 0;
    DamageType Type = DamageType::Physical;

    bool operator==(const DamageInfo&) const = default;

    FIELDS(DamageInfo, (), Damage, Type);
};

}  // namespace Game::Weapons
