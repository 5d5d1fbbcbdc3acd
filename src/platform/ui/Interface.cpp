/*
 * Draws the widgets and answers what is visible or touchable, working from a flat list in drawing
 * order that `PlaceAll` builds anew for each question. Drawing walks the list forwards from the
 * last backdrop; touching walks it backwards, so what is painted last is hit first. Looking ahead
 * runs the same painting with a batch that draws nothing, just to start the renderings it will
 * need.
 */
#include "platform/ui/Interface.h"

#include <ranges>

#include "platform/base/Scratch.h"
#include "platform/scene/SceneObject.h"
#include "platform/shell/Screen.h"
#include "platform/text/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/detail/Atlas.h"
#include "platform/ui/detail/Batch.h"
#include "platform/ui/detail/Drawing.h"

namespace ui {
namespace {

bool IsBackdrop(const Placed& placed) {
    const auto* image = dynamic_cast<const Image*>(placed.parts.picture);
    if (!image || !image->opaque || image->color.a * placed.frame.tint.a < 1) return false;
    // Half a pixel of slack keeps rounding from disqualifying an image that fills the screen.
    return glm::all(glm::greaterThan(placed.frame.VisibleBounds().Size(), Screen::Size() - 0.5f));
}

bool Shows(const Frame& frame) {
    return frame.tint.a > 0 && HasArea(frame.VisibleBounds());
}

/// What is neither behind a backdrop nor out of sight.
auto InSight(const std::vector<Placed>& all) {
    const auto backdrop = std::find_if(all.rbegin(), all.rend(), IsBackdrop);
    // `base()` lies one past the element found, so stepping back includes the backdrop itself: of
    // five with the backdrop at index 3, items 3 and 4 remain. The result refers to `all`, which
    // must outlive it.
    const auto first = backdrop == all.rend() ? all.begin() : std::prev(backdrop.base());
    return std::span(first, all.end()) | std::views::filter([](const Placed& placed) { return Shows(placed.frame); });
}

// In the order in which they are painted: the text goes over the picture.
std::array<const Graphic*, 2> GraphicsOf(const Parts& parts) {
    return {parts.picture, parts.text};
}

/// Paints only the drawings among the pictures, and draws nothing.
template <class Range>
void PaintDrawings(Range&& placed) {
    Batch batch(false);
    for (const auto& [parts, frame] : placed) {
        const auto* image = dynamic_cast<const Image*>(parts.picture);
        if (image && image->color.a > 0 && image->sprite && Drawing::Of(*image->sprite)) image->Paint(batch, frame);
    }
}

SceneObject* Topmost(const std::vector<Placed>& all, Vec2 pixel) {
    for (const auto& [parts, frame] : std::views::reverse(all)) {
        for (const Graphic* graphic : GraphicsOf(parts)) {
            if (graphic && graphic->touchable && frame.touchable && graphic->Covers(frame, pixel))
                return &graphic->Object();
        }
    }
    return nullptr;
}

// The nearest button at or above the object, so a touch on a label counts for the button around
// it.
const Button* ButtonOver(const SceneObject* object) {
    for (; object; object = object->Parent()) {
        if (const Button* button = Parts(*object).button) return button;
    }
    return nullptr;
}

bool HasName(const Button& button, std::string_view path) {
    const std::vector<std::string> names = Strings::Split(path, '/');
    const SceneObject* object = &button.Object();
    if (object->Name() != names.back()) return false;
    for (const std::string& name : names | std::views::reverse | std::views::drop(1)) {
        // Climbs at least one step and passes over ancestors that the path does not name: Shop/Buy
        // also finds a Buy in a panel in Shop.
        do {
            object = object->Parent();
        } while (object && object->Name() != name);
        if (!object) return false;
    }
    return true;
}

bool HasLabel(const Button& button, std::string_view label) {
    return std::ranges::any_of(button.Object().GetAllInChildren<Text>(), [&](const Text* text) {
        // A label inside a nested button belongs to that one alone.
        return text->IsEnabled() && text->text == label && ButtonOver(&text->Object()) == &button;
    });
}

}  // namespace

void Draw() {
    static Batch s_Batch;
    Scratch<Placed> placed;
    const std::vector<Placed>& all = *placed;
    PlaceAll(Purpose::Drawing, *placed);
    auto shown = InSight(all);
    // From here on `HasRendered` speaks of this frame only.
    Drawing::ForgetHasRendered();
    bool hasLookedAhead = false;
    for (auto each = shown.begin(); each != shown.end(); ++each) {
        const auto& [parts, frame] = *each;
        for (const Graphic* graphic : GraphicsOf(parts)) {
            if (graphic && graphic->color.a > 0) graphic->Paint(s_Batch, frame);
        }
        if (parts.stage) {
            // What was batched so far must be out before the models are drawn, so that it lies
            // beneath them.
            s_Batch.Flush();
            Painter::Models(*parts.stage, frame.Bounds(), frame.clip);
        }
        // A screen that needs one new rendering mostly needs several: the rest are started together.
        if (!hasLookedAhead && Drawing::HasRendered()) {
            hasLookedAhead = true;
            // Starts after the current object, which has just been painted.
            Drawing::RenderAhead([&] { PaintDrawings(std::ranges::subrange(std::next(each), shown.end())); });
        }
    }
    s_Batch.Flush();
    // Renderings started ahead do not carry over to the next frame.
    Drawing::ForgetRenderedAhead();
}

void RenderAhead() {
    Scratch<Placed> placed;
    PlaceAll(Purpose::Drawing, *placed);
    Drawing::RenderAhead([&] { PaintDrawings(InSight(*placed)); });
}

void AwaitRenderedAhead() {
    Drawing::ForgetRenderedAhead();
}

void SceneEntered() {
    Atlas::ForgetOwnTextures();
}

bool HidesWorld() {
    Scratch<Placed> placed;
    PlaceAll(Purpose::Drawing, *placed);
    return std::ranges::any_of(*placed, IsBackdrop);
}

SceneObject* HitTest(Vec2 pixel) {
    return Topmost(PlaceAll(Purpose::Touching), pixel);
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    const std::vector<Placed> all = PlaceAll(Purpose::Touching);
    for (const auto& [parts, frame] : InSight(all)) {
        if (parts.text && parts.text->color.a > 0 && !parts.text->text.empty()) texts.push_back(parts.text->text);
    }
    return texts;
}

std::vector<ButtonSighting> VisibleButtons() {
    std::vector<ButtonSighting> buttons;
    const std::vector<Placed> all = PlaceAll(Purpose::Touching);
    for (const auto& [parts, frame] : InSight(all)) {
        if (!parts.button) continue;
        const Vec2 center = frame.VisibleBounds().Center();
        // Searched in the whole list, as touches are, and not just in what shows.
        SceneObject* hit = Topmost(all, center);
        const bool reached = ButtonOver(hit) == parts.button;
        // A null `coveredBy` does not mean reachable: it is also null when nothing there takes the
        // touch, or when the button is reached but not interactable.
        buttons.push_back({parts.button, center, reached ? nullptr : hit, reached && parts.button->interactable});
    }
    return buttons;
}

std::optional<ButtonSighting> FindButton(std::string_view nameOrLabel) {
    const std::vector<ButtonSighting> buttons = VisibleButtons();
    std::optional<ButtonSighting> unreachable;
    // All names are tried before any label, but a reachable label still beats an unreachable name.
    // Without a reachable match, the first one found is given.
    for (const auto matches : {HasName, HasLabel}) {
        for (const ButtonSighting& sighting : buttons) {
            if (!matches(*sighting.button, nameOrLabel)) continue;
            if (sighting.reachable) return sighting;
            if (!unreachable) unreachable = sighting;
        }
    }
    return unreachable;
}

}  // namespace ui
