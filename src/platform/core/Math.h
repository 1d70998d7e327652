#pragma once

#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space: x right, y up, z forward; positive yaw turns +z towards +x. Angles are degrees.
namespace Platform {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};
inline constexpr Quat NoRotation{1, 0, 0, 0};

/// A colour as it is seen (sRGB), each part from 0 to 1; white unless told otherwise.
struct Color {
    float R = 1, G = 1, B = 1, A = 1;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }
    constexpr Color operator*(const Color& tint) const { return {R * tint.R, G * tint.G, B * tint.B, A * tint.A}; }
    bool operator==(const Color&) const = default;
};

/// Reads "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// A rectangle by its lower left corner and its size.
struct Rect {
    float X = 0, Y = 0, Width = 0, Height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {X, Y}; }
    Vec2 Max() const { return {X + Width, Y + Height}; }
    Vec2 Size() const { return {Width, Height}; }
    Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= X && p.y >= Y && p.x < X + Width && p.y < Y + Height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the world's axes.
struct Bounds {
    Vec3 Min{0}, Max{0};

    Vec3 Center() const { return (Min + Max) * 0.5f; }
    Vec3 Extents() const { return (Max - Min) * 0.5f; }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    Bounds Joined(const Bounds& other) const { return {glm::min(Min, other.Min), glm::max(Max, other.Max)}; }
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}
inline float LengthSquared(Vec2 vector) {
    return glm::dot(vector, vector);
}
inline float LengthSquared(Vec3 vector) {
    return glm::dot(vector, vector);
}
inline float Length(Vec2 vector) {
    return glm::length(vector);
}
inline float Length(Vec3 vector) {
    return glm::length(vector);
}
inline float Distance(Vec2 a, Vec2 b) {
    return Length(a - b);
}
inline float Distance(Vec3 a, Vec3 b) {
    return Length(a - b);
}

/// The vector without its vertical part.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}

/// Interpolation; `t` is not clamped.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * t;
}
Color Lerp(const Color& from, const Color& to, float t);
Quat Lerp(const Quat& from, const Quat& to, float t);
/// Where the value lies between the two, from 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Equal to within a millionth of the larger magnitude.
bool Approximately(float a, float b);

/// The vector at length 1; zero stays zero.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float limit);
Vec3 ClampLength(Vec3 vector, float limit);

float MoveTowards(float from, float to, float maxStep);
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// The angle between two directions, from 0 to 180; 0 when one of them is zero.
float Angle(Vec3 a, Vec3 b);
float Angle(const Quat& a, const Quat& b);
/// The same, negative when the turn from `from` to `to` is a negative one about the axis.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis = WorldUp);

Quat RotationAbout(Vec3 axis, float degrees);
inline Quat YawRotation(float degrees) {
    return RotationAbout(WorldUp, degrees);
}
/// Roll about z, then pitch about x (positive looks down), then yaw about y.
Quat EulerRotation(Vec3 degrees);
Vec3 EulerAngles(const Quat& rotation);
/// The rotation that turns +z into the direction; none for a zero direction.
Quat FacingRotation(Vec3 direction, Vec3 up = WorldUp);
Quat TurnTowards(const Quat& from, const Quat& to, float maxDegrees);

}  // namespace Platform
