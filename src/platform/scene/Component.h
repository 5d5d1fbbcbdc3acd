#pragma once

#include <cstdint>
#include <memory>

#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

class SceneObject;
class Schema;

/// A piece of behaviour or data on a scene object. See Schema.h for how a class becomes usable in scene files.
///
/// An exception that leaves a callback or a routine is logged as an error, and the frame goes on.
class Component : public Referable {
public:
    using Factory = std::unique_ptr<Component> (*)();

    /// Declares the fields that scene files set and that copies take over, and the operations they can bind.
    virtual void Describe(Schema&) {}

    /// The object that carries this component; not yet known in the constructor.
    SceneObject& Object() const { return *m_Object; }

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsActiveAndEnabled() const { return m_Live; }

    /// Runs the routine to its first wait. It ends when the object is deactivated or destroyed, and does not start on
    /// an inactive one.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

protected:
    /// Once, as soon as the object first becomes active in the scene, even if the component is disabled.
    virtual void WhenCreated() {}
    virtual void WhenEnabled() {}
    /// Once, before the first `EveryFrame`. Every object of a scene is created before any of these.
    virtual void BeforeFirstFrame() {}
    virtual void WhenDisabled() {}
    /// Only for a component that was created.
    virtual void WhenDestroyed() {}
    // The preferences are flushed after each of these three.
    virtual void WhenPaused(bool /*paused*/) {}
    virtual void WhenFocused(bool /*focused*/) {}
    virtual void WhenQuitting() {}
    /// The left mouse button went down over a collider of this object.
    virtual void WhenMousePressed() {}

    static constexpr int kPlatformOrder = -1000;
    /// For constructors: the default of the scene file's `order`. Lower goes first.
    void SetOrder(int order) { m_Order = order; }

private:
    friend class SceneBuilder;
    friend class SceneObject;
    friend class World;

    enum Pass : std::uint8_t { kUpdatePass = 1, kLatePass = 2, kGuiPass = 4, kRenderPass = 8 };

    // A component that does not override one of these four is called once and then left out of that pass.
    virtual void EveryFrame() { m_IdlePasses |= kUpdatePass; }
    virtual void AfterEveryFrame() { m_IdlePasses |= kLatePass; }
    /// The immediate-mode GUI's pass.
    virtual void DrawGui() { m_IdlePasses |= kGuiPass; }
    /// After the main camera has drawn; the place for `Lines::Add`.
    virtual void AfterRender() { m_IdlePasses |= kRenderPass; }

    SceneObject* m_Object = nullptr;
    Factory m_Factory = nullptr;
    std::uint64_t m_Serial = 0;
    int m_Order = 0;
    std::uint8_t m_IdlePasses = 0;
    std::uint8_t m_ListedPasses = 0;
    bool m_Enabled = true;
    bool m_Live = false;
    bool m_Created = false;
    bool m_Started = false;
    bool m_HasRoutines = false;
    bool m_Doomed = false;
};

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}
