#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "platform/render/shapes/Mesh.h"
#include "platform/render/shapes/Shape.h"

namespace Platform {

/// The names that shapes may use: the palette's colours and ready-made groups of shapes.
struct ShapeVocabulary {
    std::map<std::string, std::string, std::less<>> Colors;
    std::map<std::string, std::vector<std::string>, std::less<>> Shapes;

    /// Reads a palette name or `#rrggbb`, either of them optionally followed by `*brightness` and `/alpha`.
    /// Throws `std::runtime_error` for anything else.
    glm::vec4 ColorOf(std::string_view text, const ColorSwaps& swaps = {}) const;
};

/// Turns lines of the shape language into triangles, always the same for the same lines.
/// Throws `std::runtime_error`, quoting the line that is wrong.
Mesh BuildMesh(std::span<const std::string> lines, const ShapeVocabulary& vocabulary, const ColorSwaps& swaps = {});

}  // namespace Platform
