#pragma once

#include "platform/scene/Component.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

/// The loading screen of a web build, which goes on to the scene "Demo". No shipped scene has one.
class LoadWebGame : public Component {
public:
    void Describe(Schema& schema) override;
    Routine FillLoadingBar(float duration);
    void OnSponsorClick() {}

    Ref<SceneObject> backgroundTexture;
    Ref<SceneObject> LoaderParent;
    Ref<SceneObject> loadingLabel;
    Ref<SceneObject> loadingRotationSpriteOne;
    Ref<SceneObject> loadingRotationSpriteTwo;
    Ref<ui::Image> loadingBar;
    Ref<ui::Button> SponsorButton;

private:
    void BeforeFirstFrame() override;
    void EveryFrame() override;
    Routine Load();
    void ShowActivity(bool shown);
    void CoverScreen();
};
