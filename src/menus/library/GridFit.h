#pragma once

#include "menus/MenuFwd.h"

namespace ui {
class Grid;
}

/// Sizes a grid's cells so that they fill a rectangle, whenever that or the number of cells changes.
class GridFit : public Component {
public:
    void Describe(Schema& schema) override;

    void UpdateVisuals();

    Ref<ui::Grid> grid;
    Ref<ui::Rect> rectTransform;
    // As of the last fit.
    int gridActiveChildren = 0;
    Vec2 size;
    Vec2 cellSize;

private:
    void EveryFrame() override { UpdateVisuals(); }
};
