#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

/// A scene being read a slice a frame.
struct SceneLoad {
    static constexpr float kReadyProgress = 0.9f;

    /// Stays at `kReadyProgress` until the scene has been entered.
    float progress = 0;
    bool allowActivation = true;
    bool isDone = false;
};

/// The objects that exist now.
namespace Scene {

const std::string& Name();
/// Replaces the scene by Scenes/NAME.xml after this frame.
void Load(std::string name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string name);
/// How much of each frame a background load may take: a low one reads its scene in twice as many frames. It holds for
/// the load under way and the ones after it; a new world starts with high.
enum class LoadPriority { Low, High };
void SetBackgroundLoadingPriority(LoadPriority priority);

SceneObject& Create(std::string name = "Object");

/// A root copy of a template or of any other object, under the same name; its references into the original point
/// into the copy.
SceneObject& Instantiate(const SceneObject& original);
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation = Quat());
/// As the last child of `parent`, with the original's local placement.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent);

/// At the end of the frame, with the children then attached. None is allowed.
void Destroy(SceneObject* object);
void Destroy(Component* component);

/// The object's root outlives scene loads.
void MakePersistent(SceneObject& object);

/// The first object of that name that is active in the scene.
SceneObject* FindObject(std::string_view name);
/// Components on the scene's objects, never on templates. Slow: keep what you find.
void ForEachComponent(const std::function<void(Component&)>& visit, bool includeInactive = false);

template <class T>
std::vector<T*> FindComponents() {
    std::vector<T*> found;
    ForEachComponent([&](Component& component) {
        if (auto* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
}

template <class T>
T* FindComponent() {
    const std::vector<T*> found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

/// The template in PATH.xml of the resources, loaded on first use and kept; none when there is no such file.
SceneObject* LoadTemplate(std::string_view path);
/// Whether `LoadTemplate` has it in memory, without reading it.
bool HasTemplate(std::string_view path);
/// Destroys a template at the end of the frame; the next `LoadTemplate` reads its file again.
void ForgetTemplate(std::string_view path);
/// The path that `LoadTemplate` was given for it; empty for an object that is not a loaded template.
std::string TemplatePath(const SceneObject& root);

/// Builds objects from the text of an `<object>` or `<group>`, adds them to the scene and gives the first.
SceneObject* CreateFromXml(std::string_view xml);

/// Templates included.
std::size_t ObjectCount();
/// Those of `ObjectCount` that templates are made of.
std::size_t TemplateObjectCount();

}  // namespace Scene
