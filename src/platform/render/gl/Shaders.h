#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/GpuHandle.h"

/// The vertex inputs, in the order of their locations in the shaders.
enum class Attribute { Position, Normal, Color, Uv, Joints, Weights, Row0, Row1, Row2, Tint, FlatPosition };

/// Feeds an input of the bound vertex array from the bound buffer. Both numbers are bytes.
void PointAttribute(Attribute attribute, std::size_t stride, std::size_t offset);

/// A program from the resources Shaders/NAME.vert and .frag, each after `defines`.
class Shader {
public:
    /// Throws `std::runtime_error` when it is missing or does not compile.
    Shader(std::string_view name, std::string_view defines);

    void Use() const;
    // On the shader in use. A uniform that it lacks is passed over.
    void Set(std::string_view uniform, std::span<const Vec4> values);
    void Set(std::string_view uniform, Vec4 value) { Set(uniform, {&value, 1}); }
    void Set(std::string_view uniform, const Mat4& value) { Set(uniform, {&value[0], 4}); }

private:
    GpuHandle m_Program;
    std::map<std::string, int, std::less<>> m_Locations;
};
