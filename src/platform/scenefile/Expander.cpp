/*
 * Turns a tree of scene elements into plain ones, walking it in document order and collecting the
 * results in a list. Visit stores definitions and hands other elements, with their parameters
 * filled in, to Dispatch, which checks the conditions and picks a handler; the handlers come back
 * to Visit for what lies inside. Variables travel in a Context that is copied where it is changed,
 * so they don't leak to siblings. Files, definitions and styles are shared by the whole walk, so a
 * definition or style must be met before its use.
 */
#include "platform/scenefile/Expander.h"

#include <algorithm>
#include <span>

#include "platform/base/Log.h"
#include "platform/scene/Schema.h"

namespace {

/// Deeper than this, a file or a definition contains itself.
constexpr int kMaxDepth = 100;

// Anything but an empty text and "false" is true, even "0" or "no".
bool IsTrue(std::string_view value) {
    return !value.empty() && value != "false";
}

/// Whether the element stays; its conditions are used up.
bool TakeConditions(SceneNode& node) {
    const bool stays = IsTrue(node.Get("if", "true")) && !IsTrue(node.Get("unless"));
    node.Remove("if");
    node.Remove("unless");
    return stays;
}

template <class T>
void Append(std::vector<T>& to, std::vector<T> from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

std::vector<SceneNode> Expander::Expand(const SceneNode& root) {
    Nodes out;
    // The expander lives for this call only, so its pointers to definitions inside root stay good.
    Expander().Visit(root, {}, out);
    return out;
}

std::string Expander::Substituted(std::string_view text, const Context& context) {
    std::string result;
    // Each round moves the text up to the parameter and its value into the result, then cuts them
    // off. With x as 1, "a${x}b" gives "a" and "1", and "b" is left for the end. Values are not
    // searched again, so a "${" inside one stays as it is.
    for (std::size_t open = text.find("${"); open != text.npos; open = text.find("${")) {
        const std::size_t close = text.find('}', open);
        const std::string_view name = text.substr(open + 2, close - open - 2);
        const auto variable = context.variables.find(name);
        if (close == text.npos || variable == context.variables.end()) ThrowBadValue(name, "a parameter here");
        result.append(text.substr(0, open)).append(variable->second);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

/// The element without its children.
SceneNode Expander::Substituted(const SceneNode& source, const Context& context) {
    SceneNode node{.name = source.name, .text = Substituted(source.text, context), .file = source.file};
    node.attributes.reserve(source.attributes.size());
    for (const auto& [name, value] : source.attributes) node.attributes.push_back({name, Substituted(value, context)});
    return node;
}

void Expander::Visit(const SceneNode& source, const Context& context, Nodes& out, bool isField) {
    ++m_Depth;
    try {
        // Thrown inside the try, so that the element is logged and the depth is counted down
        // again. An error costs this element, while its siblings go on.
        if (m_Depth > kMaxDepth) throw std::runtime_error("contains itself");
        if (source.name == "define") {
            // Stored as written, since its parameters get their values at each use. A later
            // definition of the same name replaces this one.
            m_Definitions[std::string(source.Get("name"))] = &source;
        } else {
            Dispatch(Substituted(source, context), source, context, out, isField);
        }
    } catch (const std::runtime_error& error) {
        Log::Error("{}: <{} name=\"{}\">: {}", *source.file, source.name, source.Get("name"), error.what());
    }
    --m_Depth;
}

void Expander::VisitChildren(const SceneNode& source, const Context& context, Nodes& out, bool areFields) {
    for (const SceneNode& child : source.children) Visit(child, context, out, areFields);
}

void Expander::Dispatch(SceneNode node, const SceneNode& source, const Context& context, Nodes& out, bool isField) {
    // Comes first, so an include that is ruled out does not even load its file.
    if (!TakeConditions(node)) return;
    if (node.name == "include") return Include(node, context, out, isField);
    if (node.name == "group") return VisitChildren(source, context, out, isField);
    if (node.name == "repeat") return Repeat(node, source, context, out);
    // The exchange empties the slot's content, so a second slot in the same definition gets
    // nothing.
    if (node.name == "slot") return Append(out, context.slot ? std::exchange(*context.slot, {}) : Nodes());

    // The element of a component's field may share its name with a definition.
    const auto definition = isField ? m_Definitions.end() : m_Definitions.find(node.name);
    if (definition != m_Definitions.end()) {
        Nodes given;
        // What the use contains is expanded in the caller's context, so its parameters are the
        // caller's and not the definition's.
        VisitChildren(source, context, given);
        return Use(*definition->second, node, std::move(given), out);
    }

    // Done for a style element too, so that one style can build on others named before it.
    ApplyStyles(node);
    if (node.name == "style") {
        const std::string name(node.Get("name"));
        // Without this, elements would take over the style's own name.
        node.Remove("name");
        m_Styles[name] = std::move(node);
        return;
    }
    VisitChildren(source, context, node.children, (node.IsComponent() && !isField) || node.name == "item");
    out.push_back(std::move(node));
}

void Expander::Include(const SceneNode& node, Context context, Nodes& out, bool isField) {
    const std::string path(node.Get("file"));
    const auto [file, isNew] = m_Files.try_emplace(path);
    // A path is loaded once per expansion. A failed load stays in the map as null and is not tried
    // again.
    if (isNew) file->second = SceneNode::Load(path);
    if (!file->second || (!isNew && IsTrue(file->second->Get("once")))) return;
    // The include's attributes become variables of the file, on top of those it inherits.
    for (const auto& [name, value] : node.attributes) context.variables[name] = value;
    Visit(*file->second, context, out, isField);
}

void Expander::Repeat(const SceneNode& node, const SceneNode& source, Context context, Nodes& out) {
    int count = 0;
    int from = 0;
    ParseValue(node.Get("count", "0"), count);
    ParseValue(node.Get("from", "0"), from);
    std::vector<std::string> values;
    values.reserve(std::max(count, 0));
    // A count of 3 from 2 gives 2, 3 and 4; the entries of "each" follow after these. A negative
    // count gives none.
    for (int i = 0; i < count; ++i) values.push_back(std::to_string(from + i));
    for (std::string_view value : SplitList(node.Get("each"), ',')) values.emplace_back(value);

    for (const std::string& value : values) {
        context.variables[std::string(node.Get("as", "i"))] = value;
        VisitChildren(source, context, out);
    }
}

void Expander::Use(const SceneNode& definition, const SceneNode& use, Nodes given, Nodes& out) {
    // Components and edits are for the root; the rest is for the slot, or for the root too if there is none.
    Nodes forSlot;
    Nodes forRoot;
    for (SceneNode& child : given) {
        child.amends = child.IsComponent();
        (child.amends || child.name == "edit" ? forRoot : forSlot).push_back(std::move(child));
    }

    // Starts empty, so a definition sees its own parameters and none of the caller's variables.
    Context context{.slot = &forSlot};
    for (const auto& [name, fallback] : definition.attributes) {
        // A fallback is filled in from the context built so far, so it can use parameters listed
        // before it.
        if (name != "name") context.variables[name] = use.Find(name) ? *use.Find(name) : Substituted(fallback, context);
    }
    if (!definition.Find("name") || definition.children.empty()) throw std::runtime_error("its definition is empty");
    context.variables["name"] = use.Get("name");

    const SceneNode& source = definition.children.front();
    SceneNode root = Substituted(source, context);
    for (const auto& [name, value] : use.attributes) {
        // Attributes that are not parameters go to the root element and override what the
        // definition says there.
        if (name == "name" || !definition.Find(name)) root.Set(name, value);
    }
    root.file = use.file;

    const std::size_t first = out.size();
    // Dispatched directly, because Visit would build the root from source again and lose the
    // attributes just set.
    Dispatch(std::move(root), source, context, out, false);
    for (const SceneNode& sibling : std::span(definition.children).subspan(1)) Visit(sibling, context, out);
    if (out.size() == first) return;
    // Still full only if no slot took it; then the content lands in the first element put out.
    Append(out[first].children, std::move(forSlot));
    Append(out[first].children, std::move(forRoot));
}

void Expander::ApplyStyles(SceneNode& node) const {
    const std::string names(node.Get("style"));
    node.Remove("style");
    const std::vector<std::string_view> styles = SplitList(names, ' ');
    // The last one named wins.
    for (auto name = styles.rbegin(); name != styles.rend(); ++name) {
        const auto style = m_Styles.find(*name);
        if (style == m_Styles.end()) ThrowBadValue(*name, "a style");
        for (const SceneNode::Attribute& attribute : style->second.attributes) {
            // Attributes already there win, hence the reverse walk: for "a b", those of b are
            // added first, and a fills in only what is missing.
            if (!node.Find(attribute.name)) node.attributes.push_back(attribute);
        }
    }
}
