#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/Fields.h"

namespace Platform {

/// A trigger stays set until a transition uses it up or it is reset.
enum class ParameterKind { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
ENUM_NAMES(ParameterKind, Float, Int, Bool, Trigger);

/// A parameter's name, boiled down to a number: `static constexpr ParameterId IsDead{"IsDead"};`
class ParameterId {
public:
    constexpr ParameterId() = default;
    constexpr ParameterId(std::string_view name) {
        for (const char letter : name) _hash = (_hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    }
    constexpr ParameterId(const char* name) : ParameterId(std::string_view(name)) {}
    ParameterId(const std::string& name) : ParameterId(std::string_view(name)) {}

    constexpr std::uint32_t Number() const { return _hash; }
    bool operator==(const ParameterId&) const = default;

private:
    std::uint32_t _hash = 2166136261u;
};

}  // namespace Platform
