/*
 * Implements the bounding box and the packing of colours into bytes.
 */
#include "platform/render/shapes/Mesh.h"

#include <algorithm>

namespace Platform {
namespace {

// Clamps and rounds to nearest: 0.5 gives 127.5 + 0.5, so 128.
std::uint8_t ToByte(float share) {
    return static_cast<std::uint8_t>(std::clamp(share, 0.0f, 1.0f) * 255 + 0.5f);
}

}  // namespace

glm::vec3 Extent::Corner(int index) const {
    return {index & 1 ? Max.x : Min.x, index & 2 ? Max.y : Min.y, index & 4 ? Max.z : Min.z};
}

void Extent::Include(glm::vec3 point) {
    Min = {std::min(Min.x, point.x), std::min(Min.y, point.y), std::min(Min.z, point.z)};
    Max = {std::max(Max.x, point.x), std::max(Max.y, point.y), std::max(Max.z, point.z)};
}

void Extent::Include(const Extent& other) {
    // The reversed limits of an empty box would otherwise stretch this one to the whole float
    // range.
    if (other.IsEmpty()) return;
    Include(other.Min);
    Include(other.Max);
}

Extent Extent::Transformed(const glm::mat4& transform) const {
    if (IsEmpty()) return {};
    const glm::vec3 center = transform * glm::vec4(Center(), 1);
    const glm::vec3 half = Size() * 0.5f;
    // Sums how far each turned half axis reaches, without visiting corners. A cube of half size 1
    // turned 45 degrees about y reaches 1.41 on x and z.
    const glm::vec3 reach = abs(transform[0]) * half.x + abs(transform[1]) * half.y + abs(transform[2]) * half.z;
    return {center - reach, center + reach};
}

Texel ToTexel(glm::vec4 color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// At alpha 0.5, red is stored as (0.5, 0, 0) with alpha 0.5 when covering and alpha 0 when fully
// additive.
Texel Premultiplied(glm::vec4 color, float additive) {
    return ToTexel({color.r * color.a, color.g * color.a, color.b * color.a, color.a * (1 - additive)});
}

}  // namespace Platform
