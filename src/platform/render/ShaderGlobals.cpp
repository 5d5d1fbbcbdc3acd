/*
 * Keeps one table of numbers by name, overwritten by Set and emptied by Clear.
 */
#include "platform/render/ShaderGlobals.h"

#include <map>
#include <string>

namespace ShaderGlobals {
namespace {

std::map<std::string, float, std::less<>> values;

}  // namespace

void Set(std::string_view name, float value) {
    values[std::string(name)] = value;
}

float Get(std::string_view name) {
    // Unlike operator[], find adds no entry for an unknown name.
    const auto found = values.find(name);
    return found == values.end() ? 0 : found->second;
}

void Clear() {
    values.clear();
}

}  // namespace ShaderGlobals
