#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/geometry.h"
#include "engine/input/input.h"
#include "engine/render/bitmap.h"
#include "framework/prelude.h"

namespace engine {
class Camera;
}

namespace framework {

// Where a box lies against another on one axis. Left is the axis's low side; Out touches that face from
// outside, In from inside.
enum class BoxAlignment { None, LeftOut, LeftIn, Center, RightIn, RightOut };

// The arena game's static functions. Each family has a source file of its own.
class Utils {
public:
    // The device and its screen.

    static constexpr std::string_view kUnknown = "unknown", kIphone = "iphone", kIpad = "ipad",
                                      kIphone5 = "iphone5";
    static constexpr float ipadRatio = 1.3333334f, iphoneRatio = 1.5f, iphone5Ratio = 1.775f;
    static constexpr float iphone5Ratio169 = 1.7777778f;
    static constexpr float ipadDPI = 130;
    // The reference screen, on which a pixel of swipe is one unit.
    static constexpr float iPhone6DPI = 326, iPhone6ScreenHeight = 750, iPhone6FPS = 60;
    static constexpr float iPhone6ScreenSize = 2.3006134f;  // inches
    static constexpr float iPhone6ScreenTouchLimit = 150;

    static std::string_view getDeviceType();
    static bool isRetinaDevice();
    static bool isHighResDevice();
    static float GetDPI();
    static bool isDPIAvailable();
    static float GetDPIratio() { return GetDPI() / ipadDPI; }
    // From pixels to swipe units.
    static float GetScreenTouchMultiplier();
    // The longest swipe that counts in one physics step.
    static float GetScreenTouchLimit(bool recalculate, float fps);
    static std::string getFileNameDeviceSuffix();
    static std::string stripFileNameDeviceSuffix(std::string name);
    static std::string stripFileNameMultiplierDeviceSuffix(std::string name);

    // The first finger, or else the mouse.

    enum class TouchState { unknown = -1, touchNone = 0, touchBegin = 1, touchMove = 2, touchEnd = 3 };

    static TouchState getTouchState(MouseButton button = MouseButton::Left);
    static Vec2 getTouchPositionVector2(MouseButton button = MouseButton::Left);
    static Vec3 getTouchPositionVector3(MouseButton button = MouseButton::Left) {
        return vector2ToVector3(getTouchPositionVector2(button));
    }
    static int getTouchCount();
    static std::optional<Touch> getTouchForFingerId(int fingerId);
    static Vec3 vector2ToVector3(Vec2 v) { return {v, 0}; }
    static Vec3 getScreenPointOnPlane(Vec2 screenPoint, const Plane& plane, const Camera& camera);

    // Colours.

    static Color SetAlpha(Color color, float alpha) { return color.WithAlpha(alpha); }
    static Color lightenColor(Color color, float amount);
    static Color DesaturateColor(Color color, float amount);
    static Color ColorFromHSV(float hue, float saturation, float value, float alpha);
    static int ColorToInt(Pixel color) { return color.r * 65536 + color.g * 256 + color.b; }
    static Pixel IntToColor(int number);
    static std::string ColorToHex(Pixel color);
    // Throws unless the text starts with six hexadecimal digits.
    static Pixel HexToColor(std::string_view text);

    // Rounding and text forms. A field that isn't a number throws std::invalid_argument.

    struct SplitTime {
        int minutes;
        int seconds;
        int hundredths;

        // "mm:ss.hh"
        std::string Text() const;
    };

    static float RoundFloat(float x, int decimals);
    static Vec3 RoundVector3(Vec3 v, int decimals);
    static Vec3 ClampVector3(Vec3 v, Vec3 min, Vec3 max);
    // "x;y;z" and "w;x;y;z". A text with another number of fields is logged and reads as the neutral value.
    static std::string Vector3ToString(Vec3 v, int decimals);
    static std::string QuaternionToString(Quat q, int decimals);
    static Vec3 StringToVector3(std::string_view text);
    static Quat StringToQuaternion(std::string_view text);
    static SplitTime GetSplitedTime(float seconds);
    // "days,hours,minutes,seconds", and milliseconds when there are any.
    static std::string EncodeTimeSpan(TimeSpan span);
    // None for a text of fewer than four fields.
    static std::optional<TimeSpan> DecodeTimeSpan(std::string_view text);
    static std::string EncodeTimeSpanList(const std::vector<TimeSpan>& spans, char separator);
    // False when a part was left out because it isn't a time span.
    static bool DecodeTimeSpanList(std::string_view text, std::vector<TimeSpan>& spans, char separator);

    // Boxes.

    static bool AreEqualBounds(const Bounds& a, const Bounds& b) {
        return NearlyEqual(a.center, b.center) && NearlyEqual(a.size, b.size);
    }
    static Bounds CopyOfBounds(const Bounds& bounds) { return bounds; }
    static float GetBoundsDiagonal(const Bounds& bounds) { return Length(bounds.size); }
    // For a quarter turn about one axis; a box of odd size stays on the half-unit grid.
    static Bounds Rotate90Bounds(Bounds bounds, Vec3 rotation);
    static float DistanceToRay(Vec3 point, const Ray& ray);

    // The centre that `align` has once it is aligned to `alignTo` on one axis (0 is x).
    static Vec3 GetPositionAlign(int axis, BoxAlignment mode, const Bounds& align, const Bounds& alignTo);
    template <int kAxis, BoxAlignment kMode>
    static Vec3 Aligned(const Bounds& align, const Bounds& alignTo) {
        return GetPositionAlign(kAxis, kMode, align, alignTo);
    }
    static constexpr auto GetPositionAlignXLeftOut = &Aligned<0, BoxAlignment::LeftOut>;
    static constexpr auto GetPositionAlignXLeftIn = &Aligned<0, BoxAlignment::LeftIn>;
    static constexpr auto GetPositionAlignXCenter = &Aligned<0, BoxAlignment::Center>;
    static constexpr auto GetPositionAlignXRightIn = &Aligned<0, BoxAlignment::RightIn>;
    static constexpr auto GetPositionAlignXRightOut = &Aligned<0, BoxAlignment::RightOut>;
    static constexpr auto GetPositionAlignYLeftOut = &Aligned<1, BoxAlignment::LeftOut>;
    static constexpr auto GetPositionAlignYLeftIn = &Aligned<1, BoxAlignment::LeftIn>;
    static constexpr auto GetPositionAlignYCenter = &Aligned<1, BoxAlignment::Center>;
    static constexpr auto GetPositionAlignYRightIn = &Aligned<1, BoxAlignment::RightIn>;
    static constexpr auto GetPositionAlignYRightOut = &Aligned<1, BoxAlignment::RightOut>;
    static constexpr auto GetPositionAlignZLeftOut = &Aligned<2, BoxAlignment::LeftOut>;
    static constexpr auto GetPositionAlignZLeftIn = &Aligned<2, BoxAlignment::LeftIn>;
    static constexpr auto GetPositionAlignZCenter = &Aligned<2, BoxAlignment::Center>;
    static constexpr auto GetPositionAlignZRightIn = &Aligned<2, BoxAlignment::RightIn>;
    static constexpr auto GetPositionAlignZRightOut = &Aligned<2, BoxAlignment::RightOut>;

    // Objects and files.

    static bool IsInLayerMask(const Object& object, LayerMask mask) { return mask.Contains(object.Layer()); }
    // Stops at an object that is already on the layer.
    static void ChangeLayerRecursive(Ref<Object> object, int layer);
    // A folder's tree with its sizes, for developers.
    static std::string ListDirectory(const std::filesystem::path& path);

private:
    static inline float screenTouchLimit = 1000;
};

}  // namespace framework
