#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/device/DateTime.h"
#include "platform/math/Math.h"

class SceneObject;
struct Material;

/// Small operations that the run, the menus and the editor share.
class DWUtility {
public:
    /// The point at `t`, clamped to 0..1, of the curve with these control points; zero when there are none.
    static Vec3 Bezier(std::span<const Vec3> points, float t);
    // Each returns at once and replaces a running tween of its kind. Targets are local, durations in seconds.
    static void TweenPositionEaseInOut(SceneObject* object, float duration, Vec3 target);
    static void TweenScaleEaseInOut(SceneObject* object, float duration, Vec3 target);
    /// A positive half rounds down, and a negative number is only truncated.
    static int RoundFloatToInt(float value);
    /// Escapes a complete address. It leaves "&" and "=", so it is never right for the value of a form field.
    static std::string URLEscape(std::string_view url);
    /// The scrambler of the tamper-checked values. Saved games can only be read back with exactly this function.
    static std::string ScrambleStringFlip(std::string_view source);

    // The rest is library code, which the game itself does not call.

    static std::string NumberWithCommas(int value);
    /// Rounds down to a multiple of `target`; 0 when the value is below it.
    static int RoundToNumber(int value, int target);
    static int RoundUp(float value);
    /// Negative `digits` round to tens, hundreds and so on. Throws `std::invalid_argument` beyond 15 either way.
    static double Round(double value, int digits);
    /// "Ada Lovelace" becomes "Ada L.", or is cut, when it has more than `length` characters.
    static std::string ShortenName(std::string_view name, int length);
    /// Breaks the text at blanks into lines of at most `width` characters, each ended by a line break.
    static std::string WordWrap(std::string_view text, int width);
    /// The length of the line that starts at `position`: up to its last blank within `width`, else `width`.
    static int BreakLine(std::string_view text, int position, int width);
    static std::string ScrambleString(std::string_view source);
    static std::string Md5Sum(std::string_view text);
    /// Midnight of that day of the date's own week, which starts on Sunday.
    static DateTime GetNextOccurringDay(DateTime date, DayOfWeek day);
    /// The first such moment that is not before `date`.
    static DateTime GetNextOccurringDay(DateTime date, DayOfWeek day, TimeSpan timeOfDay);

    /// An upright square that reaches `size` from its centre each way.
    static SceneObject& CreatePlane(float size);
    /// The same, turned to the camera.
    static SceneObject& CreateBillboardWithMaterial(std::shared_ptr<Material> material, float size);
    /// A level square of 10 units; none, with an error logged, when the picture is missing.
    static SceneObject* CreatePlaneWithTexture(std::string_view path);
    static SceneObject& Instantiate(const SceneObject& original);

    static bool IsIOSDeviceGash() { return false; }
    static bool IsIOSDeviceRetina5Inch() { return false; }
    static bool IsIOSDeviceIPad() { return false; }
    /// What makes a touch distance in pixels the same length on every screen.
    static float TouchInputModifier();

    static constexpr float TARGET_DPI = 300;
    static const Quat Quaternion90DegreesY, Quaternion180DegreesY, Quaternion270DegreesY;
};
