/*
 * Keeps the scene's objects and components and takes them through creation, copying, switching on
 * and off, and destruction. A new root is dormant and its components stay uncalled until Wake;
 * later changes of a flag or parent come through Refresh, which works out what is now active and
 * then calls the components in order. Doom only queues, and DestroyDoomed later tells the
 * components and frees them. The constructor and destructor set and clear the one World that
 * Current returns.
 */
#include "platform/scene/World.h"

#include <cxxabi.h>

#include <cassert>

#include "platform/base/Log.h"
#include "platform/base/Scratch.h"
#include "platform/scene/Schema.h"
#include "platform/scenefile/ReadAhead.h"
#include "platform/scenefile/SceneBuilder.h"

namespace {

World* current = nullptr;
// Outside World, so ids start at 1 and go on rising if another World is made after this one.
int lastObjectId = 0;

std::string ClassName(const Component& component) {
    // The demangled name is allocated with malloc, hence free as the deleter. It is null on
    // failure, and the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(component).name(), nullptr, nullptr, nullptr), &std::free);
    return name ? name.get() : typeid(component).name();
}

void GatherTree(SceneObject& object, std::vector<SceneObject*>& objects) {
    objects.push_back(&object);
    for (SceneObject* child : object.Children()) GatherTree(*child, objects);
}

}  // namespace

void LogEscapedError(const Component& component, const std::exception& error) {
    Log::Error("{} on {}: {}", ClassName(component), component.Object().Path(), error.what());
}

World::World()
    : m_Passes{{{Component::kUpdatePass, &Component::EveryFrame},
                {Component::kLatePass, &Component::AfterEveryFrame},
                {Component::kGuiPass, &Component::DrawGui},
                {Component::kRenderPass, &Component::AfterRender}}} {
    assert(!current && "destroy the last Engine before making another");
    current = this;
}

World::~World() {
    // The side threads are joined before the objects go. The pointer to this World is cleared
    // last, since farewell callbacks may still ask for Current.
    Settle();
    DestroyRoots(true);
    current = nullptr;
}

void World::Settle() {
    // Joining a thread that was never started would throw, so joinable is asked first.
    if (m_Freeing.joinable()) m_Freeing.join();
    ReadAhead::Stop();
}

World& World::Current() {
    assert(current && "make an Engine before using the scene");
    return *current;
}

SceneObject& World::NewObject(std::string name) {
    // Each object has its own allocation, so references to it stay good when the vector grows or
    // is reordered.
    SceneObject& object = *m_Objects.emplace_back(std::make_unique<SceneObject>());
    object.m_Name = std::move(name);
    object.m_Id = ++lastObjectId;
    // Free relies on this index to take an object out without a search; it must match the object's
    // place in m_Objects.
    object.m_Slot = m_Objects.size() - 1;
    object.m_Dormant = true;
    return object;
}

Component& World::Attach(SceneObject& object, Component::Factory factory) {
    Component& component = *object.m_Components.emplace_back(factory());
    component.m_Object = &object;
    // Kept so that CopyObject can make another component of the same type without knowing it.
    component.m_Factory = factory;
    component.m_Serial = m_NextSerial++;
    object.MarkHierarchyChanged();
    return component;
}

// Works in two stages: copyTree makes all objects and components, then the fields are copied. By
// then the map holds every pair, so a component early in the tree can be matched with a copy made
// later. The returned root has no parent and is dormant until it is woken.
SceneObject& World::CopyObject(const SceneObject& original) {
    // Borrowed, so that a copy made meanwhile has lists of its own.
    CopyMap copies = std::exchange(m_CopyMap, {});
    std::vector<std::pair<Component*, Component*>> components = std::exchange(m_CopiedComponents, {});
    const auto copyTree = [&](const auto& self, const SceneObject& from, SceneObject* parent) -> SceneObject& {
        SceneObject& to = NewObject(from.m_Name);
        to.m_Tag = from.m_Tag;
        to.m_Layer = from.m_Layer;
        to.m_Active = from.m_Active;
        to.m_LocalPosition = from.m_LocalPosition;
        to.m_LocalRotation = from.m_LocalRotation;
        to.m_LocalScale = from.m_LocalScale;
        to.m_Components.reserve(from.m_Components.size());
        to.m_Children.reserve(from.m_Children.size());
        to.Link(parent);
        copies.Add(&from, &to);
        for (const auto& component : from.m_Components) {
            Component& copy = Attach(to, component->m_Factory);
            copy.m_Enabled = component->m_Enabled;
            copy.m_Order = component->m_Order;
            copies.Add(component.get(), &copy);
            components.emplace_back(component.get(), &copy);
        }
        for (const SceneObject* child : from.m_Children) self(self, *child, &to);
        return to;
    };
    SceneObject& root = copyTree(copyTree, original, nullptr);
    copies.Sort();
    for (const auto& [from, to] : components) Schema::Of(*to).CopyFrom(Schema::Of(*from), copies);
    copies.Clear();
    components.clear();
    m_CopyMap = std::move(copies);
    m_CopiedComponents = std::move(components);
    return root;
}

// The lower order goes first, and the earlier attached among equals: (0, 9) comes before (1, 2),
// and (0, 4) before (0, 9). Serials differ, so the order is the same at each sort.
bool World::GoesFirst(const Component* a, const Component* b) {
    return std::pair(a->m_Order, a->m_Serial) < std::pair(b->m_Order, b->m_Serial);
}

void World::Propagate(SceneObject& object, std::vector<Component*>& affected) {
    const bool inScene = object.m_Parent ? object.m_Parent->m_ActiveInScene : !object.m_Dormant;
    const bool active = inScene && object.m_Active && !object.m_Doomed;
    // An object whose state stays the same cannot change its children's, so the walk ends here.
    // Switching off a child of an inactive parent therefore affects nothing.
    if (active == object.m_ActiveInScene) return;
    // Set before the recursion, because each child reads its parent's state.
    object.m_ActiveInScene = active;
    for (const auto& component : object.m_Components) affected.push_back(component.get());
    for (SceneObject* child : object.m_Children) Propagate(*child, affected);
}

// All objects are switched on before the first callback, so components woken together find each
// other active, and their order holds across all the objects given.
void World::Wake(std::span<SceneObject* const> objects) {
    Scratch<Component*> affected;
    for (SceneObject* object : objects) {
        object->m_Dormant = false;
        Propagate(*object, *affected);
    }
    RefreshAll(*affected);
}

void World::Refresh(SceneObject& object) {
    Scratch<Component*> affected;
    Propagate(object, *affected);
    RefreshAll(*affected);
}

void World::RefreshAll(std::vector<Component*>& components) {
    // The sort spans the objects, so a component on a child can be called before one on its
    // parent.
    std::ranges::sort(components, GoesFirst);
    for (Component* component : components) Refresh(*component);
}

void World::Refresh(Component& component) {
    // Asked afresh after each callback, which may switch the object again.
    const auto inScene = [&] { return component.m_Object->m_ActiveInScene && !component.m_Doomed; };
    if (inScene() && !component.m_Created) {
        // Marked before the callback, so that a nested Refresh cannot call WhenCreated twice.
        component.m_Created = true;
        Guarded(component, [&] { component.WhenCreated(); });
    }
    // Routines end when the object goes inactive or the component is doomed. Disabling just the
    // component leaves them running.
    if (!inScene()) StopRoutines(component);

    const bool live = inScene() && component.m_Enabled;
    // Callbacks follow a change only. If WhenCreated leaves the component disabled, both sides are
    // false here and neither WhenEnabled nor WhenDisabled is called.
    if (live == component.m_Live) return;
    component.m_Live = live;
    if (live) Enlist(component);
    Guarded(component, [&] { live ? component.WhenEnabled() : component.WhenDisabled(); });
}

// Climbs to the root and asks whether that is dormant or doomed. The active flags play no part, so
// a switched-off object still counts.
bool World::IsInScene(const SceneObject& object) {
    return object.m_Parent ? IsInScene(*object.m_Parent) : !object.m_Dormant && !object.m_Doomed;
}

void World::MakePersistent(SceneObject& object) {
    SceneObject* root = &object;
    while (root->m_Parent) root = root->m_Parent;
    // The mark goes on the root because DestroyRoots looks at nothing below one.
    root->m_Persistent = true;
}

RoutineHandle World::StartRoutine(Component& owner, Routine routine) {
    if (!owner.m_Object->m_ActiveInScene || owner.m_Doomed) {
        Log::Warning("{} on {} is inactive and cannot start a routine", ClassName(owner), owner.m_Object->Path());
        return {};
    }
    owner.m_HasRoutines = true;
    return m_Fibers.Start(owner, std::move(routine));
}

void World::StopRoutines(Component& owner) {
    // The flag spares the pool a call for a component that has started nothing since the last
    // stop.
    if (std::exchange(owner.m_HasRoutines, false)) m_Fibers.StopAll(owner);
}

void World::Doom(SceneObject& object) {
    m_DoomedObjects.emplace_back(&object);
}

void World::Doom(Component& component) {
    m_DoomedComponents.emplace_back(&component);
}

void World::DestroyDoomed() {
    // Callbacks in Retire may doom more, so rounds go on until both queues are empty.
    while (!m_DoomedObjects.empty() || !m_DoomedComponents.empty()) {
        // Lists of a frame's own, which keep their room for the next frame's.
        Scratch<Ref<SceneObject>> roots;
        Scratch<Ref<Component>> doomedComponents;
        roots->swap(m_DoomedObjects);
        doomedComponents->swap(m_DoomedComponents);

        Scratch<SceneObject*> objects;
        for (SceneObject* root : *roots) {
            if (root) GatherTree(*root, *objects);
        }
        // The exchange marks an object and drops it if it was marked already. With a parent P and
        // its child C both queued, the list P, C, C becomes P, C.
        std::erase_if(*objects, [](SceneObject* object) { return std::exchange(object->m_Doomed, true); });

        Scratch<Component*> components;
        for (Component* component : *doomedComponents) components->push_back(component);
        for (SceneObject* object : *objects) {
            // Set directly, so that the Refresh in Retire sees every component here as out of the
            // scene.
            object->m_ActiveInScene = false;
            for (const auto& component : object->m_Components) components->push_back(component.get());
        }
        // Drops expired references, and components found twice because both they and their object
        // were doomed.
        std::erase_if(*components, [](Component* each) { return !each || std::exchange(each->m_Doomed, true); });

        Retire(*components);
        Free(*objects, *components);
    }
}

/// All are disabled before any is destroyed, and all can still reach each other until the last has been told.
void World::Retire(const std::vector<Component*>& components) {
    Scratch<Component*> ordered;
    ordered->assign(components.begin(), components.end());
    RefreshAll(*ordered);
    for (Component* component : *ordered) {
        // A component that never became active was not told of its creation, so it is not told of
        // its end.
        if (component->m_Created) Guarded(*component, [&] { component->WhenDestroyed(); });
    }
    m_Fibers.Sweep();
}

void World::Free(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components) {
    const auto isDoomed = [](const Component* component) { return component->m_Doomed; };
    // These lists hold bare pointers and must forget the doomed components before those are freed
    // below.
    std::erase_if(m_Unstarted, isDoomed);
    for (PassList& list : m_Passes) {
        std::erase_if(list.members, isDoomed);
        std::erase_if(list.joining, isDoomed);
    }
    for (Component* component : components) component->ExpireRefs();
    for (Component* component : components) {
        component->m_Object->MarkHierarchyChanged();
        // The object's list owns the component, so this erasure deletes it. It must come before
        // the objects are freed, and the pointers in components may not be followed afterwards.
        std::erase_if(component->m_Object->m_Components, [&](const auto& each) { return each.get() == component; });
    }

    // A parent that stays loses all its doomed children in one pass, however many it has.
    Scratch<SceneObject*> bereft;
    for (SceneObject* object : objects) {
        // With a doomed parent the link can stay, as both go in this round.
        if (!object->m_Parent || object->m_Parent->m_Doomed) continue;
        bereft->push_back(std::exchange(object->m_Parent, nullptr));
    }
    std::ranges::sort(*bereft);
    const auto repeated = std::ranges::unique(*bereft);
    bereft->erase(repeated.begin(), repeated.end());
    for (SceneObject* parent : *bereft) {
        std::erase_if(parent->m_Children, [](const SceneObject* child) { return child->m_Doomed; });
        parent->MarkHierarchyChanged();
    }
    for (SceneObject* object : objects) {
        // A farewell callback may have attached something more; it goes in the next round.
        Scratch<SceneObject*> children;
        // A copy, because unlinking a child may change the list being walked.
        children->assign(object->m_Children.begin(), object->m_Children.end());
        for (SceneObject* child : *children) {
            if (child->m_Doomed) continue;
            child->Link(nullptr);
            Doom(*child);
        }
    }
    for (SceneObject* object : objects) {
        const std::size_t slot = object->m_Slot;
        // The last object fills the gap and takes over its slot: freeing slot 1 of 5 moves the
        // object from slot 4 to 1. So m_Objects does not keep the order of creation.
        std::swap(m_Objects[slot], m_Objects.back());
        m_Objects[slot]->m_Slot = slot;
        m_Objects.pop_back();
    }
}

void World::DestroyRoots(bool persistentToo) {
    // Again and again, because the last words of a component may make new objects.
    do {
        DestroyDoomed();
        for (const auto& object : m_Objects) {
            // Dormant roots, such as templates, are passed over even when persistent ones are
            // included. The loop ends once a pass finds no root to doom.
            if (!object->m_Parent && !object->m_Dormant && (persistentToo || !object->m_Persistent)) Doom(*object);
        }
    } while (!m_DoomedObjects.empty());
}
