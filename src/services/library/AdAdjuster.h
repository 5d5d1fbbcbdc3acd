#pragma once

#include "platform/scene/Component.h"

/// Keeps a holder, whose parent's units are screen heights, a fixed number of pixels above the screen's bottom edge.
class AdAdjuster : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<SceneObject> holder;

private:
    void EveryFrame() override;
};
