/*
 * Turns vectors, angles, colors and rotations into one another without keeping state, so calls may
 * come in any order. Degenerate input is mostly caught before a division: directions pass through
 * one normalizing helper that yields zero for a tiny length, and the rotation builders test for
 * that zero. Angles come in as degrees and become radians only around the trigonometry.
 */
#include "platform/math/Math.h"

#include <cmath>

namespace {

constexpr float kTinyLength = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kTinyLength ? v / length : Vector(0);
}

// Expects a unit vector. Crossing with an axis nearly parallel to it would give almost zero, so a
// vector close to z is crossed with y instead.
Vec3 AnyPerpendicular(Vec3 v) {
    return Normalized(glm::cross(std::abs(v.z) < 0.9f ? Axis::Forward : Axis::Up, v));
}

}  // namespace

// Rounds to nearest, so 0.5 becomes 128; values outside 0..1 are clamped first and cannot spill
// into the neighboring byte.
std::uint32_t Color::Packed() const {
    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lround(Clamp01(value) * 255)); };
    return byte(r) | byte(g) << 8 | byte(b) << 16 | byte(a) << 24;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // The absolute matrix columns add up the furthest each half extent can reach along each axis,
    // which spares transforming eight corners.
    const Vec3 reach = glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z;
    return {center - reach, center + reach};
}

Color Lerp(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; flipping one when the dot product is
    // negative takes the shorter way.
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float LerpAngle(float from, float to, float t) {
    // From 350 to 10, -340 wraps to 20, so halfway is 360: the result itself is not wrapped.
    const float turn = Repeat(to - from, 360);
    return from + (turn > 180 ? turn - 360 : turn) * Clamp01(t);
}

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float Repeat(float value, float length) {
    // Flooring also wraps negatives: -30 in 360 gives 330. The clamp catches rounding that lands
    // just outside the range.
    return length > 0 ? std::clamp(value - std::floor(value / length) * length, 0.f, length) : 0;
}

float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::normalize(glm::angleAxis(glm::radians(degrees), Normalized(axis)));
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    Vec3 radians(std::atan2(-axes[2].y, level), std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y));
    // Looking straight up or down, yaw and roll are the same turn.
    if (level < 1e-4f) radians = {radians.x, std::atan2(-axes[0].z, axes[0].x), 0};
    // A tiny negative angle from rounding becomes 0 rather than almost 360.
    const auto wrapped = [](float angle) { return angle < -1e-4f ? angle + 360 : std::max(angle, 0.f); };
    const Vec3 degrees = glm::degrees(radians);
    return {wrapped(degrees.x), wrapped(degrees.y), wrapped(degrees.z)};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3(0)) return {};
    const Vec3 right = Normalized(glm::cross(up, forward));
    // With `up` parallel to `forward` there is no sideways axis, so any roll will do.
    if (right == Vec3(0)) return FromToRotation(Axis::Forward, forward);
    return glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = glm::dot(from, to);
    // For opposite vectors both parts of the quaternion below vanish, leaving no axis to
    // normalize.
    if (cosine < kTinyLength - 1) return AngleAxis(180, AnyPerpendicular(from));
    return glm::normalize(Quat(1 + cosine, glm::cross(from, to)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}
