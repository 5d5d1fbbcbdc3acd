#pragma once

#include "platform/scene/Component.h"

/// Scales the canvas on its object to the width of a very tall screen, and to the height of any other. It chooses once.
class UIScaleManager : public Component {
public:
    bool assigned = false;

private:
    void EveryFrame() override;
};

/// Gives the canvas on its object the height that screens drawn for the older widgets expect.
class WidgetKitResolutionManager : public Component {
public:
    static constexpr float kReferenceHeight = 1133;

private:
    void WhenCreated() override;
};
