#pragma once

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

/// The way to the sale popup: its button is there on sale days only, and the popup counts down to the sale's end.
class SaleButton : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<SceneObject> Button;
    Ref<ui::Text> TimeLeft;

private:
    void EveryFrame() override;
};
