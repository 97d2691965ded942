/*
 * Builds tweens out of a getter, a setter and an end value. Each kind of value gets a begin
 * function, which reads the start when it is called and returns a second function that sets the
 * value for a given progress. TweenState receives that begin function along with the owner, target
 * and duration. Wait and InSequence pass none, as they have no value to change.
 */
#include "engine/tween/animate.h"

#include "engine/tween/tween_state.h"

namespace engine {
namespace {

// Returns the end itself at 1, since start plus the difference can miss it by a rounding error.
template <class T>
T Blend(const T& start, const T& end, float progress) {
    return progress == 1 ? end : LerpUnclamped(start, end, progress);
}
// The difference of two ints can overflow an int, and a float can't hold every large int, so the
// sum is done in double.
int Blend(int start, int end, float progress) {
    return RoundToInt(start + (static_cast<double>(end) - start) * progress);
}
// slerp takes the shorter way round, so a turn of more than 180 degrees can't be had from two
// rotations.
Quat Blend(Quat start, Quat end, float progress) {
    return glm::slerp(start, end, progress);
}

template <class T>
T Offset(const T& start, const T& offset) {
    return start + offset;
}
// With the offset on the right, the turn is about the start's own axes.
Quat Offset(Quat start, Quat offset) {
    return start * offset;
}

template <class T>
TweenState::Begin BeginValue(Animate::Getter<T> get, Animate::Setter<T> set, T end) {
    // Both functions capture by copy, as they outlive this call. The start is read once for each
    // begin, so outside changes to the value during the tween are overwritten.
    return [=](bool isRelative) {
        const T start = get();
        const T goal = isRelative ? Offset(start, end) : end;
        return [=](float progress) { set(Blend(start, goal, progress)); };
    };
}

TweenState::Begin BeginAngles(Animate::Getter<Vec3> get, Animate::Setter<Vec3> set, Vec3 end) {
    const auto turnBetween = [](Vec3 from, Vec3 to) {
        return Vec3{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
    };
    return [=](bool isRelative) {
        Vec3 start = get();
        // Every rotation has two sets of angles; the one nearer the end avoids a tumble past the vertical.
        const Vec3 twin{180 - start.x, start.y + 180, start.z + 180};
        // A start of (10, 180, 180) is the same rotation as an end of (170, 0, 0). Its twin, (170,
        // 360, 360), differs from that end only by whole turns, so nothing need move. A relative
        // turn keeps the start as read.
        if (!isRelative && Length(turnBetween(twin, end)) < Length(turnBetween(start, end))) start = twin;
        // A relative end is the turn itself and isn't shortened: 720 makes two full spins.
        const Vec3 turn = isRelative ? end : turnBetween(start, end);
        return [=](float progress) { set(start + turn * progress); };
    };
}

// Expects at least one point. With points at 0, 3 and 10 on a line and a distance of 5, the first
// stretch uses up 3, and the remaining 2 lead from 3 to 5. A stretch of no length is passed over,
// and a distance beyond the end gives the last point.
Vec3 PointAlong(const std::vector<Vec3>& points, float distance) {
    for (size_t i = 1; i < points.size(); ++i) {
        const float length = Distance(points[i - 1], points[i]);
        if (distance < length) return MoveTowards(points[i - 1], points[i], distance);
        distance -= length;
    }
    return points.back();
}

}  // namespace

template <class T>
Tween Animate::Start(Ref<Entity> target, Getter<T> get, Setter<T> set, T end, float duration) const {
    return Tween{TweenState::Start(owner, target, duration, BeginValue<T>(get, set, end))};
}

// The template's body is in this file only, so each type that other files animate needs a line
// here.
template Tween Animate::Start(Ref<Entity>, Getter<float>, Setter<float>, float, float) const;
template Tween Animate::Start(Ref<Entity>, Getter<int>, Setter<int>, int, float) const;
template Tween Animate::Start(Ref<Entity>, Getter<Vec2>, Setter<Vec2>, Vec2, float) const;
template Tween Animate::Start(Ref<Entity>, Getter<Vec3>, Setter<Vec3>, Vec3, float) const;
template Tween Animate::Start(Ref<Entity>, Getter<Color>, Setter<Color>, Color, float) const;
template Tween Animate::Start(Ref<Entity>, Getter<Quat>, Setter<Quat>, Quat, float) const;

Tween Animate::StartOn(Ref<Object> target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                       Vec3 end, float duration, bool isAngles) const {
    // Both functions have the same signature, so one pointer can hold either.
    const auto begin = isAngles ? BeginAngles : BeginValue<Vec3>;
    return Tween{TweenState::Start(
        owner, target, duration,
        begin([=] { return (*target.*get)(); }, [=](Vec3 value) { (*target.*set)(value); }, end))};
}

Tween Animate::Move(Ref<Object> target, Vec3 end, float duration) const {
    return StartOn(target, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tween Animate::LocalMove(Ref<Object> target, Vec3 end, float duration) const {
    return StartOn(target, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tween Animate::Scale(Ref<Object> target, Vec3 end, float duration) const {
    return StartOn(target, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
}

Tween Animate::Rotate(Ref<Object> target, Vec3 end, float duration) const {
    return StartOn(target, &Transform::EulerAngles, &Transform::SetEulerAngles, end, duration, true);
}

Tween Animate::LocalRotate(Ref<Object> target, Vec3 end, float duration) const {
    return StartOn(target, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, end, duration,
                   true);
}

Tween Animate::Angles(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) const {
    return Tween{TweenState::Start(owner, owner, duration, BeginAngles(get, set, end))};
}

// The path runs from the current value through the points. Relative points are all measured from
// that start, not from one another. With no points, the value stays at the start.
Tween Animate::Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> points, float duration) const {
    return Tween{TweenState::Start(owner, owner, duration, [=](bool isRelative) {
        std::vector<Vec3> path{get()};
        float length = 0;
        for (const Vec3& point : points) {
            path.push_back(isRelative ? path.front() + point : point);
            // Progress is shared out by distance, so long and short stretches pass at the same
            // speed when progress is even.
            length += Distance(path.back(), path[path.size() - 2]);
        }
        // From 1 on, the last point is set exactly, so rounding in the summed length can't leave
        // the value short of it.
        return
            [=](float progress) { set(progress >= 1 ? path.back() : PointAlong(path, progress * length)); };
    })};
}

Tween Animate::Wait(float duration) const {
    return Tween{TweenState::Start(owner, owner, duration, nullptr)};
}

Sequence Animate::InSequence() const {
    return Sequence{TweenState::Start(owner, owner, 0, nullptr)};
}

}  // namespace engine
