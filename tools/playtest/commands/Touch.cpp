// The player's hands and eyes.

#include "Command.h"
#include "Player.h"
#include "platform/gui/Host.h"
#include "platform/input/InputFeed.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Interface.h"

namespace {

/// Scripts count the window's pixels from its top left.
Vec2 Point(const Arguments& args, std::size_t first) {
    // The y axis is flipped, because the game counts up from the bottom: in a screen 600 high, a
    // script's y of 100 becomes 500. Subtracting the left edge shifts x into the same coordinates.
    return {args.Float(first) - Screen::Left(), Screen::Height() - args.Float(first + 1)};
}

const Command kTap("tap NAME|X [Y]", [](Player& player, const Arguments& args) {
    // A single argument is a button's name; otherwise the first two are read as a point.
    args.Count() == 1 ? player.TapButton(args.Text(0)) : player.Tap(Point(args, 0));
});

const Command kDrag("drag X1 Y1 X2 Y2 SECONDS", [](Player& player, const Arguments& args) {
    // Each point takes two arguments, so the second starts at index 2 and the duration is at index
    // 4.
    player.Drag(Point(args, 0), Point(args, 2), args.Seconds(4));
});

const Command kSwipe("swipe up|down|left|right", [](Player& player, const Arguments& args) {
    // The order must match the words given to Choice below: "left" is index 2 and picks {-1, 0}.
    // Up is positive y, as in Point.
    const std::array<Vec2, 4> directions{{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};
    InputFeed::Swipe(directions[args.Choice(0, {"up", "down", "left", "right"})]);
    player.Frame();
    player.Frame();
});

const Command kKey("key NAME [SECONDS]", [](Player& player, const Arguments& args) {
    const std::optional<Key> key = Window::KeyNamed(args.Text(0));
    // An unknown name stops here, before any key is pressed.
    if (!key) throw ScriptError("the game knows no such key");
    player.PressKey(*key, args.Count() > 1 ? args.Seconds(1) : 0);
});

const Command kType("type TEXT", [](Player& player, const Arguments& args) {
    InputFeed::Text(args.Text(0));
    player.Frame();
});

const Command kFocus("focus on|off", [](Player& player, const Arguments& args) { player.SetFocus(args.Switch(0)); });

const DumpMember kTexts("texts", [] {
    JsonNode texts = JsonArray(ui::VisibleTexts());
    for (const std::string& text : gui::VisibleTexts()) texts.Add(text);
    return texts;
});

const DumpMember kButtons("buttons", [] {
    std::vector<ui::ButtonSighting> buttons = ui::VisibleButtons();
    // Buttons that are visible but not reachable are dropped, as in the loop over the controls
    // below.
    std::erase_if(buttons, [](const ui::ButtonSighting& sighting) { return !sighting.reachable; });
    JsonNode names = JsonArray(buttons, [](const auto& sighting) { return sighting.button->Object().Name(); });
    for (const gui::Sighting& control : gui::VisibleControls()) {
        // Keeps what follows the last slash: "Menu/Back" gives "Back". Without a slash, rfind
        // returns npos, adding 1 wraps it to 0, and the whole path stays.
        if (control.reachable) names.Add(control.path.substr(control.path.rfind('/') + 1));
    }
    return names;
});

}  // namespace
