#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

class SceneObject;

// All the canvases as one. Positions are screen pixels from the bottom left.

namespace ui {

class Button;

/// For the engine, before the frame's updates: hands the frame's touches to the widgets.
void HandleInput();
/// For the engine, after the world.
void Draw();
/// Starts rendering, on threads of their own, the drawings that the screens show now, which the next `Draw` takes.
void RenderAhead();
/// For the engine's end: waits for the renderings started ahead, and drops them.
void AwaitRenderedAhead();
/// An opaque image covers the screen, so the world need not be drawn.
bool HidesWorld();
/// For the engine, once a scene has been entered: lets go of the large pictures, each with a texture of its own, that
/// the scenes before drew. What the new scene shows of them is rendered again as it is first drawn.
void SceneEntered();

/// The object of the topmost enabled graphic that takes a touch there.
SceneObject* HitTest(Vec2 pixel);
inline bool IsOverInterface(Vec2 pixel) {
    return HitTest(pixel) != nullptr;
}

/// A button that is on the screen.
struct ButtonSighting {
    Button* button = nullptr;
    /// The middle of as much of it as shows.
    Vec2 center{0};
    /// What a touch there would hit instead; none if it reaches the button.
    SceneObject* coveredBy = nullptr;
    /// Not covered, and interactable.
    bool reachable = false;
};

/// In drawing order, without those behind an opaque backdrop.
std::vector<std::string> VisibleTexts();
std::vector<ButtonSighting> VisibleButtons();
/// By its object's name, or "Ancestor/Name", or else the text of a label on it. Of several, the first that is
/// reachable.
std::optional<ButtonSighting> FindButton(std::string_view nameOrLabel);

}  // namespace ui
