#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "platform/base/Log.h"
#include "platform/scene/Schema.h"
#include "platform/scenefile/SceneNode.h"

class World;

/// Turns a scene file into objects that are not yet in the scene. All objects and components are made first, so that
/// a field can refer to any of them. Whatever is wrong is logged and left out.
class SceneBuilder {
public:
    /// `file` may be none.
    SceneBuilder(World& world, const std::shared_ptr<const SceneNode>& file);

    /// Sets the components' fields, up to that share of them.
    void ReadFields(float share);
    const std::vector<SceneObject*>& Roots() const { return m_Roots; }
    bool IsWide() const { return m_IsWide; }

    /// Sets a record's fields from the root element of a resource.
    static bool ReadRecordFile(std::string_view path, const Schema& schema);

private:
    class Source;

    struct Unread {
        Component* component;
        const SceneNode* node;
    };

    void BuildObject(const SceneNode& node, SceneObject* parent);
    SceneObject& NewObject(const SceneNode& node);
    void Furnish(SceneObject& object, const SceneNode& node, bool amends);
    void SetAttributes(SceneObject& object, const SceneNode& node);
    bool SetOwnAttribute(SceneObject& object, std::string_view name, const std::string& value);
    void AddComponent(SceneObject& object, const SceneNode& node, bool amends);

    SceneObject& Resolve(std::string_view reference, SceneObject& from) const;
    /// The one component of the file that `accepts` takes.
    Component& Only(const std::function<bool(Component&)>& accepts) const;
    Action::Call ResolveCall(std::string_view text, SceneObject& from) const;

    World& m_World;
    std::vector<SceneNode> m_Nodes;
    /// The `Rect` elements made of objects' layout attributes.
    std::vector<std::unique_ptr<SceneNode>> m_Layouts;
    std::vector<SceneObject*> m_Roots;
    std::map<std::string, SceneObject*, std::less<>> m_Ids;
    std::map<std::type_index, std::vector<Component*>> m_ByClass;
    std::vector<Unread> m_Unread;
    std::size_t m_ReadCount = 0;
    bool m_IsWide = false;
};

/// Runs `read`, and logs what it throws as a fault of that element.
template <class Read>
void ReportingFaults(const SceneNode& node, const SceneObject* object, std::string_view what, Read&& read) {
    try {
        read();
    } catch (const std::exception& error) {
        Log::Error("{}: {}: {} {}: {}", *node.file, object ? object->Path() : "(top)", node.name, what, error.what());
    }
}
