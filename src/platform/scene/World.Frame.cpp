/*
 * Drives the components through a frame, in the order set by GoesFirst. A new component waits in
 * m_Unstarted until its first-frame callback is due, and is then entered in the list of each pass
 * it is not idle in. Update, RunGuiPass and RunRenderPass run those lists, and EndFrame then
 * resumes fibers, destroys what was doomed and moves a pending scene load on. Liveness is tested
 * again right before each callback, since an earlier one may have ended it.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <iterator>

#include "platform/base/Scratch.h"
#include "platform/scenefile/ReadAhead.h"

void World::Enlist(Component& component) {
    if (!component.m_Started) return m_Unstarted.push_back(&component);
    for (PassList& list : m_Passes) {
        // The listed bit stands for an entry in members or joining, so enlisting a component again
        // adds no second one.
        if ((component.m_IdlePasses | component.m_ListedPasses) & list.pass) continue;
        component.m_ListedPasses |= list.pass;
        list.joining.push_back(&component);
    }
}

void World::RunFirstFrames() {
    while (!m_Unstarted.empty()) {
        Scratch<Component*> scratch;
        std::vector<Component*>& batch = *scratch;
        // Callbacks may create components, and these land in the emptied m_Unstarted instead of
        // the batch being walked. The outer loop goes on until a round adds none.
        batch.swap(m_Unstarted);
        std::ranges::sort(batch, GoesFirst);
        for (Component* component : batch) {
            // A component that is not live is dropped with m_Started still false, so enlisting it
            // later queues it again. The flag is set before the callback, so a duplicate in the
            // batch is passed over.
            if (!component->m_Live || std::exchange(component->m_Started, true)) continue;
            Enlist(*component);
            Guarded(*component, [&] { component->BeforeFirstFrame(); });
        }
    }
}

void World::Run(PassList& list) {
    if (!list.joining.empty()) {
        std::ranges::sort(list.joining, GoesFirst);
        // Into a scratch list, since merging in place would take a buffer from the heap each time.
        Scratch<Component*> merged;
        merged->reserve(list.members.size() + list.joining.size());
        // The members are in order already, so only the newcomers need sorting before the merge.
        std::ranges::merge(list.members, list.joining, std::back_inserter(*merged), GoesFirst);
        list.members.swap(*merged);
        list.joining.clear();
    }
    // Components enlisted by these callbacks go to joining, which leaves this list intact; they
    // first run the next time the pass does.
    for (Component* component : list.members) {
        if (component->m_Live) Guarded(*component, [&] { (component->*list.callback)(); });
    }
    std::erase_if(list.members, [&](Component* component) {
        const bool leaves = !component->m_Live || (component->m_IdlePasses & list.pass);
        // The bit is cleared together with the entry; otherwise Enlist would take the component
        // for listed and never add it again.
        if (leaves) component->m_ListedPasses &= ~list.pass;
        return leaves;
    });
}

void World::PressMouseOn(SceneObject& object) {
    for (Component* component : object.GetAllInChildren<Component>()) {
        // The gathered list is a copy, so a handler may add components meanwhile. Those of
        // descendants are in it too and are skipped here.
        if (component->m_Object == &object && component->m_Live) {
            Guarded(*component, [&] { component->WhenMousePressed(); });
        }
    }
}

void World::Update() {
    RunFirstFrames();
    Run(m_Passes[0]);
    m_Fibers.ResumeAfterUpdates();
    // Components made by the first pass or by fibers get their first-frame callback before the
    // second pass of the same frame.
    RunFirstFrames();
    Run(m_Passes[1]);
}

void World::RunGuiPass() {
    Run(m_Passes[2]);
}

void World::RunRenderPass() {
    Run(m_Passes[3]);
}

void World::EndFrame() {
    ReadAhead::FrameEnded();
    m_Fibers.ResumeAtEndOfFrame();
    m_Fibers.Sweep();
    DestroyDoomed();
    if (m_PendingScene) AdvanceSceneLoad();
}

template <class Callback>
void World::Broadcast(Callback callback) {
    std::vector<Component*> components = Scene::FindComponents<Component>();
    std::ranges::sort(components, GoesFirst);
    for (Component* component : components) {
        if (component->m_Live) Guarded(*component, [&] { callback(*component); });
    }
}

void World::TellFocus(bool focused) {
    Broadcast([&](Component& component) { component.WhenFocused(focused); });
    // A second round, so every component has heard of the focus before any hears of the pause.
    Broadcast([&](Component& component) { component.WhenPaused(!focused); });
}

void World::TellQuit() {
    Broadcast([](Component& component) { component.WhenQuitting(); });
}
