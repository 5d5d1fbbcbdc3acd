#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

// Space is left-handed: x right, y up, z forward. Angles are in degrees. Vectors start at zero, rotations at identity.

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right(1, 0, 0);
inline const Vec3 Up(0, 1, 0);
inline const Vec3 Forward(0, 0, 1);
}  // namespace Axis

/// Display (sRGB) values from 0 to 1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
    /// The bytes r, g, b, a in memory order.
    std::uint32_t Packed() const;
};

namespace Colors {
inline constexpr Color White{1, 1, 1, 1};
inline constexpr Color Black{0, 0, 0, 1};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Red{1, 0, 0, 1};
inline constexpr Color Green{0, 1, 0, 1};
inline constexpr Color Blue{0, 0, 1, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f, 1};
}  // namespace Colors

/// From the corner with the least coordinates.
struct Rectangle {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rectangle&) const = default;
};

/// An axis-aligned box.
struct Bounds {
    Vec3 min, max;

    /// A box that holds nothing until it is grown.
    static Bounds Empty() { return {Vec3(INFINITY), Vec3(-INFINITY)}; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Contains(Vec3 p) const { return ClosestPoint(p) == p; }
    Vec3 ClosestPoint(Vec3 p) const { return glm::clamp(p, min, max); }
    void Grow(Vec3 p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin, direction;
};

inline float Clamp01(float value) {
    return std::clamp(value, 0.f, 1.f);
}

// Every interpolation clamps its factor to 0..1.
inline float Lerp(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(Color from, Color to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Along the shorter arc.
float LerpAngle(float from, float to, float t);
/// The factor at which `value` lies between the ends; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// Wraps into 0..length.
float Repeat(float value, float length);
/// Runs from 0 to `length` and back.
float PingPong(float value, float length);

/// A zero vector stays zero.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);

/// Applied z, then x, then y; positive pitch looks down.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) {
    return FromEuler(Vec3(x, y, z));
}
/// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +z to `forward`; identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
/// Scale, then rotation, then translation.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
