/*
 * A tween's start and target are packed into a Motion and kept in a Tweens component on the
 * object, with one slot for each kind. Each frame the component adds the clock's step to its
 * running slots, eases the share of time gone and has Apply write the blend. A step can call
 * outside code that starts or stops tweens, so a slot's change count decides whether its motion
 * goes back afterwards.
 */
#include "platform/ui/Tween.h"

#include <array>
#include <cstdint>
#include <variant>

#include "platform/base/Clock.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"

namespace ui {
namespace {

// What a tween moves, from its value at the start to its target. Each is held in place in the tween, and stepping a
// value tween calls its function without copying it.
struct Placement {  // position or scale
    Vec3 from, to;
};
struct Turn {
    Quat from, to;
};
struct Fade {
    Ref<Rect> rect;
    float from, to;
};
struct Tint {
    Ref<Graphic> graphic;
    Color from, to;
};
struct Value {
    float from, to;
    std::function<void(float)> apply;
};
using Motion = std::variant<std::monostate, Placement, Turn, Fade, Tint, Value>;

void Apply(SceneObject& object, TweenKind kind, Motion& motion, float t) {
    if (auto* placement = std::get_if<Placement>(&motion)) {
        const Vec3 now = glm::mix(placement->from, placement->to, t);
        kind == TweenKind::Scale ? object.SetLocalScale(now) : object.SetLocalPosition(now);
    } else if (auto* turn = std::get_if<Turn>(&motion)) {
        object.SetLocalRotation(Slerp(turn->from, turn->to, t));
    } else if (auto* fade = std::get_if<Fade>(&motion)) {
        // A fade whose Rect is gone runs on to its end but writes nothing.
        if (fade->rect) fade->rect->opacity = Lerp(fade->from, fade->to, t);
    } else if (auto* tint = std::get_if<Tint>(&motion)) {
        if (tint->graphic) tint->graphic->color = Lerp(tint->from, tint->to, t);
    } else if (auto* value = std::get_if<Value>(&motion)) {
        // The blend is not clamped: with OutBack, t passes 1 and the function gets values beyond
        // the target.
        value->apply(glm::mix(value->from, value->to, t));
    }
}

/// The running tweens of one object.
class Tweens : public Component {
public:
    struct Tween {
        bool running = false;
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
        Motion motion;
        /// Counts the starts and stops in this slot, which applying a step may make.
        std::uint64_t changes = 0;
    };

    Tween& Slot(TweenKind kind) { return m_Tweens[static_cast<std::size_t>(kind)]; }

    void Begin(TweenKind kind, float seconds, Ease ease, Motion motion) {
        Tween& tween = Slot(kind);
        tween.running = true;
        tween.seconds = seconds;
        tween.ease = ease;
        tween.elapsed = 0;
        tween.motion = std::move(motion);
        ++tween.changes;
    }

    static void End(Tween& tween) {
        tween.running = false;
        // Also frees the function of a value tween, with all that it captured.
        tween.motion = std::monostate{};
        ++tween.changes;
    }

private:
    void EveryFrame() override { Advance(Clock::DeltaTime()); }
    // An infinite step makes the share of time infinite, which Eased clamps to 1, so running
    // tweens land on their targets.
    void WhenDisabled() override { Advance(INFINITY); }

    void Advance(float seconds) {
        for (std::size_t slot = 0; slot < m_Tweens.size(); ++slot) {
            Tween& tween = m_Tweens[slot];
            if (!tween.running) continue;
            tween.elapsed += seconds;
            // Start lets only positive durations in, so this never divides by zero. From the full
            // duration on, the share is exactly 1 and the last step hits the target.
            const float t = Eased(tween.ease, tween.elapsed / tween.seconds);
            const bool finished = tween.elapsed >= tween.seconds;
            // Taken out while it is applied, which may start or stop a tween in this slot.
            Motion motion = std::move(tween.motion);
            const std::uint64_t changes = tween.changes;
            // Ended before the last step is applied, so that a function called by it finds the
            // slot free and can start a follow-up tween there, which then stays.
            if (finished) End(tween);
            Apply(Object(), static_cast<TweenKind>(slot), motion, t);
            // A changed count means that the step started or stopped a tween in this slot. Putting
            // the old motion back would then overwrite the new one or keep a stopped one's
            // function alive.
            if (!finished && tween.changes == changes) tween.motion = std::move(motion);
        }
    }

    // Indexed by TweenKind, so Value must stay the last of the kinds.
    std::array<Tween, static_cast<std::size_t>(TweenKind::Value) + 1> m_Tweens;
};

void Start(SceneObject& object, TweenKind kind, float seconds, Ease ease, Motion motion) {
    // Comes first even when the target is applied at once, or the older tween would overwrite it
    // on its next step.
    StopTween(object, kind);
    // Put this way round so that a NaN duration also jumps to the target.
    if (!(seconds > 0)) return Apply(object, kind, motion, 1);
    Tweens* tweens = object.Get<Tweens>();
    (tweens ? *tweens : object.Add<Tweens>()).Begin(kind, seconds, ease, std::move(motion));
}

float Bounce(float t) {
    // A fall and three ever lower hops, all under the same gravity: where each peaks and how long its half lasts.
    constexpr float kFall = 1 / 2.75f;
    // Time is counted in lengths of the first fall, 2.75 in all, and each arc is a parabola that
    // reaches 1 at its ends. For t = 0.5 the time is 1.375: past the fall, and 0.125 before the
    // peak of the first hop, which gives 1 - 0.25 + 0.0156 = 0.766.
    for (const auto& [peak, half] : {std::pair{0.f, 1.f}, {1.5f, 0.5f}, {2.25f, 0.25f}, {2.625f, 0.125f}}) {
        const float fromPeak = t / kFall - peak;
        if (fromPeak <= half) return 1 - half * half + fromPeak * fromPeak;
    }
    return 1;
}

}  // namespace

float Eased(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    // Makes both ends exact whatever the curve, and keeps times outside the range from running on
    // along it.
    if (t <= 0 || t >= 1) return Clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t;
        case Ease::Out: return 1 - left * left;
        case Ease::InOut: return t * t * (3 - 2 * t);
        // Overshoots by about a tenth, near t = 0.58, and then settles: t = 0.5 already gives 1 +
        // 0.25 * (1.7 - 1.35) = 1.0875.
        case Ease::OutBack: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::OutBounce: return Bounce(t);
    }
    return t;
}

void TweenPosition(SceneObject& object, float seconds, Vec3 target, Ease ease) {
    Start(object, TweenKind::Position, seconds, ease, Placement{object.LocalPosition(), target});
}

void TweenRotation(SceneObject& object, float seconds, Quat target, Ease ease) {
    Start(object, TweenKind::Rotation, seconds, ease, Turn{object.LocalRotation(), target});
}

void TweenScale(SceneObject& object, float seconds, Vec3 target, Ease ease) {
    Start(object, TweenKind::Scale, seconds, ease, Placement{object.LocalScale(), target});
}

void TweenOpacity(SceneObject& object, float seconds, float target, Ease ease) {
    Rect& rect = Rect::Of(object);
    Start(object, TweenKind::Opacity, seconds, ease, Fade{&rect, rect.opacity, target});
}

void TweenColor(SceneObject& object, float seconds, Color target, Ease ease) {
    Graphic* graphic = object.Get<Graphic>();
    if (!graphic) return;
    Start(object, TweenKind::Color, seconds, ease, Tint{graphic, graphic->color, target});
}

void TweenValue(SceneObject& owner, float seconds, float from, float to, std::function<void(float)> apply, Ease ease) {
    // The function is not called with the start value here: its first call comes with the
    // component's next step, or at once with the target if there is no duration.
    Start(owner, TweenKind::Value, seconds, ease, Value{from, to, std::move(apply)});
}

bool IsTweening(const SceneObject& object, TweenKind kind) {
    Tweens* tweens = object.Get<Tweens>();
    return tweens && tweens->Slot(kind).running;
}

void StopTween(SceneObject& object, TweenKind kind) {
    if (Tweens* tweens = object.Get<Tweens>()) Tweens::End(tweens->Slot(kind));
}

}  // namespace ui
