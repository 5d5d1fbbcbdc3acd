#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"
#include "platform/scene/Component.h"

/// A named node of the scene with its placement and its components. Made and destroyed through `Scene`; keep a `Ref`
/// to it, and use plain pointers only within a frame.
class SceneObject final : public Referable {
public:
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    /// Empty when untagged.
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag) { m_Tag = std::move(tag); }
    /// 0 to 31.
    int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer & 31; }
    /// Never used twice in one process.
    int Id() const { return m_Id; }
    /// The names from the root down, for messages.
    std::string Path() const;

    /// The object's own flag.
    bool IsActive() const { return m_Active; }
    /// Its own flag and those of all its ancestors; never true for a template.
    bool IsActiveInScene() const { return m_ActiveInScene; }
    void SetActive(bool active);

    // Hierarchy

    SceneObject* Parent() const { return m_Parent; }
    /// Copy the list before a loop that re-parents.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// Becomes the last child of `parent`, or a root, and keeps its world placement.
    void SetParent(SceneObject* parent);
    /// The same, keeping its local placement instead: what rows of a list want.
    void SetParentKeepingLocal(SceneObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// Follows names between slashes, each the nearest descendant of that name, or "." or "..".
    SceneObject* Find(std::string_view path);
    /// Also true of the object itself.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Counts the changes of activity, parentage and sibling order at or below this object, for caches.
    unsigned HierarchyVersion() const { return m_HierarchyVersion; }

    // Placement relative to the parent

    Vec3 LocalPosition() const { return m_LocalPosition; }
    Quat LocalRotation() const { return m_LocalRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(m_LocalRotation); }
    Vec3 LocalScale() const { return m_LocalScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // Placement in the world

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    /// The product of the local scales.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Along the object's own axes, in world units.
    void Translate(Vec3 offset) { SetPosition(Position() + Rotation() * offset); }
    /// About the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_LocalRotation * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (m_Moved) UpdateWorldMatrix();
        return m_WorldMatrix;
    }
    /// Changes whenever the world placement may have, for caches.
    unsigned PlacementVersion() const {
        if (m_Moved) UpdateWorldMatrix();
        return m_PlacementVersion;
    }

    // Components

    const std::vector<std::unique_ptr<Component>>& Components() const { return m_Components; }

    /// On an active object the component is created and enabled before this returns.
    template <class T>
    T& Add() {
        return static_cast<T&>(AddComponent(&MakeComponent<T>));
    }
    Component& AddComponent(Component::Factory factory);

    template <class T>
    T* Get() const {
        for (const auto& component : m_Components) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !m_Parent ? own : m_Parent->GetInParents<T>();
    }

    /// On this object or below it, depth first. Descendants whose own flag is off are passed over unless asked for.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (T* own = Get<T>()) return own;
        for (const SceneObject* child : m_Children) {
            if (!child->m_Active && !includeInactive) continue;
            if (T* found = child->GetInChildren<T>(includeInactive)) return found;
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Gather(found, includeInactive);
        return found;
    }

    /// Whether a component of that class on this object or below it, looked for as `GetAllInChildren` does, meets the
    /// condition. Gathers nothing, so it may be asked every frame.
    template <class T, class Condition>
    bool AnyInChildren(Condition condition, bool includeInactive = false) const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && std::invoke(condition, *match)) return true;
        }
        return std::ranges::any_of(m_Children, [&](const SceneObject* child) {
            return (child->m_Active || includeInactive) && child->AnyInChildren<T>(condition, includeInactive);
        });
    }

private:
    friend class SceneBuilder;
    friend class World;

    template <class T>
    void Gather(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& component : m_Components) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const SceneObject* child : m_Children) {
            if (child->m_Active || includeInactive) child->Gather(found, includeInactive);
        }
    }

    SceneObject* NearestNamed(std::string_view name) const;
    void Link(SceneObject* parent);
    void MarkHierarchyChanged();
    void MarkMoved();
    void UpdateWorldMatrix() const;

    std::string m_Name;
    std::string m_Tag;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    std::vector<std::unique_ptr<Component>> m_Components;
    Vec3 m_LocalPosition;
    Quat m_LocalRotation;
    Vec3 m_LocalScale{1};
    mutable Mat4 m_WorldMatrix{1};
    mutable unsigned m_PlacementVersion = 0;
    unsigned m_HierarchyVersion = 0;
    int m_Layer = 0;
    int m_Id = 0;
    std::size_t m_Slot = 0;
    mutable bool m_Moved = true;
    bool m_Active = true;
    bool m_ActiveInScene = false;
    /// A root that is not in the scene: a template, or something still being built.
    bool m_Dormant = false;
    bool m_Persistent = false;
    bool m_Doomed = false;
};
