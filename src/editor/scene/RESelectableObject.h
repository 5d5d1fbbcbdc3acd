#pragma once

#include "editor/scene/REBaseInstance.h"
#include "platform/scene/Component.h"

/// Selects an instance when the collider of its object is clicked.
class RESelectableObject : public Component {
public:
    Ref<REBaseInstance> REObject;

private:
    void WhenMousePressed() override;
};
