#pragma once

#include "menus/MenuFwd.h"

/// Writes the frames drawn a second into a label, twice a second.
class FrameRateDisplay : public Component {
public:
    void Describe(Schema& schema) override;

    Ref<ui::Text> label;

private:
    void EveryFrame() override;

    int m_Frames = 0;
    float m_Seconds = 0;
};
