/*
 * Moves the content within limits that are measured from the current layout whenever they are
 * needed. A drag fixes the grip between finger and content, then sets the offset and a smoothed
 * velocity with each move. Once it ends, the frame update glides on with that velocity, pulls back
 * an overrun and comes to rest. `content` must be set before the position methods are called.
 */
#include "platform/ui/ScrollView.h"

#include "platform/base/Clock.h"
#include "platform/scene/Schema.h"
#include "platform/ui/detail/Placement.h"

namespace ui {
namespace {

// Rates of exponential decay, a second.
constexpr float kFriction = 2.6f;
constexpr float kOverrunFriction = 28;
constexpr float kSpringBack = 13;
/// How quickly the velocity follows the finger's.
constexpr float kVelocityFollowing = 25;

/// Canvas units a second.
constexpr float kStoppingSpeed = 8;
/// How far past an end the content can be pulled, in canvas units.
constexpr float kLongestStretch = 160;
constexpr float kSettledUnits = 0.25f;

// The share left after this frame. Friction at 60 frames a second keeps exp(-2.6 / 60), about
// 0.96. The frame time is capped so that a long stall does not use up a whole glide in one step.
float Decay(float rate) {
    return std::exp(-rate * std::min(Clock::RealDeltaTime(), Clock::kMaxFrameSeconds));
}

}  // namespace

REGISTER_COMPONENT(ScrollView);

void ScrollView::Describe(Schema& schema) {
    FIELD(content);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(movement);
    FIELD(inertia);
    schema.Field("onBeginDrag", onBeginDrag.bound);
    schema.Field("onEndDrag", onEndDrag.bound);
}

ScrollView::Range ScrollView::Limits() const {
    const Rectangle box = BoxInParent(*content);
    const Vec2 viewport = FrameOf(*content->Parent()).size;
    // A viewport of 100 over content from 0 to 300 allows offsets from -200 to 0. Content that
    // lies wholly inside the viewport gets 0 for both and cannot move.
    return {glm::min(viewport - box.Max(), 0.f), glm::max(-box.Min(), 0.f)};
}

Vec2 ScrollView::Offset() const {
    return content->LocalPosition();
}

void ScrollView::MoveTo(Vec2 offset) {
    const Vec3 now = content->LocalPosition();
    content->SetLocalPosition({horizontal ? offset.x : now.x, vertical ? offset.y : now.y, now.z});
}

Vec2 ScrollView::NormalizedPosition() const {
    const auto [least, most] = Limits();
    // The ends are swapped because content pushed right shows its left side: 0 belongs to the
    // greatest offset.
    return {InverseLerp(most.x, least.x, Offset().x), InverseLerp(most.y, least.y, Offset().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const auto [least, most] = Limits();
    velocity = Vec2(0);
    MoveTo(glm::mix(most, least, glm::clamp(position, 0.f, 1.f)));
}

void ScrollView::CenterOn(const SceneObject& item) {
    const Frame viewport = FrameOf(*content->Parent());
    const Vec2 shift = viewport.size / 2.f - viewport.ToLocal(FrameOf(item).Bounds().Center());
    if (!std::isfinite(shift.x + shift.y)) return;
    const auto [least, most] = Limits();
    velocity = Vec2(0);
    MoveTo(glm::clamp(Offset() + shift, least, most));
}

void ScrollView::Nudge(float distance) {
    if (!inertia || movement == Movement::Free) return;
    // A speed that decays at rate k covers speed / k in all, so 100 units need 260 a second. The
    // cut at kStoppingSpeed ends the glide about 3 units short.
    velocity += (vertical ? Vec2(0, distance) : Vec2(-distance, 0)) * kFriction;
}

bool ScrollView::TakesDrag(Vec2 travel) const {
    return content && (std::abs(travel.x) > std::abs(travel.y) ? horizontal : vertical);
}

void ScrollView::WhenDragBegins(const Pointer& finger) {
    m_Dragging = true;
    m_Grip = Offset() - FrameOf(*content->Parent()).ToLocal(finger.origin);
    onBeginDrag.Invoke();
}

void ScrollView::WhenDragged(const Pointer& finger) {
    const Vec2 before = Offset();
    Vec2 wanted = m_Grip + FrameOf(*content->Parent()).ToLocal(finger.position);
    // A NaN or infinity on either axis survives the sum, so one test keeps both out of the
    // content's position.
    if (!std::isfinite(wanted.x + wanted.y)) return;
    if (movement != Movement::Free) {
        const auto [least, most] = Limits();
        const Vec2 inside = glm::clamp(wanted, least, most);
        const Vec2 over = movement == Movement::Elastic ? wanted - inside : Vec2(0);
        // The overrun starts at half the finger's pace and nears kLongestStretch: a pull of 160
        // shows 53, one of 640 shows 107.
        wanted = inside + over * kLongestStretch / (glm::abs(over) + 2 * kLongestStretch);
    }
    MoveTo(wanted);
    if (inertia && Clock::RealDeltaTime() > 0) {
        // Taken from where the content really went, so a locked axis adds no speed.
        velocity = Lerp((Offset() - before) / Clock::RealDeltaTime(), velocity, Decay(kVelocityFollowing));
    }
}

void ScrollView::WhenDragEnds() {
    m_Dragging = false;
    onEndDrag.Invoke();
}

void ScrollView::EveryFrame() {
    if (m_Dragging || !content) return;
    const Vec2 before = Offset();
    if (velocity == Vec2(0) && before == m_RestOffset && content->HierarchyVersion() == m_RestVersion) return;

    // The exact distance covered while the speed decays over the frame, so the glide's length does
    // not hang on the frame rate.
    Vec2 offset = before + velocity * (1 - Decay(kFriction)) / kFriction;
    velocity *= Decay(kFriction);
    if (movement != Movement::Free) {
        const auto [least, most] = Limits();
        const Vec2 inside = glm::clamp(offset, least, most);
        for (const int axis : {0, 1}) {
            const float over = offset[axis] - inside[axis];
            if (over == 0) continue;
            const bool springs = movement == Movement::Elastic && std::abs(over) > kSettledUnits;
            offset[axis] = inside[axis] + (springs ? over * Decay(kSpringBack) : 0);
            velocity[axis] *= springs ? Decay(kOverrunFriction) : 0;
        }
    }
    if (glm::length(velocity) < kStoppingSpeed) velocity = Vec2(0);
    MoveTo(offset);
    // Only a frame that moved nothing counts as rest. Infinity equals no offset, so after a move
    // the next frame runs in full.
    m_RestOffset = Offset() == before ? before : Vec2(INFINITY);
    m_RestVersion = content->HierarchyVersion();
}

}  // namespace ui
