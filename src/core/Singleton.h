#pragma once

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/logging/EditorDebug.h"
#include "platform/scene/Scene.h"

namespace detail {
/// The class's name without its namespace.
std::string ShortTypeName(const std::type_info& type);
/// Every component of the scene, on objects that are switched off too.
std::vector<Component*> AllSceneComponents();
}  // namespace detail

/// Base of a component `T` of which only one may exist. A later duplicate destroys its own object. To outlive a scene,
/// make the object persistent in Constructor().
template <class T>
class Singleton : public Component {
public:
    /// Found in the scene or created on first use; none if it is gone while the app quits.
    static T* Instance() {
        if (instance || quitting) return instance;
        const std::vector<T*> found = FindObjectsOfTypeAll();
        if (found.empty()) return &Scene::Create().template Add<T>();
        instance = found.front();
        for (T* other : found) {
            if (other != found.front()) Scene::Destroy(&other->Object());
        }
        return instance;
    }
    /// Never searches or creates.
    static bool InstanceExists() { return instance != nullptr; }
    static bool Quitting() { return quitting; }
    static void SetQuitting(bool value) { quitting = value; }

    static std::vector<T*> FindObjectsOfTypeAll() {
        std::vector<T*> found;
        for (Component* component : detail::AllSceneComponents()) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

protected:
    /// The derived class's set-up; runs once, as soon as this component is the instance.
    virtual void Constructor() {}
    /// An override must call this one.
    void WhenQuitting() override { quitting = true; }

    /// Runs the construction hook, once for each instance.
    void Create() {
        if (std::exchange(created, true)) return;
        EditorDebug::Log("Created Singleton: {0}", Object().Name());
        Constructor();
    }

    /// The construction hook has run, or never will: this is a duplicate.
    bool created = false;
    /// This is a duplicate that has removed itself.
    bool destroyed = false;

private:
    void WhenCreated() final {
        if (instance && instance != this) {
            created = destroyed = true;
            SetEnabled(false);
            return Scene::Destroy(&Object());
        }
        instance = static_cast<T*>(this);
        Object().SetName(detail::ShortTypeName(typeid(T)));
        Create();
    }

    static inline Ref<T> instance;
    static inline bool quitting = false;
};
