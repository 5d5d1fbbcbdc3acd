/*
 * Moves a row of objects by shifting their shared parent along x, in answer to the first touch.
 * EveryFrame turns touches into a drag, then hands over to Glide and finally to Snap, and
 * afterwards reports a change of the nearest object. MoveToIndex sets the target for every snap,
 * whether called from outside or by EndAutoScroll. Page positions run opposite to object
 * positions, so the first object has the highest page x and the last the lowest.
 */
#include "menus/library/DWScrollPage.h"

#include <numbers>

#include "platform/base/Clock.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/scene/Schema.h"

REGISTER_COMPONENT(DWScrollPage);

namespace {

// For this many seconds after being enabled the page ignores touches and does not move by itself.
constexpr double kDeafSeconds = 0.2;
constexpr float kFastestSwipe = 0.65f;
constexpr float kRayLength = 100;

std::vector<RayHit> HitsAt(Vec2 screenPosition) {
    const Ray ray = Camera::Main()->ScreenPointToRay(screenPosition);
    return Physics::RaycastAll(ray.origin, ray.direction, kRayLength);
}

}  // namespace

void DWScrollPage::Describe(Schema& schema) {
    FIELD(selectableObjects);
    FIELD(draggableRegion);
    FIELD(EnableScroll);
    FIELD(swipeResistance);
    FIELD(objSpacing);
    FIELD(distanceToScroll);
    FIELD(timeToScroll);
    FIELD(animationTime);
    FIELD(speedBeforeSnap);
    FIELD(maxOverScroll);
    FIELD(touchDepth);
}

void DWScrollPage::WhenEnabled() {
    onEnableTime = Clock::PreciseGameTime();
}

void DWScrollPage::BeforeFirstFrame() {
    // MoveToIndex may call this early because it needs the objects in place. The flag keeps the
    // layout from being done twice.
    if (std::exchange(hasStarted, true)) return;
    for (std::size_t i = 0; i < selectableObjects.size(); ++i) {
        // With the default spacing objects stand at 0, 2.8 and 5.6, and the page rests at 0, -2.8
        // and -5.6.
        selectableObjects[i]->SetLocalPosition({objSpacing * i, 0, 0});
    }
}

void DWScrollPage::EveryFrame() {
    if (!EnableScroll || selectableObjects.empty() || Clock::PreciseGameTime() - onEnableTime < kDeafSeconds) return;
    if (!Input::Touches().empty()) {
        TouchUpdateAtPosition(Input::Touches().front().position);
    } else if (touchActive) {
        // No touch is left to read by now, so TouchUp relies on the position and speed stored in
        // the last touched frame.
        TouchUp();
    }
    if (autoScrollActive) Glide();
    // Glide may have just ended, in which case the snap starts in this same frame.
    if (!autoScrollActive && !touchActive && animateTimePlayed <= animationTime) Snap();

    const int nearest = FindClosestObjectIndex();
    // The stored index starts at 0, so listeners hear nothing about the first object until another
    // has been nearest.
    if (std::exchange(previousClosestObj, nearest) != nearest)
        NearestObjectChanged(*selectableObjects[nearest], nearest);
}

void DWScrollPage::MoveToIndex(int index, bool animated) {
    BeforeFirstFrame();
    // Also drops a finger that is still down: it neither drags nor selects until it is lifted and
    // put down again.
    autoScrollActive = touchAccepted = false;
    targetXPosition = RestingX(index);
    if (!animated) SetPageX(targetXPosition);
    animationOriginXPosition = PageX();
    // A time beyond animationTime keeps EveryFrame from calling Snap after an immediate move.
    animateTimePlayed = animated ? 0 : animationTime + 1;
}

void DWScrollPage::TouchUpdateAtPosition(Vec2 screenPosition) {
    const float x = Camera::Main()->ScreenToWorldPoint(Vec3(screenPosition, touchDepth)).x;
    if (!std::exchange(touchActive, true)) {
        touchAccepted = CheckTouchIsWithinBounds(screenPosition);
        touchHasScrolled = false;
        previousLayerXPos = PageX();
        touchOriginX = previousTouchX = x;
        touchTimeBegun = Clock::PreciseGameTime();
    }
    if (!touchAccepted) return;
    m_TouchOnScreen = screenPosition;
    // The distance moved since the last frame, capped both ways; the last value before release
    // becomes the glide speed.
    lastSwipeSpeed = std::clamp(x - std::exchange(previousTouchX, x), -kFastestSwipe, kFastestSwipe);

    const float travel = x - touchOriginX;
    // Once a drag, the touch stays one, even if the finger returns to where it began.
    touchHasScrolled |=
        std::abs(travel) >= distanceToScroll || Clock::PreciseGameTime() - touchTimeBegun >= timeToScroll;
    if (!touchHasScrolled) return;
    // Past either end the page follows at half the rate.
    const float wanted = previousLayerXPos + travel;
    // Averages the wanted position with its clamped one. Inside the range both are equal; with the
    // first object at 0, a wanted 1 gives 0.5.
    SetPageX((wanted + std::max(std::min(wanted, FirstX()), LastX())) / 2);
}

void DWScrollPage::TouchUp() {
    touchActive = false;
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
        return;
    }
    // A tap selects at most one object: the first hit that is in the list.
    for (const RayHit& hit : HitsAt(m_TouchOnScreen)) {
        const auto found = std::ranges::find(selectableObjects, hit.object.Get(), &Ref<SceneObject>::Get);
        if (found != selectableObjects.end()) return ObjectSelected(**found, found - selectableObjects.begin());
    }
}

bool DWScrollPage::CheckTouchIsWithinBounds(Vec2 screenPosition) const {
    return std::ranges::any_of(HitsAt(screenPosition),
                               [this](const RayHit& hit) { return hit.object == &draggableRegion->Object(); });
}

void DWScrollPage::Glide() {
    SetPageX(PageX() + lastSwipeSpeed);
    lastSwipeSpeed = MoveTowards(lastSwipeSpeed, 0, swipeResistance * Clock::DeltaTime());
    // Only the end that the page is moving towards counts. With three objects at default spacing,
    // a leftward glide ends below -7.6.
    const bool isPastEnd = lastSwipeSpeed < 0 ? PageX() < LastX() - maxOverScroll : PageX() > FirstX() + maxOverScroll;
    if (std::abs(lastSwipeSpeed) <= speedBeforeSnap || isPastEnd) EndAutoScroll();
}

void DWScrollPage::EndAutoScroll() {
    MoveToIndex(FindClosestObjectIndex(), true);
}

void DWScrollPage::Snap() {
    animateTimePlayed += Clock::DeltaTime();
    const double t = std::min(animateTimePlayed / animationTime, 1.0);
    // A quarter sine wave starts fast and eases out: half the time covers about 71% of the way.
    // Capping t at 1 makes the page land exactly on the target.
    SetPageX(Lerp(animationOriginXPosition, targetXPosition, std::sin(t * std::numbers::pi / 2)));
}

int DWScrollPage::FindClosestObjectIndex() const {
    const auto distance = [this](const SceneObject* object) { return std::abs(PageX() + object->LocalPosition().x); };
    return std::ranges::min_element(selectableObjects, {}, distance) - selectableObjects.begin();
}

void DWScrollPage::NearestObjectChanged(SceneObject& object, int index) {
    // Goes through a copy, so a listener may add or remove listeners while being called.
    for (const auto& listener : std::vector(nearestObjectChanged)) listener(object, index);
}

void DWScrollPage::ObjectSelected(SceneObject& object, int index) {
    for (const auto& listener : std::vector(objectSelected)) listener(object, index);
}

float DWScrollPage::PageX() const {
    return Object().LocalPosition().x;
}

void DWScrollPage::SetPageX(float x) {
    const Vec3 position = Object().LocalPosition();
    Object().SetLocalPosition({x, position.y, position.z});
}

float DWScrollPage::RestingX(int index) const {
    // An index outside the list throws, so callers must pass a valid one.
    return -selectableObjects.at(index)->LocalPosition().x;
}
