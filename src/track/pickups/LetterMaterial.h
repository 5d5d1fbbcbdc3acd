#pragma once

#include <memory>

#include "platform/scene/Component.h"

struct Material;

/// On the letter pick-up: the material whose texture shows the letter. Left unset, it is that of the renderer on or
/// below this object.
class LetterMaterial : public Component {
public:
    void Describe(Schema& schema) override;

    std::shared_ptr<Material> letterMat;

private:
    void WhenCreated() override;
};
