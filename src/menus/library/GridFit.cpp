/*
 * Sizes the cells of a grid to fit the room in rectTransform, from the number of active children
 * and the fixed count of columns or rows.
 */
#include "menus/library/GridFit.h"

#include "platform/scene/Schema.h"
#include "platform/ui/Layout.h"

REGISTER_COMPONENT(GridFit);

void GridFit::Describe(Schema& schema) {
    FIELD(grid);
    FIELD(rectTransform);
}

void GridFit::UpdateVisuals() {
    const Vec2 room = rectTransform->ActualSize();
    const int cells = static_cast<int>(std::ranges::count_if(grid->Object().Children(), &SceneObject::IsActive));
    // A change of spacing or constraint alone does not trigger a new calculation.
    if (room == size && cells == gridActiveChildren) return;
    size = room;
    gridActiveChildren = cells;
    if (grid->constraint == ui::GridConstraint::Flexible) return;

    const float lines = std::max(grid->constraintCount, 1);
    const Vec2 gap = grid->spacing;
    if (grid->constraint == ui::GridConstraint::FixedColumnCount) {
        // The grid's own rectangle counts as a cell.
        const float rows = std::ceil((cells + 1) / lines);
        const float width = (size.x - gap.x) / lines;
        // Height is capped at the width. Five active children in three columns give (5 + 1) / 3 =
        // 2 rows.
        cellSize = {width, std::min((size.y - gap.y * (rows - 1)) / rows, width)};
    } else {
        // At least one column, so an empty grid does not divide by zero.
        const float columns = std::max(std::ceil(cells / lines), 1.f);
        cellSize = Vec2(std::min((size.x - (columns - 1) * gap.x) / columns, (size.y - gap.y) / lines));
    }
    grid->cellSize = cellSize;
}
