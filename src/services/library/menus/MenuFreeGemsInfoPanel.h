#pragma once

#include "menus/IMenu.h"

class ButtonEventHandler;

/// A popup with a gift of five gems, which is given once.
class MenuFreeGemsInfoPanel : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;

    /// Closes the popup, with the gift if it is still to give.
    void ButtonGetFreeGemsOnClick();

    Ref<SceneObject> ScaleParent;
    Ref<ButtonEventHandler> ButtonGetFreeGems;

private:
    void BeforeFirstFrame() override;
};
