#pragma once

#include <string_view>

/// Named numbers that all shaders share. "_xVal" and "_yVal" bend the far track sideways and downwards.
namespace ShaderGlobals {

void Set(std::string_view name, float value);
/// 0 until it is set; a scene load clears all of them.
float Get(std::string_view name);
void Clear();

}  // namespace ShaderGlobals
