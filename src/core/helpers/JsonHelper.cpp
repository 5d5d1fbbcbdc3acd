/*
 * Lays a JSON tree out as text by recursion, one value a line, each level four spaces deeper than
 * its parent. Scalars and empty containers end the recursion and keep their compact form.
 */
#include "core/helpers/JsonHelper.h"

namespace {

void AppendIndented(const JsonNode& node, const std::string& margin, std::string& out) {
    if (node.Count() == 0) {
        out += node.ToString();
        return;
    }
    const std::string inner = margin + "    ";
    out += node.IsArray() ? '[' : '{';
    for (const JsonNode& child : node) {
        // The first child is told by its address, so only the later ones put a comma before their
        // line.
        out += (&child == node.begin() ? "\n" : ",\n") + inner;
        if (node.IsObject()) out += JsonNode(child.Key()).ToString() + ": ";
        AppendIndented(child, inner, out);
    }
    out += '\n' + margin + (node.IsArray() ? ']' : '}');
}

}  // namespace

std::string JsonMapping::Indented(const JsonNode& node) {
    std::string text;
    AppendIndented(node, "", text);
    return text;
}
