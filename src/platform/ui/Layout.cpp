/*
 * Shares out a group's room among its items, and measures how much room a group wants. `Arrange`
 * adds one cell per item, in order and with margins included; `Measure` gives the length wanted
 * along one axis. Rows and columns share `LineLayout`, which works along `m_Axis` and treats the
 * other axis as across. An item's height may depend on its width, so widths are settled first and
 * passed down.
 */
#include "platform/ui/Layout.h"

#include <numeric>

#include "platform/base/Scratch.h"
#include "platform/scene/Schema.h"
#include "platform/ui/detail/Placement.h"

namespace ui {
namespace {

float Margins(const Parts& item, int axis) {
    return item.Placement().margin.Total()[axis];
}

/// The width that an item has in a cell of that width.
float WidthIn(const Parts& item, float cellWidth) {
    // A stated width wins; an item without one fills the cell up to its margins.
    const float room = cellWidth - Margins(item, 0);
    return StatedLength(item, 0, room).value_or(room);
}

/// Without its margins; nothing for an item that takes whatever it is given.
std::optional<float> WantedLength(const Parts& item, int axis, float cellWidth) {
    const float width = axis == 0 ? cellWidth : WidthIn(item, cellWidth);
    const std::optional<float> stated = StatedLength(item, axis, width);
    return stated ? stated : ContentLength(item, axis, width);
}

float Gaps(std::size_t count, float spacing) {
    // `count` is unsigned, so without the test 0 - 1 would wrap to a huge number.
    return count > 0 ? (count - 1) * spacing : 0;
}

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

}  // namespace

REGISTER_COMPONENT(LayoutElement);
REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void LayoutElement::Describe(Schema& schema) {
    FIELD(preferredWidth);
    FIELD(preferredHeight);
    FIELD(flexible);
    FIELD(ignoreLayout);
}

void LayoutElement::Introduce(Parts& parts) {
    parts.element = this;
}

void LayoutGroup::Describe(Schema& schema) {
    FIELD(padding);
    FIELD(align);
}

void LayoutGroup::Introduce(Parts& parts) {
    parts.group = this;
}

void LineLayout::Describe(Schema& schema) {
    LayoutGroup::Describe(schema);
    FIELD(spacing);
}

// `lengths` must come in empty, because it is summed and indexed as a whole.
void LineLayout::Lengths(std::span<const Parts> items, float length, float width, std::vector<float>& lengths) const {
    // Room left over is dealt out by `shares`; a lack of room is taken from labels and layouts, by `yielding`.
    Scratch<float> shares, yielding;
    for (const Parts& item : items) {
        const std::optional<float> wanted = WantedLength(item, m_Axis, width);
        const float flexible = item.element ? item.element->flexible : 0;
        lengths.push_back(wanted.value_or(0) + Margins(item, m_Axis));
        // A positive `flexible` sets the share; otherwise only an item that wants no particular
        // length takes one, of 1.
        shares->push_back(flexible > 0 ? flexible : wanted ? 0 : 1);
        yielding->push_back(StatedLength(item, m_Axis, width) ? 0 : wanted.value_or(0));
    }
    // With 300 of room, a gap of 10, a stated 100 and an item without wishes, 190 is spare and
    // goes to the latter.
    const float spare = length - Sum(lengths) - Gaps(items.size(), spacing);
    const std::vector<float>& weights = spare >= 0 ? *shares : *yielding;
    const float total = Sum(weights);
    // The infinite length that `Measure` passes deals out nothing and leaves the wanted lengths.
    if (total > 0 && std::isfinite(spare)) {
        // Lacking 60, items that yield by 100 and 200 lose 20 and 40. The limit of -1 stops them
        // at their margins, however much is missing.
        for (std::size_t i = 0; i < items.size(); ++i) lengths[i] += std::max(spare / total, -1.f) * weights[i];
    }
}

void LineLayout::Arrange(std::span<const Parts> items, Rectangle room, std::vector<Rectangle>& cells) const {
    const int across = 1 - m_Axis;
    Scratch<float> scratch;
    std::vector<float>& lengths = *scratch;
    Lengths(items, room.Size()[m_Axis], room.width, lengths);
    const float total = Sum(lengths) + Gaps(items.size(), spacing);
    const float start = room.Min()[m_Axis] + (room.Size()[m_Axis] - total) * align.point[m_Axis];

    float used = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const float width = m_Axis == 0 ? lengths[i] - Margins(items[i], 0) : room.width;
        const std::optional<float> breadth = StatedLength(items[i], across, width);
        Vec2 size;
        size[m_Axis] = lengths[i];
        size[across] = breadth ? *breadth + Margins(items[i], across) : room.Size()[across];
        Vec2 least = room.Min() + (room.Size() - size) * align.point;
        // Y grows upwards, so a column is filled from its top end: lengths of 50 and 30 with a gap
        // of 10 start at 40 and 0.
        least[m_Axis] = start + (m_Axis == 0 ? used : total - used - lengths[i]);
        cells.push_back({least.x, least.y, size.x, size.y});
        used += lengths[i] + spacing;
    }
}

float LineLayout::Measure(std::span<const Parts> items, int axis, float width) const {
    Scratch<float> scratch;
    std::vector<float>& widths = *scratch;
    if (axis == m_Axis) {
        Lengths(items, INFINITY, width, widths);
        return Sum(widths) + Gaps(items.size(), spacing);
    }
    // A row's height needs the width that each item ends up with, so the widths are dealt out
    // first; in a column each item has the full width.
    if (m_Axis == 0) {
        Lengths(items, width, width, widths);
    } else {
        widths.assign(items.size(), width);
    }
    float breadth = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        breadth = std::max(breadth, WantedLength(items[i], axis, widths[i]).value_or(0) + Margins(items[i], axis));
    }
    return breadth;
}

void Grid::Describe(Schema& schema) {
    LayoutGroup::Describe(schema);
    FIELD(cellSize);
    FIELD(spacing);
    FIELD(constraint);
    FIELD(constraintCount);
}

glm::ivec2 Grid::Shape(int count, float width) const {
    const auto linesOf = [count](int length) { return (count + length - 1) / length; };
    const int fixed = std::max(constraintCount, 1);
    int columns = fixed;
    if (constraint == GridConstraint::FixedRowCount) {
        columns = linesOf(fixed);
    } else if (constraint == GridConstraint::Flexible) {
        // Keeps an exact fit from losing a column to rounding: 320 wide, with cells of 100 and
        // gaps of 10, gives 3.
        constexpr float kRounding = 0.01f;
        const float fitting = (width + spacing.x + kRounding) / std::max(cellSize.x + spacing.x, 1.f);
        columns = static_cast<int>(std::min<float>(fitting, count));
    }
    // An empty grid still has one column, as `linesOf` divides by it.
    columns = std::max(columns, 1);
    return {columns, linesOf(columns)};
}

Vec2 Grid::Extent(glm::ivec2 shape) const {
    // Three cells of 100 with gaps of 10 take 320. No rows would give minus one gap, hence the
    // limit at 0.
    return glm::max(Vec2(shape) * (cellSize + spacing) - spacing, 0.f);
}

void Grid::Arrange(std::span<const Parts> items, Rectangle room, std::vector<Rectangle>& cells) const {
    const int count = static_cast<int>(items.size());
    const glm::ivec2 shape = Shape(count, room.width);
    const Vec2 least = room.Min() + (room.Size() - Extent(shape)) * align.point;
    for (int i = 0; i < count; ++i) {
        // Rows fill from the top: of 7 items in 3 columns, the one at index 4 lands in column 1,
        // and 3 - 1 - 1 puts it in the middle row.
        const Vec2 corner = least + Vec2(i % shape.x, shape.y - 1 - i / shape.x) * (cellSize + spacing);
        cells.push_back(Between(corner, corner + cellSize));
    }
}

float Grid::Measure(std::span<const Parts> items, int axis, float width) const {
    return Extent(Shape(static_cast<int>(items.size()), width))[axis];
}

}  // namespace ui
