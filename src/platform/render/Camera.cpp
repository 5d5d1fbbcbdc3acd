/*
 * Picks the main camera and converts between screen pixels and the world. The conversions share
 * `PixelSize`, which hides the difference between perspective and orthographic views.
 */
#include "platform/render/Camera.h"

#include "platform/render/Sky.h"
#include "platform/scene/Schema.h"
#include "platform/shell/Screen.h"

REGISTER_COMPONENT(Camera);

/// A mask is written as the list of its layers.
template <>
struct FieldTraits<LayerMask> {
    static void Read(LayerMask& mask, const FieldSource& source) {
        std::vector<int> layers;
        FieldTraits<std::vector<int>>::Read(layers, source);
        mask = 0;
        // Keeps the shift within the mask's 32 bits: layer 33 sets bit 1.
        for (int layer : layers) mask |= LayerMask{1} << (layer & 31);
    }
    static void Copy(LayerMask& to, LayerMask from, const CopyMap&) { to = from; }
};

namespace {

/// The units that one pixel covers at that distance in front of the camera.
float PixelSize(const Camera& camera, float distance) {
    // Half the height in view: at 60 degrees and distance 10 it is 5.77, so on a screen of 1080
    // pixels each covers about 0.0107 units.
    const float perspectiveSize = distance * std::tan(glm::radians(camera.fieldOfView) / 2);
    return 2 * (camera.orthographicSize > 0 ? camera.orthographicSize : perspectiveSize) / Screen::Height();
}

}  // namespace

Camera* Camera::Main() {
    return Live().empty() ? nullptr : *std::ranges::min_element(Live(), {}, &Camera::depth);
}

void Camera::Describe(Schema& schema) {
    FIELD(fieldOfView);
    FIELD(orthographicSize);
    FIELD(nearClip);
    FIELD(farClip);
    FIELD(depth);
    schema.Field("layers", cullingMask);
    FIELD(clear);
    FIELD(background);
    schema.Field("sky", m_Sky);
}

void Camera::WhenCreated() {
    if (m_Sky) Sky::SetCurrent(m_Sky);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Without perspective the rays are parallel and differ only in where they start, on the
    // camera's own plane.
    if (orthographicSize > 0) return {ScreenToWorldPoint({point, 0}), Object().Forward()};
    const Vec3 local((point - Screen::Size() / 2.f) * PixelSize(*this, 1), 1);
    return {Object().Position(), Object().Rotation() * glm::normalize(local)};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
    const Vec3 local((Vec2(point) - Screen::Size() / 2.f) * PixelSize(*this, point.z), point.z);
    return Object().Position() + Object().Rotation() * local;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 local = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    // In perspective this is 0 on the camera's plane, where the centre is returned instead of
    // dividing. Behind the camera it is negative and mirrors the offset, so callers need to look
    // at z.
    const float pixel = PixelSize(*this, local.z);
    return {Screen::Size() / 2.f + (pixel == 0 ? Vec2(0) : Vec2(local) / pixel), local.z};
}
