#pragma once

#include "menus/MenuFwd.h"
#include "platform/scene/Component.h"

/// The panel that advertises a sale; what it says is scene data.
class MenuSalePopup : public Component {
public:
    void Describe(Schema& schema) override;
    void ClosePopup();

    Ref<SceneObject> Panel;
    Ref<ui::Button> CloseBttn;

private:
    void BeforeFirstFrame() override;
};
