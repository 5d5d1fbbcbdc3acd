/*
 * Offers the current world's objects, templates and scene loads as free functions, which keep no
 * state of their own. New objects are first built or copied, then placed, and only then woken.
 * Destruction goes through `Doom` instead of deleting anything here.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/World.h"
#include "platform/scenefile/SceneBuilder.h"

namespace Scene {
namespace {

// Wakes a single object and gives it back, so that the creating functions can end with it.
SceneObject& Woken(SceneObject& object) {
    World::Current().Wake(std::array{&object});
    return object;
}

}  // namespace

const std::string& Name() {
    return World::Current().SceneName();
}

// Drops the load's handle, so the caller cannot follow or hold back the change of scene.
void Load(std::string name) {
    World::Current().RequestScene(std::move(name), false);
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string name) {
    return World::Current().RequestScene(std::move(name), true);
}

void SetBackgroundLoadingPriority(LoadPriority priority) {
    World::Current().SetLoadPriority(priority);
}

SceneObject& Create(std::string name) {
    return Woken(World::Current().NewObject(std::move(name)));
}

SceneObject& Instantiate(const SceneObject& original) {
    return Woken(World::Current().CopyObject(original));
}

// Placed before it is woken, so that callbacks run by the waking already see the final position
// and rotation.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Quat rotation) {
    SceneObject& copy = World::Current().CopyObject(original);
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    return Woken(copy);
}

// Makes no `Wake` call of its own, unlike the forms that leave the copy a root.
SceneObject& Instantiate(const SceneObject& original, SceneObject& parent) {
    SceneObject& copy = World::Current().CopyObject(original);
    copy.SetParentKeepingLocal(&parent);
    return copy;
}

void Destroy(SceneObject* object) {
    if (object) World::Current().Doom(*object);
}

void Destroy(Component* component) {
    if (component) World::Current().Doom(*component);
}

void MakePersistent(SceneObject& object) {
    World::Current().MakePersistent(object);
}

// Walks the objects in the world's order and compares names one by one, so the cost grows with
// their number. An inactive object of the same name is passed over.
SceneObject* FindObject(std::string_view name) {
    for (const auto& object : World::Current().Objects()) {
        if (object->IsActiveInScene() && object->Name() == name) return object.get();
    }
    return nullptr;
}

void ForEachComponent(const std::function<void(Component&)>& visit, bool includeInactive) {
    for (const auto& object : World::Current().Objects()) {
        // Including the inactive ones still asks `IsInScene`, since the world's list also holds
        // the objects of templates.
        if (!(includeInactive ? World::IsInScene(*object) : object->IsActiveInScene())) continue;
        for (const auto& component : object->Components()) visit(*component);
    }
}

SceneObject* LoadTemplate(std::string_view path) {
    return World::Current().Template(path);
}

bool HasTemplate(std::string_view path) {
    return World::Current().HasTemplate(path);
}

void ForgetTemplate(std::string_view path) {
    World::Current().ForgetTemplate(path);
}

std::string TemplatePath(const SceneObject& root) {
    return World::Current().TemplatePath(root);
}

// Fields are read before the roots are woken, so components start with their values set. With
// several roots all are woken, but only the first is returned; with none the result is null.
SceneObject* CreateFromXml(std::string_view xml) {
    SceneBuilder builder(World::Current(), SceneNode::Parse(xml, "text"));
    builder.ReadFields(1);
    World::Current().Wake(builder.Roots());
    return builder.Roots().empty() ? nullptr : builder.Roots().front();
}

std::size_t ObjectCount() {
    return World::Current().Objects().size();
}

std::size_t TemplateObjectCount() {
    return World::Current().TemplateObjectCount();
}

}  // namespace Scene
