/*
 * Builds the engine's angle, vector and rotation helpers on glm, with a defined result for
 * degenerate input. Normalized returns exactly zero for a vector without a direction, and the
 * rotation builders compare with that zero to choose a fallback.
 */
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-5f;

Vec3 AnyPerpendicular(Vec3 direction) {
    // Near the vertical a cross with up would vanish, so forward takes its place; its sign makes
    // the result point right for both straight up and straight down.
    return Normalized(Cross(std::abs(direction.y) < 0.9f ? kUp : -kForward * direction.y, direction));
}

float WrappedDegrees(double radians) {
    const auto degrees = static_cast<float>(radians * 180 / std::numbers::pi);
    // A rounding error just below zero must not read as a whole turn.
    return std::abs(degrees) < 1e-4f ? 0 : Repeat(degrees, 360);
}

}  // namespace

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    // The floor also wraps negative values: -90 with length 360 gives -90 + 360 = 270.
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on `length` itself, as for a tiny negative value; that becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Vec2 Normalized(Vec2 v) {
    return Normalized(Vec3{v, 0});
}

Vec3 Normalized(Vec3 v) {
    const float length = Length(v);
    return length > kTolerance ? v / length : Vec3{};
}

Vec3 ClampLength(Vec3 v, float maxLength) {
    return Length(v) > maxLength ? Normalized(v) * maxLength : v;
}

bool NearlyEqual(Vec3 a, Vec3 b) {
    return SquaredLength(a - b) < kTolerance * kTolerance;
}

float Angle(Vec3 a, Vec3 b) {
    // Needs no unit vectors, and stays accurate near 0 and 180 degrees, where an arc cosine would
    // not.
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return Degrees(2 * std::atan2(Length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Euler(Vec3 angles) {
    return AngleAxis(angles.y, kUp) * AngleAxis(angles.x, kRight) * AngleAxis(angles.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat{rotation}));
    const glm::dvec3 right = axes[0], up = axes[1], forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    // `level` is never negative, so the pitch stays within 90 degrees of the horizon: [0, 90] or
    // [270, 360).
    const float pitch = WrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll turn about the same axis: it all goes to the yaw.
    if (level < kTolerance) return {pitch, WrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrappedDegrees(std::atan2(forward.x, forward.z)),
            WrappedDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float angle, Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    return direction == Vec3{} ? Quat{} : glm::angleAxis(Radians(angle), direction);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    Vec3 right = Normalized(Cross(up, forward));
    // `up` is parallel to `forward` or zero, so any perpendicular serves as right.
    if (right == Vec3{}) right = AnyPerpendicular(forward);
    // `up` is only a hint: the real one is computed anew, square to the other two.
    return glm::quat_cast(glm::mat3{right, Cross(forward, right), forward});
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const Vec3 axis = Normalized(Cross(from, to));
    // Equal and opposite directions have no cross product to turn about; any perpendicular then
    // does for the 0 or 180 degrees.
    return AngleAxis(Angle(from, to), axis == Vec3{} ? AnyPerpendicular(from) : axis);
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns apply scale first, then rotation, then translation.
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace engine
