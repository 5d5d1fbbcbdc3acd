/*
 * Makes the objects and components of a scene file in one pass and leaves the components' fields
 * for ReadFields. BuildObject makes or copies an object, Furnish gives it its attributes, model
 * and children, and nested objects lead back to BuildObject. Along the way ids and components by
 * class are recorded, so that a field can later refer to an object further down the file. The
 * queue of unread fields points into m_Nodes and m_Layouts, so their elements must stay where they
 * are once building has begun.
 */
#include "platform/scenefile/SceneBuilder.h"

#include "platform/render/Model.h"
#include "platform/render/Renderer.h"
#include "platform/scene/World.h"
#include "platform/scenefile/Expander.h"
#include "platform/scenefile/ReadAhead.h"

namespace {

template <class T>
T Parsed(std::string_view text) {
    T value{};
    ParseValue(text, value);
    return value;
}

/// Makes the model's nodes children of `root`.
void AddModel(World& world, SceneObject& root, const Model& model) {
    std::vector<SceneObject*> objects;
    for (const Model::Node& node : model.nodes) {
        SceneObject& object = *objects.emplace_back(&world.NewObject(node.name));
        // The list is still growing here, so a parent has to stand before its children in the
        // model's nodes.
        object.SetParentKeepingLocal(node.parent ? objects[*node.parent] : &root);
        object.SetLocalPosition(node.position);
        object.SetLocalRotation(node.rotation);
        object.SetLocalScale(node.scale);
        object.SetTag(node.tag);
        // Falls back to the root's layer, which Furnish has set from the attributes before it adds
        // the model.
        object.SetLayer(node.layer.value_or(root.Layer()));
        object.SetActive(node.active);
    }
    // A second pass, because a joint may be a node that comes after the mesh it moves.
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (!model.nodes[i].mesh) continue;
        MeshRenderer& renderer = objects[i]->Add<MeshRenderer>();
        renderer.mesh = model.nodes[i].mesh;
        for (std::size_t joint : model.nodes[i].joints) renderer.joints.emplace_back(objects[joint]);
    }
}

}  // namespace

SceneBuilder::SceneBuilder(World& world, const std::shared_ptr<const SceneNode>& file) : m_World(world) {
    if (file) m_Nodes = Expander::Expand(*file);
    if (m_Nodes.size() == 1 && m_Nodes.front().name == "scene") {
        m_IsWide = m_Nodes.front().Get("wide") == "true";
        for (std::string_view folder : SplitList(m_Nodes.front().Get("prefetch"), ',')) Model::Prefetch(folder);
        // Start drops what an earlier start read, so a scene without this attribute must not call
        // it: it may be about to take those files.
        if (const auto folders = SplitList(m_Nodes.front().Get("readAhead"), ','); !folders.empty())
            ReadAhead::Start(folders);
        // The children move to a temporary first, because assigning to m_Nodes destroys the
        // `scene` element that holds them. Its attributes have to be read before this.
        m_Nodes = std::vector(std::move(m_Nodes.front().children));
    }
    for (const SceneNode& node : m_Nodes)
        ReportingFaults(node, nullptr, "element", [&] { BuildObject(node, nullptr); });
}

void SceneBuilder::BuildObject(const SceneNode& node, SceneObject* parent) {
    if (node.name != "object") throw std::runtime_error("is neither an object nor defined");
    SceneObject& object = NewObject(node);
    parent ? object.SetParentKeepingLocal(parent) : m_Roots.push_back(&object);
    // On a copy of a template, component elements change the components that came with it instead
    // of adding a second of the class.
    Furnish(object, node, node.Find("template"));
}

SceneObject& SceneBuilder::NewObject(const SceneNode& node) {
    const std::string_view path = node.Get("template");
    if (path.empty()) return m_World.NewObject("Object");
    const SceneObject* original = m_World.Template(path);
    if (!original) ThrowBadValue(path, "a template");
    SceneObject& copy = m_World.CopyObject(*original);
    // The copy's components did not pass through AddComponent, so they are listed here for `*` to
    // find.
    for (Component* component : copy.GetAllInChildren<Component>(true))
        m_ByClass[typeid(*component)].push_back(component);
    return copy;
}

// The order matters: the model's nodes exist before the children are handled, so an `edit` can
// reach into them. An `edit` resolves its path at once, and so finds only objects made by then.
void SceneBuilder::Furnish(SceneObject& object, const SceneNode& node, bool amends) {
    SetAttributes(object, node);
    if (const std::string_view path = node.Get("model"); !path.empty()) {
        const std::shared_ptr<Model> model = Model::Load(path);
        ReportingFaults(node, &object, "model",
                        [&] { model ? AddModel(m_World, object, *model) : ThrowBadValue(path, "a model"); });
    }
    for (const SceneNode& child : node.children) {
        ReportingFaults(child, &object, "element", [&] {
            if (child.IsComponent()) return AddComponent(object, child, amends || child.amends);
            if (child.name == "edit") return Furnish(Resolve(child.Get("path"), object), child, true);
            BuildObject(child, &object);
        });
    }
}

// What the object does not take itself becomes a field of its `Rect`: `name="Box" width="40"`
// names the object and leaves a Rect element with width 40. An empty value counts as absent.
void SceneBuilder::SetAttributes(SceneObject& object, const SceneNode& node) {
    SceneNode layout{.name = "Rect", .file = node.file};
    for (const SceneNode::Attribute& attribute : node.attributes) {
        ReportingFaults(node, &object, attribute.name, [&] {
            if (attribute.value.empty() || SetOwnAttribute(object, attribute.name, attribute.value)) return;
            layout.attributes.push_back(attribute);
        });
    }
    if (layout.attributes.empty()) return;
    // m_Unread keeps a pointer to this element, so it needs an address that holds after this call
    // and while m_Layouts grows.
    const SceneNode& kept = *m_Layouts.emplace_back(std::make_unique<SceneNode>(std::move(layout)));
    ReportingFaults(node, &object, "layout", [&] { AddComponent(object, kept, true); });
}

bool SceneBuilder::SetOwnAttribute(SceneObject& object, std::string_view name, const std::string& value) {
    if (name == "name") {
        object.SetName(value);
    } else if (name == "id") {
        // The first object keeps the id; a later one with the same id is reported and stays
        // without it.
        if (!m_Ids.try_emplace(value, &object).second) ThrowBadValue(value, "unique");
    } else if (name == "position") {
        // Two numbers lie in the plane: `3 4` becomes (3, 4, 0). For a rotation, a single `90`
        // becomes (0, 0, 90).
        const bool isFlat = SplitList(value, ' ').size() == 2;
        object.SetLocalPosition(isFlat ? Vec3(Parsed<Vec2>(value), 0) : Parsed<Vec3>(value));
    } else if (name == "rotation") {
        const bool isFlat = SplitList(value, ' ').size() == 1;
        object.SetLocalEulerAngles(isFlat ? Vec3(0, 0, Parsed<float>(value)) : Parsed<Vec3>(value));
    } else if (name == "scale") {
        object.SetLocalScale(Parsed<Vec3>(value));
    } else if (name == "active") {
        object.SetActive(Parsed<bool>(value));
    } else if (name == "tag") {
        object.SetTag(value);
    } else if (name == "layer") {
        object.SetLayer(Parsed<int>(value));
    } else {
        // Handled elsewhere, but claimed here so that they do not end up on the Rect.
        return name == "template" || name == "model" || name == "path";
    }
    return true;
}

void SceneBuilder::AddComponent(SceneObject& object, const SceneNode& node, bool amends) {
    const ComponentRegistry::Entry* entry = ComponentRegistry::Find(node.name);
    if (!entry) throw std::runtime_error("is no known component; does its class have a REGISTER_COMPONENT?");

    const auto isOfClass = [&](const auto& each) { return typeid(*each) == *entry->type; };
    const auto existing = std::ranges::find_if(object.Components(), isOfClass);
    // A Rect is reused even without `amends`, since the layout attributes may have made one
    // already. Other classes get a further component.
    const bool isNew = existing == object.Components().end() || !(amends || node.name == "Rect");
    Component& component = isNew ? m_World.Attach(object, entry->factory) : **existing;
    // An amended component is already listed, and a second entry would make `*` count it twice.
    if (isNew) m_ByClass[*entry->type].push_back(&component);

    // Queued before the parsing below, so a bad `enabled` or `order` does not cost the component
    // its fields. Entries are read in this order, so an amending element overrides the earlier
    // one.
    m_Unread.push_back({&component, &node});
    if (const std::string_view enabled = node.Get("enabled"); !enabled.empty())
        ParseValue(enabled, component.m_Enabled);
    if (const std::string_view order = node.Get("order"); !order.empty()) ParseValue(order, component.m_Order);
}
