// Small components to do with the camera. Only scene files name them.

#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

namespace {

/// Keeps a flat mesh turned to the main camera.
class BillboardPlane : public Component {
public:
    void Describe(Schema& schema) override { FIELD(rotated); }

private:
    void EveryFrame() override {
        if (!Camera::Main()) return;
        Object().LookAt(Camera::Main()->Object().Position());
        Object().Rotate(rotated ? Vec3(90, 0, 0) : Vec3(0, 0, 90));
    }

    /// The mesh lies flat, facing up.
    bool rotated = true;
};

/// Makes its object's camera sort transparent things by their depth along the view axis.
class CameraOrthoTransparencySort : public Component {
    void BeforeFirstFrame() override {
        if (auto* camera = Object().Get<Camera>()) camera->sortsByDepth = true;
    }
};

/// Marks an object that travels with the camera.
class CameraAttachment : public Component {};

}  // namespace

REGISTER_COMPONENT(BillboardPlane);
REGISTER_COMPONENT(CameraOrthoTransparencySort);
REGISTER_COMPONENT(CameraAttachment);
