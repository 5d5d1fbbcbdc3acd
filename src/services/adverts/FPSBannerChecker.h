#pragma once

#include "platform/scene/Component.h"

/// Measures the frame rate once, and switches banners off for good on a device that cannot afford them.
class FPSBannerChecker : public Component {
public:
    void Describe(Schema& schema) override;

    float totalCheckTime = 5;  ///< Seconds.
    float lastFrameRate = 0;   ///< Frames per second; 0 until measured.

private:
    void BeforeFirstFrame() override;
    Routine Measure();
};
