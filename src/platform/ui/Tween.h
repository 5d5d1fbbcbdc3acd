#pragma once

#include <functional>

#include "platform/math/Math.h"

class SceneObject;

// Tweens go from the present value to a target on the game clock, and return at once. A new one replaces a running one
// of its kind on the same object. They wait for an inactive object, and jump to their end when theirs is switched off.

namespace ui {

enum class Ease { Linear, In, Out, InOut, OutBack, OutBounce };
enum class TweenKind { Position, Rotation, Scale, Opacity, Color, Value };

/// The share of the way gone after the share `t` of the time.
float Eased(Ease ease, float t);

// Local placement, of any object.
void TweenPosition(SceneObject& object, float seconds, Vec3 target, Ease ease = Ease::InOut);
void TweenRotation(SceneObject& object, float seconds, Quat target, Ease ease = Ease::InOut);
void TweenScale(SceneObject& object, float seconds, Vec3 target, Ease ease = Ease::InOut);
/// Of the object's `Rect`, and so of everything below it.
void TweenOpacity(SceneObject& object, float seconds, float target, Ease ease = Ease::InOut);
/// Of the object's image or text.
void TweenColor(SceneObject& object, float seconds, Color target, Ease ease = Ease::InOut);
void TweenValue(SceneObject& owner, float seconds, float from, float to, std::function<void(float)> apply,
                Ease ease = Ease::InOut);

bool IsTweening(const SceneObject& object, TweenKind kind);
/// Leaves the value where it is.
void StopTween(SceneObject& object, TweenKind kind);

}  // namespace ui
