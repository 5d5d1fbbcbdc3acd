#pragma once

#include <span>
#include <vector>

#include "platform/ui/Rect.h"

namespace ui {

/// Overrides what a layout would make of its object.
class LayoutElement : public Widget {
public:
    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;

    /// Canvas units; negative leaves it to the object.
    float preferredWidth = -1;
    float preferredHeight = -1;
    /// Its share of the room left along a row or column.
    float flexible = 0;
    /// Placed by its own anchor instead.
    bool ignoreLayout = false;
};

/// Places its object's active children.
class LayoutGroup : public Widget {
public:
    void Describe(Schema& schema) override;
    void Introduce(Parts& parts) override;

    /// Adds a cell of `room` for each item.
    virtual void Arrange(std::span<const Parts> items, Rectangle room, std::vector<Rectangle>& cells) const = 0;
    /// The room that the items want on an axis (0 is x). A height may depend on the `width` given.
    virtual float Measure(std::span<const Parts> items, int axis, float width) const = 0;

    Insets padding;
    /// Where the items gather when they leave room.
    Anchor align;
};

/// Items one after another. One without a size along the line takes that of its text or layout, or else shares the
/// room left; one without a size across it stretches.
class LineLayout : public LayoutGroup {
public:
    void Describe(Schema& schema) override;
    void Arrange(std::span<const Parts> items, Rectangle room, std::vector<Rectangle>& cells) const override;
    float Measure(std::span<const Parts> items, int axis, float width) const override;

    float spacing = 0;

protected:
    explicit LineLayout(int axis) : m_Axis(axis) {}

private:
    /// The items' lengths along a line of that length, with their margins, into `lengths`.
    void Lengths(std::span<const Parts> items, float length, float width, std::vector<float>& lengths) const;

    int m_Axis;
};

/// From left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(0) {}
};

/// From the top down.
class Column : public LineLayout {
public:
    Column() : LineLayout(1) {}
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Equal cells in reading order.
class Grid : public LayoutGroup {
public:
    void Describe(Schema& schema) override;
    void Arrange(std::span<const Parts> items, Rectangle room, std::vector<Rectangle>& cells) const override;
    float Measure(std::span<const Parts> items, int axis, float width) const override;

    Vec2 cellSize{100};
    Vec2 spacing{0};
    /// A flexible grid has as many columns as fit.
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

private:
    /// Columns and rows.
    glm::ivec2 Shape(int count, float width) const;
    Vec2 Extent(glm::ivec2 shape) const;
};

}  // namespace ui
