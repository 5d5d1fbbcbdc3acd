#pragma once

#include "menus/MenuFwd.h"

struct WhatsNewFeature {
    void Describe(Schema& schema);

    std::string Title;
    TexturePtr Icon;
    std::string Description;
};

/// One entry of the list of new features.
class NewFeature : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<ui::Text> Title, Description;
    Ref<ui::Image> IconImage;
};

/// Closes the panel that lists a version's new features. The scene fills the list and decides whether it shows.
class MenuWhatsNew : public Component {
public:
    void Describe(Schema& schema) override;

    /// Closes whatever lies over the panel first.
    void OnBackBttnPressed();

    Ref<SceneObject> WhatsNewPanel, FeatureContentParent, FeatureItem;
    Ref<ui::Button> Back, Back2;
    std::vector<WhatsNewFeature> Features;
    std::vector<Ref<SceneObject>> SpawnedFeatures;

private:
    void BeforeFirstFrame() override;
};
