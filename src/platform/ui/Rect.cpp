/*
 * Reads anchors and insets from text and answers where a rectangle lies. No laid out result is
 * stored in the class: size, box and screen bounds are asked of the placement functions on each
 * call.
 */
#include "platform/ui/Rect.h"

#include "platform/scene/Schema.h"
#include "platform/text/Strings.h"
#include "platform/ui/detail/Placement.h"

namespace ui {

REGISTER_COMPONENT(Rect);

Rectangle Insets::Inside(Rectangle outer) const {
    return Between(outer.Min() + Vec2(left, bottom), outer.Max() - Vec2(right, top));
}

void ParseValue(std::string_view text, Anchor& value) {
    // Rows run from the bottom up, so half of each index is the point: "top-left" is x 0, y 2 and
    // gives (0, 1). Other text is read as numbers.
    static constexpr std::string_view kNames[3][3] = {
        {"bottom-left", "bottom", "bottom-right"}, {"left", "center", "right"}, {"top-left", "top", "top-right"}};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (!Strings::EqualsIgnoreCase(text, kNames[y][x])) continue;
            value.point = Vec2(x, y) / 2.f;
            return;
        }
    }
    ::ParseValue(text, value.point);
}

void ParseValue(std::string_view text, std::optional<Anchor>& value) {
    // Empty text means no anchor at all, which differs from the centre that a default Anchor
    // holds.
    value.reset();
    if (!text.empty()) ParseValue(text, value.emplace());
}

void ParseValue(std::string_view text, Insets& value) {
    std::vector<float> sides;
    for (const std::string& word : Strings::Split(text, ' ')) {
        if (!word.empty()) ::ParseValue(word, sides.emplace_back());
    }
    const std::size_t count = sides.size();
    if (count != 1 && count != 2 && count != 4) ThrowBadValue(text, "one, two or four numbers");
    // The remainder repeats a short list: "10 20" becomes 10, 20, 10, 20.
    value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
}

Rect& Rect::Of(SceneObject& object) {
    Rect* own = object.Get<Rect>();
    return own ? *own : object.Add<Rect>();
}

void Rect::Describe(Schema& schema) {
    FIELD(size);
    FIELD(anchor);
    FIELD(pos);
    FIELD(margin);
    FIELD(span);
    FIELD(pivot);
    FIELD(fit);
    FIELD(opacity);
    FIELD(touchable);
}

void Rect::Introduce(Parts& parts) {
    parts.rect = this;
}

Vec2 Rect::AnchoredPosition() const {
    return pos + Vec2(Object().LocalPosition());
}

void Rect::SetAnchoredPosition(Vec2 position) {
    // `pos` stays as it is: with a `pos` of 10, asking for 30 stores a local position of 20.
    Object().SetLocalPosition({position - pos, Object().LocalPosition().z});
}

Vec2 Rect::ActualSize() const {
    return FrameOf(Object()).size;
}

Rectangle Rect::BoxInParent() const {
    return ui::BoxInParent(Object());
}

Rectangle Rect::ScreenBounds() const {
    return FrameOf(Object()).Bounds();
}

}  // namespace ui
