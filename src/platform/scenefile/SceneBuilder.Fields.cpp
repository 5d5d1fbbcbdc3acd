/*
 * Sets the fields of components and records from parsed elements, after the objects that those
 * fields may refer to have been made. ReadFields walks the queue that building left, wraps each
 * element in a Source, and hands it through the schema to the field's type, which reads text, a
 * record, a list, a reference or an action from it. References and calls go back to the builder,
 * which looks them up among the ids and the components by class gathered earlier. A fault in one
 * field is logged and the rest are still read.
 */
#include "platform/scenefile/SceneBuilder.h"

#include "platform/base/Resources.h"
#include "platform/scene/World.h"
#include "platform/scenefile/Expander.h"

/// A field's text or element, with the object that its references start from.
class SceneBuilder::Source final : public FieldSource {
public:
    struct Place {
        /// Both none in a file that holds no objects.
        const SceneBuilder* builder;
        SceneObject* object;
    };

    Source(Place place, std::string_view text) : m_Place(place), m_Text(text) {}
    // The `value` attribute goes before the element's text. Both are kept as views, so the element
    // must outlive the source.
    Source(Place place, const SceneNode& element)
        : m_Place(place), m_Text(element.Get("value", element.text)), m_Element(&element) {}

    std::string_view Text() const override { return m_Text; }
    // `<size>3</size>` is the text 3, while `<size><x>3</x></size>` has no text of its own and is
    // a record.
    bool IsRecord() const override { return m_Element && m_Text.empty(); }

    void ReadRecord(const Schema& schema) const override {
        if (!m_Element) ThrowBadValue(m_Text, "a record, which needs an element");
        ReadElement(schema, false);
    }

    // Attributes come first, then child elements, then the element's own text as the field
    // `content`; a field named twice is read twice, and the later one stands.
    void ReadElement(const Schema& schema, bool isComponent) const {
        const auto read = [&](std::string_view name, const Source& source) {
            ReportingFaults(*m_Element, m_Place.object, name, [&] {
                const Schema::FieldEntry* field = schema.Find(name);
                if (!field) throw std::runtime_error("no such field");
                field->type->read(field->address, source);
            });
        };
        for (const auto& [name, value] : m_Element->attributes) {
            // AddComponent has already applied these two to the component itself, so they are not
            // looked up as fields.
            if (!isComponent || (name != "enabled" && name != "order")) read(name, Source(m_Place, value));
        }
        for (const SceneNode& child : m_Element->children) read(child.name, Source(m_Place, child));
        if (!m_Element->text.empty()) read("content", Source(m_Place, m_Element->text));
    }

    // Text and child elements add up: `value="a, b"` with one child element gives three items, the
    // child last.
    void ForEachItem(const std::function<void(const FieldSource&)>& read) const override {
        for (std::string_view item : SplitList(m_Text, ',')) read(Source(m_Place, item));
        if (!m_Element) return;
        for (const SceneNode& item : m_Element->children) read(Source(m_Place, item));
    }

    Referable* ReadReference(Picker pick) const override {
        if (m_Text.empty()) return nullptr;
        // A component counts only if `pick` gives that very component for its object, not another
        // one beside it.
        if (m_Text == "*") return &Builder().Only([&](Component& each) { return pick(each.Object()) == &each; });
        Referable* target = pick(Builder().Resolve(m_Text, *m_Place.object));
        if (!target) ThrowBadValue(m_Text, "an object with the component that this field wants");
        return target;
    }

    Action ReadAction() const override {
        Action action;
        for (std::string_view call : SplitList(m_Text, ';')) {
            action.calls.push_back(Builder().ResolveCall(call, *m_Place.object));
        }
        return action;
    }

private:
    // Guards the object too, since both pointers of a Place are set or neither is. Callers ask for
    // the builder before they dereference the object, so a record file gets this error and not a
    // null object.
    const SceneBuilder& Builder() const {
        if (!m_Place.builder) throw std::runtime_error("only a scene or a template can refer to objects");
        return *m_Place.builder;
    }

    Place m_Place;
    std::string_view m_Text;
    const SceneNode* m_Element = nullptr;
};

void SceneBuilder::ReadFields(float share) {
    // The share is of the whole queue, not of what is left: with 10 entries, 0.25 reads 3 and a
    // following 0.5 reads 2 more. A share above 1 stops at the end.
    const auto count = std::min(m_Unread.size(), static_cast<std::size_t>(std::ceil(m_Unread.size() * share)));
    for (; m_ReadCount < count; ++m_ReadCount) {
        const auto [component, node] = m_Unread[m_ReadCount];
        Source({this, &component->Object()}, *node).ReadElement(Schema::Of(*component), true);
    }
}

bool SceneBuilder::ReadRecordFile(std::string_view path, const Schema& schema) {
    // Asking first lets a missing file give false without the error that Load would log.
    const std::shared_ptr<const SceneNode> file = Resources::Exists(path) ? SceneNode::Load(path) : nullptr;
    if (!file) return false;
    for (const SceneNode& root : Expander::Expand(*file)) Source({}, root).ReadRecord(schema);
    return true;
}

SceneObject& SceneBuilder::Resolve(std::string_view reference, SceneObject& from) const {
    SceneObject* start = &from;
    std::string_view path = reference;
    if (reference.starts_with('#') || reference.starts_with('@')) {
        const bool isId = reference.front() == '#';
        // In `#door/hinge` the name is `door` and the path starts at 4 + 2 = 6, `hinge`. In
        // `#door` no slash is found, the name takes the rest, and the path is empty.
        const std::string_view name = reference.substr(1, reference.find(isId ? '/' : ':') - 1);
        path = reference.substr(std::min(reference.size(), name.size() + 2));
        const auto known = m_Ids.find(name);
        start = !isId ? m_World.Template(name) : known != m_Ids.end() ? known->second : nullptr;
    }
    SceneObject* target = start ? start->Find(path) : nullptr;
    if (!target) ThrowBadValue(reference, "found");
    return *target;
}

Component& SceneBuilder::Only(const std::function<bool(Component&)>& accepts) const {
    std::vector<Component*> matches;
    // The answer for the first component of a class stands for the whole class, so two components
    // of one accepted class are already too many.
    for (const auto& [type, components] : m_ByClass) {
        if (accepts(*components.front())) matches.insert(matches.end(), components.begin(), components.end());
    }
    if (matches.size() != 1) throw std::runtime_error(fmt::format("\"*\" matches {} components", matches.size()));
    return *matches.front();
}

Action::Call SceneBuilder::ResolveCall(std::string_view text, SceneObject& from) const {
    Action::Call call;
    // The argument is cut off first, so that a colon inside it is not taken for the one before the
    // operation.
    if (const std::size_t open = text.find('('); open != text.npos && text.ends_with(')')) {
        call.argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    // The last colon counts, as `@template:path:operation` holds an earlier one. Without a colon,
    // npos + 1 wraps to 0 and the whole text is the operation.
    const std::size_t colon = text.rfind(':');
    call.operation = text.substr(colon + 1);

    if (colon == text.npos) {
        // A call without a target goes to the nearest object, from this one upwards, that accepts
        // it. The climb stops at the root, which the check below may still refuse.
        call.target = &from;
        while (call.target->Parent() && !Action::Accepts(*call.target, call.operation))
            call.target = call.target->Parent();
    } else if (text.starts_with("*:")) {
        call.target = &Only([&](Component& each) { return !!Schema::OperationOf(each, call.operation); }).Object();
    } else {
        call.target = &Resolve(text.substr(0, colon), from);
    }
    if (!Action::Accepts(*call.target, call.operation)) ThrowBadValue(text, "an operation that is declared there");
    return call;
}
