#pragma once

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/scene/Fiber.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Schema.h"

class SceneBuilder;

void LogEscapedError(const Component& component, const std::exception& error);

/// Runs a callback of the component; an exception ends only that callback.
template <class Callback>
void Guarded(const Component& component, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        LogEscapedError(component, error);
    }
}

/// Owns every object and calls the components through their lives. The game reaches it through `Scene`.
class World {
public:
    World();
    ~World();
    static World& Current();

    // Objects

    /// A root outside the scene, until it is woken.
    SceneObject& NewObject(std::string name);
    SceneObject& CopyObject(const SceneObject& original);
    Component& Attach(SceneObject& object, Component::Factory factory);
    /// Brings new objects into the scene together.
    void Wake(std::span<SceneObject* const> objects);
    /// After a change of an object's flag or parent, or of a component's flag.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);
    /// Active or not; false for a template and for what is still being built.
    static bool IsInScene(const SceneObject& object);
    void MakePersistent(SceneObject& object);
    void Doom(SceneObject& object);
    void Doom(Component& component);
    const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return m_Objects; }

    RoutineHandle StartRoutine(Component& owner, Routine routine);
    void StopRoutines(Component& owner);

    // The frame, in order

    void RunFirstFrames();
    void PressMouseOn(SceneObject& object);
    void Update();
    void RunGuiPass();
    void RunRenderPass();
    void EndFrame();

    void TellFocus(bool focused);
    void TellQuit();
    /// Waits for the scene's own threads that work beside the frames (freeing the last scene read, reading files
    /// ahead), so that none is left running when the program ends. The engine waits for the rest.
    void Settle();

    // Scenes

    const std::string& SceneName() const { return m_SceneName; }
    /// How many scenes have been entered, so that a change of scene can be told even to one of the same name.
    int ScenesEntered() const { return m_ScenesEntered; }
    std::shared_ptr<SceneLoad> RequestScene(std::string name, bool inBackground);
    void SetLoadPriority(Scene::LoadPriority priority) { m_LoadPriority = priority; }
    SceneObject* Template(std::string_view path);
    /// Whether `Template` has it in memory, without reading it.
    bool HasTemplate(std::string_view path) const;
    /// Destroys a loaded template at the end of the frame; the next `Template` reads it again.
    void ForgetTemplate(std::string_view path);
    /// The objects that the templates are made of.
    std::size_t TemplateObjectCount() const;
    /// What `Template` was given for it; empty for an object that is not a loaded template.
    std::string TemplatePath(const SceneObject& root) const;

private:
    /// The components that take part in one pass over the frame.
    struct PassList {
        Component::Pass pass;
        void (Component::*callback)();
        std::vector<Component*> members;
        std::vector<Component*> joining;
    };

    struct PendingScene {
        std::string name;
        bool inBackground;
        std::shared_ptr<SceneLoad> load;
        std::unique_ptr<SceneBuilder> builder;
    };

    static bool GoesFirst(const Component* a, const Component* b);
    static void Propagate(SceneObject& object, std::vector<Component*>& affected);
    void RefreshAll(std::vector<Component*>& components);
    void Enlist(Component& component);
    void Run(PassList& list);
    template <class Callback>
    void Broadcast(Callback callback);

    void DestroyDoomed();
    void Retire(const std::vector<Component*>& components);
    void Free(const std::vector<SceneObject*>& objects, const std::vector<Component*>& components);
    void DestroyRoots(bool persistentToo);

    void AdvanceSceneLoad();
    void EnterScene(PendingScene scene);

    std::vector<std::unique_ptr<SceneObject>> m_Objects;
    std::map<std::string, Ref<SceneObject>, std::less<>> m_Templates;
    FiberPool m_Fibers;
    std::vector<Component*> m_Unstarted;
    std::array<PassList, 4> m_Passes;
    /// The lists of the last copy of an object, kept for the room that they have grown.
    CopyMap m_CopyMap;
    std::vector<std::pair<Component*, Component*>> m_CopiedComponents;
    std::vector<Ref<SceneObject>> m_DoomedObjects;
    std::vector<Ref<Component>> m_DoomedComponents;
    std::string m_SceneName;
    int m_ScenesEntered = 0;
    std::unique_ptr<PendingScene> m_PendingScene;
    /// Frees what the last load read, which takes a while, and gives the memory back.
    std::jthread m_Freeing;
    Scene::LoadPriority m_LoadPriority = Scene::LoadPriority::High;
    std::uint64_t m_NextSerial = 0;
};
