/*
 * Loads templates and scenes through SceneBuilder. A template is built once, kept by path and
 * handed out again until it is forgotten. A scene request is only noted at first;
 * AdvanceSceneLoad, called at the end of each frame, creates the builder, reads the fields in one
 * or more slices and enters the scene once it is complete and allowed to activate. There is one
 * pending scene at a time, and a new request replaces it.
 */
#include "platform/scene/World.h"

#include "platform/base/Heap.h"
#include "platform/base/Log.h"
#include "platform/base/Resources.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/render/Sky.h"
#include "platform/scenefile/ReadAhead.h"
#include "platform/scenefile/SceneBuilder.h"
#include "platform/shell/Screen.h"

namespace {

/// A background load takes this many frames, whatever the machine, so that scripted play repeats exactly. One of high
/// priority is done at once, its files having mostly been read ahead.
constexpr int kHighPriorityLoadSlices = 1;
constexpr int kLowPriorityLoadSlices = 18;

}  // namespace

SceneObject* World::Template(std::string_view path) {
    // A path may be known with a null root, as when its file held no objects. That does not count
    // as a hit, and the file is tried again.
    if (const auto known = m_Templates.find(path); known != m_Templates.end() && known->second) return known->second;
    const std::string file = std::string(path) + ".xml";
    if (!Resources::Exists(file)) return nullptr;

    // Known before its fields are read, so that templates can refer to each other.
    SceneBuilder builder(*this, SceneNode::Load(file));
    SceneObject* root = builder.Roots().empty() ? nullptr : builder.Roots().front();
    m_Templates[std::string(path)] = root;
    builder.ReadFields(1);
    return root;
}

bool World::HasTemplate(std::string_view path) const {
    const auto known = m_Templates.find(path);
    return known != m_Templates.end() && known->second;
}

void World::ForgetTemplate(std::string_view path) {
    const auto known = m_Templates.find(path);
    if (known == m_Templates.end()) return;
    // HasTemplate is false as soon as the entry is gone, and the next call of Template builds a
    // new tree from the file.
    if (known->second) Doom(*known->second);
    m_Templates.erase(known);
}

std::size_t World::TemplateObjectCount() const {
    std::size_t count = 0;
    // A lambda cannot name itself, so it is passed to itself as the first argument in order to
    // recurse.
    const auto countTree = [&count](const auto& self, const SceneObject& object) -> void {
        ++count;
        for (const SceneObject* child : object.Children()) self(self, *child);
    };
    for (const auto& [path, root] : m_Templates) {
        if (root) countTree(countTree, *root);
    }
    return count;
}

std::string World::TemplatePath(const SceneObject& root) const {
    // Compares addresses of roots, so an object below a template's root gives an empty path.
    const auto known = std::ranges::find_if(m_Templates, [&](const auto& each) { return each.second == &root; });
    return known == m_Templates.end() ? std::string() : known->first;
}

std::shared_ptr<SceneLoad> World::RequestScene(std::string name, bool inBackground) {
    if (m_PendingScene && m_PendingScene->builder) {
        // The builder has already made objects for the scene being replaced, and these must go
        // with it. Before the first AdvanceSceneLoad there is no builder and nothing to remove.
        for (SceneObject* root : m_PendingScene->builder->Roots()) Doom(*root);
    }
    m_PendingScene = std::make_unique<PendingScene>(std::move(name), inBackground, std::make_shared<SceneLoad>());
    return m_PendingScene->load;
}

void World::AdvanceSceneLoad() {
    PendingScene& scene = *m_PendingScene;
    if (!scene.builder) {
        const std::shared_ptr<const SceneNode> file = SceneNode::Load("Scenes/" + scene.name + ".xml");
        // Without a file the request is dropped and the present scene goes on; the caller's
        // SceneLoad is not marked done.
        if (!file) return m_PendingScene.reset();
        scene.builder = std::make_unique<SceneBuilder>(*this, file);
    }

    constexpr float kReady = SceneLoad::kReadyProgress;
    float& progress = scene.load->progress;
    if (progress < kReady) {
        const bool isLow = m_LoadPriority == Scene::LoadPriority::Low;
        const int slices = isLow ? kLowPriorityLoadSlices : kHighPriorityLoadSlices;
        // At low priority each frame adds an eighteenth of kReady, so ReadFields is asked for 1/18
        // of the fields, then 2/18, up to all. A load that is not in the background gets there in
        // one step.
        progress = scene.inBackground ? progress + kReady / slices : kReady;
        // Eighteen rounded additions may end slightly beside kReady, and the equality test below
        // needs it exactly.
        if (progress > kReady - 0.001f) progress = kReady;
        scene.builder->ReadFields(progress / kReady);
    }
    // The slot is emptied before the scene is entered, so a request made by a waking component is
    // kept as the next pending scene. A load that may not activate yet stays pending and is asked
    // again each frame.
    if (progress == kReady && scene.load->allowActivation) EnterScene(std::move(*std::exchange(m_PendingScene, {})));
}

void World::EnterScene(PendingScene scene) {
    DestroyRoots(false);
    // The shared render state is reset before Wake, so whatever the new scene's components set
    // there is not wiped.
    ShaderGlobals::Clear();
    Sky::SetCurrent(nullptr);
    Screen::SetWide(scene.builder->IsWide());
    m_SceneName = scene.name;
    ++m_ScenesEntered;
    scene.load->progress = 1;
    // Marked before Wake, so waking components already find the load done.
    scene.load->isDone = true;
    Wake(scene.builder->Roots());
    ReadAhead::SceneEntered();

    // Reading a scene takes several times the memory that it then needs, and freeing it takes a while.
    Heap::FreeOnThread(m_Freeing, std::move(scene.builder));
}
