/*
 * Keeps the tree of scene objects and works out world placement from local placement on demand. A
 * change of placement or parent marks the whole subtree as moved, and the next read of a world
 * matrix rebuilds it, parents first. Changes of hierarchy travel the other way and raise a version
 * on the object and its ancestors. Changes of activity or parent are handed to the current World
 * only once the tree is consistent again.
 */
#include "platform/scene/SceneObject.h"

#include <stdexcept>

#include "platform/scene/World.h"

std::string SceneObject::Path() const {
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(m_Active, active) == active) return;
    MarkHierarchyChanged();
    World::Current().Refresh(*this);
}

void SceneObject::Link(SceneObject* parent) {
    // Tested before anything is changed, so a refused link leaves the tree as it was. IsWithin is
    // also true of the object itself, so it cannot become its own parent either.
    if (parent && parent->IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");
    if (m_Parent) {
        std::erase(m_Parent->m_Children, this);
        // The old ancestors must be counted here, because the call further down climbs from the
        // new parent.
        m_Parent->MarkHierarchyChanged();
    }
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
        m_Dormant = m_Persistent = false;
    }
    MarkHierarchyChanged();
    MarkMoved();
}

void SceneObject::SetParentKeepingLocal(SceneObject* parent) {
    if (parent == m_Parent) return;
    Link(parent);
    World::Current().Refresh(*this);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == m_Parent) return;
    // Read while the old parent is still linked; after Link the same calls would answer for the
    // new place.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Link(parent);
    SetPosition(position);
    SetRotation(rotation);
    const Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    // World scale 2 under a parent of scale 4 becomes local scale 0.5. If the parent is flat on
    // some axis there is nothing to divide by, and the local scale stays as it was.
    if (parentScale.x * parentScale.y * parentScale.z != 0) SetLocalScale(scale / parentScale);
    World::Current().Refresh(*this);
}

int SceneObject::SiblingIndex() const {
    if (!m_Parent) return 0;
    return static_cast<int>(std::ranges::find(m_Parent->m_Children, this) - m_Parent->m_Children.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_Parent) return;
    std::vector<SceneObject*>& siblings = m_Parent->m_Children;
    std::erase(siblings, this);
    // The object is already out of the list, so the index counts among the others. With three
    // siblings, two remain here: 5 is clamped to 2, the end, and -1 to 0.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    MarkHierarchyChanged();
}

SceneObject* SceneObject::NearestNamed(std::string_view name) const {
    std::vector<SceneObject*> queue = m_Children;
    // Breadth first, so a child is met before a grandchild of the same name. The loop goes by
    // index because the insert below may move the queue's buffer.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        const SceneObject& candidate = *queue[i];
        if (candidate.m_Name == name) return queue[i];
        queue.insert(queue.end(), candidate.m_Children.begin(), candidate.m_Children.end());
    }
    return nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    // Empty steps stay here, so a doubled slash does no harm, and ".." on a root ends the search
    // with null. "Door/../Lamp" takes the nearest Door, then its parent, then the nearest Lamp
    // below that. There is no backtracking: if the nearest Door lacks the rest of the path, no
    // other Door is tried.
    SceneObject* next = name.empty() || name == "." ? this : name == ".." ? m_Parent : NearestNamed(name);
    return next && slash != std::string_view::npos ? next->Find(path.substr(slash + 1)) : next;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

void SceneObject::MarkHierarchyChanged() {
    for (SceneObject* object = this; object; object = object->m_Parent) ++object->m_HierarchyVersion;
}

void SceneObject::MarkMoved() {
    // Whatever is below a moved object is marked already.
    if (std::exchange(m_Moved, true)) return;
    for (SceneObject* child : m_Children) child->MarkMoved();
}

void SceneObject::UpdateWorldMatrix() const {
    m_WorldMatrix = Compose(m_LocalPosition, m_LocalRotation, m_LocalScale);
    // Asking the parent brings it up to date first. So an object is never unmarked below a marked
    // one, which is what lets MarkMoved stop early.
    if (m_Parent) m_WorldMatrix = m_Parent->WorldMatrix() * m_WorldMatrix;
    m_Moved = false;
    // Counts rebuilds, so several moves between two reads raise it once.
    ++m_PlacementVersion;
}

void SceneObject::SetLocalPosition(Vec3 position) {
    if (std::exchange(m_LocalPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(Quat rotation) {
    if (rotation == m_LocalRotation) return;
    // SetRotation uses the conjugate as the inverse, which holds only for quaternions of unit
    // length.
    m_LocalRotation = glm::normalize(rotation);
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (std::exchange(m_LocalScale, scale) != scale) MarkMoved();
}

Quat SceneObject::Rotation() const {
    return m_Parent ? m_Parent->Rotation() * m_LocalRotation : m_LocalRotation;
}

Vec3 SceneObject::WorldScale() const {
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(m_Parent ? m_Parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    // A point at the object's own position gives no direction, so the rotation is kept.
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    const glm::mat3 axes(WorldMatrix());
    // The 3x3 part has no translation, so the position is subtracted first. Axes without an
    // inverse give the origin, which SetPosition then stores as the local position of a child.
    return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * (world - Position());
}

Component& SceneObject::AddComponent(Component::Factory factory) {
    Component& component = World::Current().Attach(*this, factory);
    World::Current().Refresh(component);
    return component;
}
