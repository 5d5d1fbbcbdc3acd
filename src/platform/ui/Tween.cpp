#include "platform/ui/Tween.h"

#include <array>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace ui {
namespace {

/// The running tweens of one object.
class Tweens : public Component {
public:
    struct Tween {
        /// Takes the share of the way gone; none when there is no tween. Shared, so that a frame's step copies no
        /// function.
        std::shared_ptr<const std::function<void(float)>> apply;
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
    };

    Tween& Slot(TweenKind kind) { return m_Tweens[static_cast<std::size_t>(kind)]; }

private:
    void EveryFrame() override { Advance(Clock::DeltaTime()); }
    void WhenDisabled() override { Advance(INFINITY); }

    void Advance(float seconds) {
        for (Tween& tween : m_Tweens) {
            if (!tween.apply) continue;
            tween.elapsed += seconds;
            const Tween step = tween;  // `apply` may start the next tween in this slot.
            if (step.elapsed >= step.seconds) tween = {};
            (*step.apply)(Eased(step.ease, step.elapsed / step.seconds));
        }
    }

    std::array<Tween, static_cast<std::size_t>(TweenKind::Value) + 1> m_Tweens;
};

void Start(SceneObject& object, TweenKind kind, float seconds, Ease ease, std::function<void(float)> apply) {
    StopTween(object, kind);
    if (!(seconds > 0)) return apply(1);
    Tweens* tweens = object.Get<Tweens>();
    (tweens ? *tweens : object.Add<Tweens>()).Slot(kind) = {
        std::make_shared<const std::function<void(float)>>(std::move(apply)), seconds, ease};
}

float Bounce(float t) {
    // A fall and three ever lower hops, all under the same gravity: where each peaks and how long its half lasts.
    constexpr float kFall = 1 / 2.75f;
    for (const auto& [peak, half] : {std::pair{0.f, 1.f}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}}) {
        const float fromPeak = t / kFall - peak;
        if (fromPeak <= half) return 1 - half * half + fromPeak * fromPeak;
    }
    return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

void TweenPosition(SceneObject& object, float seconds, Vec3 target, Ease ease) {
    Start(object, TweenKind::Position, seconds, ease, [&object, from = object.LocalPosition(), target](float t) {
        object.SetLocalPosition(glm::mix(from, target, t));
    });
}

void TweenRotation(SceneObject& object, float seconds, Quat target, Ease ease) {
    Start(object, TweenKind::Rotation, seconds, ease, [&object, from = object.LocalRotation(), target](float t) {
        object.SetLocalRotation(Slerp(from, target, t));
    });
}

void TweenScale(SceneObject& object, float seconds, Vec3 target, Ease ease) {
    Start(object, TweenKind::Scale, seconds, ease,
          [&object, from = object.LocalScale(), target](float t) { object.SetLocalScale(glm::mix(from, target, t)); });
}

void TweenOpacity(SceneObject& object, float seconds, float target, Ease ease) {
    const Ref<Rect> rect = &Rect::Of(object);
    Start(object, TweenKind::Opacity, seconds, ease, [rect, from = rect->opacity, target](float t) {
        if (rect) rect->opacity = Lerp(from, target, t);
    });
}

void TweenColor(SceneObject& object, float seconds, Color target, Ease ease) {
    const Ref<Graphic> graphic = object.Get<Graphic>();
    if (!graphic) return;
    Start(object, TweenKind::Color, seconds, ease, [graphic, from = graphic->color, target](float t) {
        if (graphic) graphic->color = Lerp(from, target, t);
    });
}

void TweenValue(SceneObject& owner, float seconds, float from, float to, std::function<void(float)> apply, Ease ease) {
    Start(owner, TweenKind::Value, seconds, ease, [from, to, apply](float t) { apply(glm::mix(from, to, t)); });
}

bool IsTweening(const SceneObject& object, TweenKind kind) {
    Tweens* tweens = object.Get<Tweens>();
    return tweens && tweens->Slot(kind).apply != nullptr;
}

void StopTween(SceneObject& object, TweenKind kind) {
    if (Tweens* tweens = object.Get<Tweens>()) tweens->Slot(kind) = {};
}

}  // namespace ui
