#pragma once

#include "run/props/HelmetController.h"

/// For a character that holds something which is put away for a run.
class HelmetControllerFootballer : public HelmetController {
public:
    void Describe(Schema& schema) override;
    void Setup(SceneObject* helmet, SceneObject* magnetHelmet) override;

    Ref<SceneObject> OptionalItemToDisable;
};
