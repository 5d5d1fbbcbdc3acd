#pragma once

#include <functional>
#include <string_view>

#include "platform/gui/Skin.h"
#include "platform/input/Key.h"

class REBaseInstance;
class SceneObject;

/// What the editor's windows, inspectors and instances all need.
class REUtility {
public:
    /// With a shadow: titles and selected entries.
    static void Label(std::string_view text, const gui::Style& style);
    /// With an outline: everything else.
    static void Label(std::string_view text);
    /// The name of a list's entry, in the one style or the other.
    static void EntryLabel(std::string_view text, bool isSelected);
    static Rectangle Add(Rectangle area, Vec2 offset);
    /// Runs the action once for each mouse button that went down on the last label or row.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& action);

    static bool ShiftHeld();
    static bool CommandControlHeld();
    // As `Input`'s, but false while a text field has the keyboard.
    static bool ShortcutHeld(Key key);
    static bool ShortcutPressed(Key key);

    // Each of these takes in the object and its active descendants.

    /// Shadows and glows get none: they are not what a click aims at.
    static void ApplyMeshCollidersToGameObject(SceneObject* object);
    /// A selector that is there already keeps its owner.
    static void ApplyMouseSelectorsToGameObject(SceneObject* object, REBaseInstance& owner);
    static int CalculateObjectTriangleCount(const SceneObject& object);
    /// In the world, and grown to hold its origin.
    static Bounds CalculateColliderBounds(const SceneObject& object);

    /// Numbers the inspectors' number fields.
    static inline int DrawCalls = 0;
};
