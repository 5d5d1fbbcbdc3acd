// Any bytes given to the JSON reader: it refuses them or gives a tree whose text reads back as the same tree, and
// whose values can all be asked for.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/JsonNode.h"

namespace {

void AskEverything(const JsonNode& node) {
    (void)node.AsInt();
    (void)node.AsLong();
    (void)node.AsFloat();
    (void)node.AsDouble();
    (void)node.AsBool();
    (void)node["key"];
    (void)node[0];
    for (const JsonNode& child : node) AskEverything(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const auto node = JsonNode::Parse(text, &error);
    if (!node) return 0;
    AskEverything(*node);
    const std::string written = node->ToString();
    const auto again = JsonNode::Parse(written);
    if (!again || again->ToString() != written) std::abort();
    return 0;
}
