#pragma once

#include "menus/IMenu.h"

/// A screen that points to the video offers for coins and gems, and to the game's social pages.
class MenuFreeCoinGem : public IMenu {
public:
    void Describe(Schema& schema) override;
    void Show() override;
    void OnBackButtonPressed() override;

    void CoinsOnClick();
    void GemsOnClick();
    void GemCoinsOnClick() {}
    void BackButtonOnClick();

    Ref<SceneObject> FacebookHolder;
    Ref<SceneObject> TwitterHolder;
    Ref<SceneObject> VideoAdHolder;
};
