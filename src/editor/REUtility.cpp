/*
 * Helpers for the editor's windows and scene objects: labels with a dark backing, shortcuts that
 * yield to text input, and walks over an object's renderers and colliders. To make an object
 * clickable, mesh colliders go on first and mouse selectors after them, because selectors are put
 * only where a collider is.
 */
#include "editor/REUtility.h"

#include "core/logging/DWDebug.h"
#include "editor/RESettings.h"
#include "editor/scene/RESelectableObject.h"
#include "platform/gui/Gui.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int kMouseButtons = 3;

/// Lays the text out, draws it in black at each offset and then in its own colour on top.
void BackedLabel(std::string_view text, const gui::Style& style, std::initializer_list<Vec2> offsets) {
    {
        // Drawn invisibly just to have the layout assign a place, which the visible copies then
        // share. Without this each copy would take a place of its own.
        const gui::Scope unseen = gui::Tint(Colors::Clear);
        gui::Label(text, style);
    }
    const Rectangle place = gui::LastRectangle();
    {
        const gui::Scope black = gui::Tint(Colors::Black.WithAlpha(0.3f));
        for (const Vec2& offset : offsets) gui::Label(REUtility::Add(place, offset), text, style);
    }
    // Drawn last, so that it covers the dark copies.
    gui::Label(place, text, style);
}

}  // namespace

void REUtility::Label(std::string_view text, const gui::Style& style) {
    // One offset makes a drop shadow; the four diagonal ones in the overload below make an
    // outline.
    BackedLabel(text, style, {{1, 1}});
}

void REUtility::Label(std::string_view text) {
    BackedLabel(text, {}, {{1, 1}, {-1, -1}, {-1, 1}, {1, -1}});
}

void REUtility::EntryLabel(std::string_view text, bool isSelected) {
    isSelected ? Label(text, RESettings::LabelSelectedStyle()) : Label(text);
}

Rectangle REUtility::Add(Rectangle area, Vec2 offset) {
    return {area.x + offset.x, area.y + offset.y, area.width, area.height};
}

void REUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& action) {
    // Refers to the control drawn last, so this must be called right after the control it is meant
    // for.
    if (!gui::PointerIsOnLast() || !action) return;
    for (int button = 0; button < kMouseButtons; ++button) {
        // Runs once for each button that went down, so two buttons pressed in the same frame run
        // the action twice.
        if (Input::MousePressed(button)) action();
    }
}

bool REUtility::ShiftHeld() {
    return Input::KeyHeld(Key::LeftShift) || Input::KeyHeld(Key::RightShift);
}

bool REUtility::CommandControlHeld() {
    return std::ranges::any_of(std::array{Key::LeftControl, Key::RightControl, Key::LeftCommand, Key::RightCommand},
                               Input::KeyHeld);
}

bool REUtility::ShortcutHeld(Key key) {
    // While a text field has the keyboard, its keystrokes must not act as shortcuts.
    return Input::KeyHeld(key) && !gui::HasKeyboard();
}

bool REUtility::ShortcutPressed(Key key) {
    return Input::KeyPressed(key) && !gui::HasKeyboard();
}

void REUtility::ApplyMeshCollidersToGameObject(SceneObject* object) {
    if (!object) return DWDebug::Log("NullRef: ApplyMeshCollidersToGameObject");
    for (const Renderer* renderer : object->GetAllInChildren<Renderer>()) {
        // A renderer without a material counts as solid. Blended ones get no collider here, so
        // they do not become clickable through it.
        const bool isSolid = !renderer->material || renderer->material->blend == Material::Blend::Opaque;
        if (isSolid && !renderer->Object().Get<MeshCollider>()) {
            renderer->Object().Add<MeshCollider>().SetMesh(renderer->Geometry());
        }
    }
}

void REUtility::ApplyMouseSelectorsToGameObject(SceneObject* object, REBaseInstance& owner) {
    if (!object) return DWDebug::Log("NullRef: ApplyMouseSelectorsToGameObject");
    for (const Collider* collider : object->GetAllInChildren<Collider>()) {
        // An object with several colliders gets one selector, and an existing selector keeps its
        // owner.
        if (!collider->Object().Get<RESelectableObject>())
            collider->Object().Add<RESelectableObject>().REObject = &owner;
    }
}

int REUtility::CalculateObjectTriangleCount(const SceneObject& object) {
    int triangles = 0;
    for (const Renderer* renderer : object.GetAllInChildren<Renderer>()) {
        // Renderers without a mesh add nothing, and a mesh shared by two renderers counts twice,
        // since it is drawn twice.
        if (const MeshPtr mesh = renderer->Geometry()) triangles += mesh->TriangleCount();
    }
    return triangles;
}

// Grows the box by both corners of each collider's world box, so the result is in world space.
// Without colliders it stays a default Bounds.
Bounds REUtility::CalculateColliderBounds(const SceneObject& object) {
    Bounds bounds;
    for (const Collider* collider : object.GetAllInChildren<Collider>()) {
        bounds.Grow(collider->WorldBounds().min);
        bounds.Grow(collider->WorldBounds().max);
    }
    return bounds;
}
