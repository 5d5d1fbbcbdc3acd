#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

/// What the engine and scripts need of the immediate-mode GUI. The toolkit starts with the first control of a pass and
/// is let go after a pass without any, so all of this is free in a scene that has no GUI. Points are screen pixels from
/// the bottom left, as for `Input`.
namespace gui {

void EndPass();
void Draw();
/// Lets go of the toolkit and its pictures.
void Close();
/// Whether a press there would go to the GUI rather than to the world.
bool Covers(Vec2 point);

/// A control that was in sight in the last pass.
struct Sighting {
    std::string label;
    /// The names of its containers and groups and its own, each after a slash.
    std::string path;
    Vec2 center;
    /// No window lies over it.
    bool reachable = true;
};

std::vector<std::string> VisibleTexts();
std::vector<Sighting> VisibleControls();
/// By its label or the end of its path ("Logs/X"). Of several, one that can be reached, in the front window.
std::optional<Sighting> FindControl(std::string_view name);

}  // namespace gui
