#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/shapes/Mesh.h"
#include "platform/render/shapes/Shape.h"

namespace Platform {

/// Where the names in shapes are looked up.
class ShapeVocabulary {
public:
    virtual ~ShapeVocabulary() = default;
    virtual std::optional<Color> FindColor(std::string_view name) const = 0;
    /// The lines of a ready-made shape, or none.
    virtual const std::vector<std::string>* FindShape(const std::string& name) const = 0;
};

/// Turns lines of the shape language into triangles, always the same for the same lines.
/// Throws `std::runtime_error`, quoting the line that is wrong.
Mesh BuildMesh(std::span<const std::string> lines, const ShapeVocabulary& vocabulary, const ColorSwaps& swaps = {});

}  // namespace Platform
