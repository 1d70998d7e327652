#pragma once

#include <cstdint>

namespace Platform {

/// A set of object layers. A layer is its place in the asset `settings/Layers`; assets give layers by name.
struct LayerMask {
    std::uint32_t Bits = 0;

    static constexpr LayerMask Of(int layer) { return {std::uint32_t{1} << layer}; }
    static constexpr LayerMask Everything() { return {~std::uint32_t{0}}; }

    constexpr bool Has(int layer) const { return (Bits >> layer & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {Bits & other.Bits}; }
    constexpr LayerMask operator~() const { return {~Bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace Platform
