/*
 * Holds small helpers for time, scene objects and text; those for objects reach the direct
 * children and go no deeper.
 */
#include "core/library/Generic.h"

#include "platform/base/Clock.h"
#include "platform/device/TimeSpan.h"
#include "platform/scene/Scene.h"
#include "platform/text/Strings.h"

std::string Generic::SecondsToTimeFormat(double seconds) {
    // The sign is dropped: -90 reads as "00h01m30s".
    const TimeSpan span = TimeSpan::FromSeconds(std::abs(seconds));
    return fmt::format("{:02}h{:02}m{:02}s", span.Hours(), span.Minutes(), span.Seconds());
}

void Generic::SetLayer(SceneObject& parent, int layer) {
    for (SceneObject* child : parent.Children()) child->SetLayer(layer);
}

void Generic::DestroyChildren(SceneObject* parent) {
    if (!parent) return EditorDebug::LogWarning("DWUtils:/ DestroyChildren [transform == null]");
    for (SceneObject* child : parent->Children()) Scene::Destroy(child);
}

std::string Generic::FixURL(std::string_view url) {
    // The literal is one backslash and a slash, so a\/b becomes a/b.
    return Strings::Replace(url, "\\/", "/");
}

float Generic::GetDT(UpdateMode mode) {
    constexpr float kPhysicsStepSeconds = 0.02f;
    if (mode == UpdateMode::Normal) return Clock::DeltaTime();
    // Physics mode gives the same fixed step whatever the frame took; the remaining mode,
    // UnscaledTime, takes the real time.
    return mode == UpdateMode::AnimatePhysics ? kPhysicsStepSeconds : Clock::RealDeltaTime();
}
