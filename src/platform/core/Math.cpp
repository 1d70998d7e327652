/*
 * Does arithmetic on colours, vectors and rotations without keeping any state. The templates at
 * the top serve vectors of both two and three parts. The rotation functions build on one another:
 * turning towards a target, for instance, measures the angle and then interpolates. Zero vectors
 * and axes get a fixed answer, because dividing by their length would give NaN.
 */
#include "platform/core/Math.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Platform {
namespace {

constexpr float Tiny = 1e-5f;

template <class Vector>
Vector NormalizedOrZero(Vector vector) {
    const float length = Length(vector);
    return length > Tiny ? vector / length : Vector(0);
}

template <class Vector>
Vector Shortened(Vector vector, float limit) {
    return LengthSquared(vector) > limit * limit ? Normalized(vector) * limit : vector;
}

template <class Vector>
Vector Stepped(Vector from, Vector to, float maxStep) {
    // Returning the target itself for the last step lands on it exactly: from 0 to 10 by 4 gives
    // 4, 8, 10.
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    // "f80" has one digit to a part and "ff8800" two. Five or seven characters fail the remainder
    // check.
    const size_t digits = text.size() > 4 ? 2 : 1, count = text.size() / digits;
    if (text.size() % digits != 0 || count < 3 || count > 4) return std::nullopt;

    float parts[] = {1, 1, 1, 1};
    for (size_t index = 0; index < count; ++index) {
        const char* start = text.data() + index * digits;
        unsigned value = 0;
        if (std::from_chars(start, start + digits, value, 16).ptr != start + digits) return std::nullopt;
        // Dividing a single digit by 15 gives the same as doubling it: 8/15 equals 136/255, so "8"
        // and "88" agree.
        parts[index] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.R, to.R, t), Lerp(from.G, to.G, t), Lerp(from.B, to.B, t), Lerp(from.A, to.A, t)};
}

Quat Lerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, t));
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The denormal floor lets two zeros pass the strict comparison, since their relative tolerance
    // is 0.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vec2 Normalized(Vec2 vector) {
    return NormalizedOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return NormalizedOrZero(vector);
}
Vec2 ClampLength(Vec2 vector, float limit) {
    return Shortened(vector, limit);
}
Vec3 ClampLength(Vec3 vector, float limit) {
    return Shortened(vector, limit);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    return Stepped(from, to, maxStep);
}
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Stepped(from, to, maxStep);
}

float Angle(Vec3 a, Vec3 b) {
    // Both values carry the product of the two lengths, which cancels in atan2, so the inputs need
    // not be normalized. Unlike an arc cosine, this stays accurate near 0 and 180 degrees.
    const float sine = Length(glm::cross(a, b)), cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : glm::degrees(std::atan2(sine, cosine));
}

float Angle(const Quat& a, const Quat& b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation. Dropping the sign of w picks the
    // shorter turn, so the result stays within 0 to 180.
    return glm::degrees(2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    // From +z to +x about the up axis the cross product points up, which gives +90. Opposite
    // directions have no cross product and give +180.
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat RotationAbout(Vec3 axis, float degrees) {
    return LengthSquared(axis) > 0 ? glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) : NoRotation;
}

Quat EulerRotation(Vec3 degrees) {
    return YawRotation(degrees.y) * RotationAbout(WorldRight, degrees.x) * RotationAbout(WorldForward, degrees.z);
}

Vec3 EulerAngles(const Quat& rotation) {
    const Vec3 right = rotation * WorldRight, up = rotation * WorldUp, forward = rotation * WorldForward;
    const float level = Length(Flat(forward));
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll turn about the same axis.
    if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    // Yaw does not change heights, and pitch scales right.y and up.y alike, so their ratio leaves
    // the roll alone.
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat FacingRotation(Vec3 direction, Vec3 up) {
    const Vec3 forward = Normalized(direction);
    if (forward == Vec3(0)) return NoRotation;
    Vec3 right = Normalized(glm::cross(up, forward));
    // The cross product vanishes when the direction is parallel to `up`. The replacement must not
    // be parallel to it too, hence the test on x.
    if (right == Vec3(0)) right = std::abs(forward.x) < 0.9f ? WorldRight : WorldForward;
    const Vec3 trueUp = Normalized(glm::cross(forward, right));
    // The right axis is computed again because the replacement above need not be perpendicular to
    // the direction.
    return glm::quat_cast(glm::mat3(glm::cross(trueUp, forward), trueUp, forward));
}

Quat TurnTowards(const Quat& from, const Quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    return angle <= maxDegrees || angle == 0 ? to : Lerp(from, to, maxDegrees / angle);
}

}  // namespace Platform
