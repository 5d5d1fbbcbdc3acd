// Any bytes given to the XML reader: it refuses them or gives a tree that can be walked and asked for anything.

#include <cstdint>
#include <string_view>

#include "platform/text/XmlNode.h"

namespace {

void Walk(const XmlNode& node) {
    (void)node.Attribute("id");
    (void)node.Descendants("ad");
    for (const XmlNode& child : node.children) Walk(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    if (const auto node = XmlNode::Parse(std::string_view(reinterpret_cast<const char*>(data), size), &error)) {
        Walk(*node);
    }
    return 0;
}
