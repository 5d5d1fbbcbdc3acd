#pragma once

#include "platform/ui/Layout.h"

/// A layout element whose preferred width or height follows the shape of the picture on its object.
class LayoutElementCorrection : public ui::LayoutElement {
public:
    void Describe(Schema& schema) override;

    void GetAspectRatio();

    bool matchWidth = false;
    float aspectRatio = 0;

private:
    void WhenCreated() override { GetAspectRatio(); }
    void EveryFrame() override { GetAspectRatio(); }
};
