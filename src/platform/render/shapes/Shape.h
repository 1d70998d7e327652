#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/shapes/Stamp.h"

namespace Platform {

/// Palette names to use in place of others.
using ColorSwaps = std::map<std::string, std::string>;

/// One parsed line of the shape language, which docs/rendering.md describes.
struct Shape {
    enum class Kind {
        Box,
        Ball,
        Dome,
        Rock,
        Cylinder,
        Cone,
        Capsule,
        Torus,
        Lathe,
        Extrude,
        Slab,
        Tube,
        Disc,
        Ring,
        Patch,
        Plate,
        Band,
        Ground,
        Decal,
        Use,
        Group
    };

    /// What a group hands down to those of its members that do not say otherwise.
    struct Style {
        std::string Color;
        std::optional<float> Glow, Shine, Grain, Alpha, Add, Bevel, Sides, Flat, Rough, NoShadow, Arc, Cell, Blotch;

        Style Over(const Style& inherited) const;
    };

    struct Copies {
        enum class Kind { Mirror, MirrorZ, Repeat, Around, Scatter };
        Kind Pattern;
        std::vector<float> Numbers;
    };

    /// Throws `std::runtime_error`, naming the word that is wrong.
    static Shape Parse(std::string_view line);

    Kind Figure = Kind::Group;
    std::vector<float> Numbers;
    /// The library entry of `Use`.
    std::string Name;
    Stamp Picture = Stamp::Square;
    std::vector<Shape> Members;

    Style Look;
    ColorSwaps Swaps;
    glm::vec2 Taper{1};
    glm::vec2 Lean{0};
    glm::vec3 Scale{1};
    glm::vec3 Turn{0};
    glm::vec3 Position{0};
    /// `Position` is that of the lowest point, not of the origin.
    bool Stands = false;
    /// How much the size and shade of copies differ.
    std::optional<float> Vary;
    std::uint32_t Seed = 0;
    std::vector<Copies> Patterns;
};

}  // namespace Platform
