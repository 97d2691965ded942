#pragma once

#include <type_traits>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "engine/tween/tween.h"

namespace engine {

// Starts tweens for an owner. A tween ends with its owner, and with its target where it names one:
//
//     Animate(this).Scale(view, 0, 0.2f).SetEase(Ease::InBack).OnComplete([this] { object.Destroy(); });
//     Animate(this).Field(*group, &FadeGroup::alpha, 0, 0.3f).SetUnscaled();
//
// Values are float, int, Vec2, Vec3, Color or Quat.
class Animate {
public:
    template <class T>
    using Getter = std::function<std::type_identity_t<T>()>;
    template <class T>
    using Setter = std::function<void(std::type_identity_t<T>)>;

    explicit Animate(Ref<Entity> owner) : owner(owner) {}

    // Any value, by its getter and setter or from a given start.
    template <class T>
    Tween To(Getter<T> get, Setter<T> set, T end, float duration) const {
        return Start<T>(owner, std::move(get), std::move(set), end, duration);
    }
    template <class T>
    Tween FromTo(T start, T end, float duration, Setter<T> set) const {
        return Start<T>(
            owner, [start] { return start; }, std::move(set), end, duration);
    }
    // A data member of an entity.
    template <class Target, class T, class Class>
    Tween Field(Target& target, T Class::*field, std::type_identity_t<T> end, float duration) const {
        T* value = &(target.*field);
        return Start<T>(
            target, [value] { return *value; }, [value](T next) { *value = next; }, end, duration);
    }

    Tween Move(Ref<Object> target, Vec3 end, float duration) const;
    Tween LocalMove(Ref<Object> target, Vec3 end, float duration) const;
    Tween Scale(Ref<Object> target, Vec3 end, float duration) const;
    Tween Scale(Ref<Object> target, float end, float duration) const {
        return Scale(target, Vec3{end}, duration);
    }
    // To Euler angles, each the short way round. With SetRelative the turn is taken whole, however long.
    Tween Rotate(Ref<Object> target, Vec3 end, float duration) const;
    Tween LocalRotate(Ref<Object> target, Vec3 end, float duration) const;
    Tween Angles(Getter<Vec3> get, Setter<Vec3> set, Vec3 end, float duration) const;
    // From the present position through the points, along straight segments at an even speed.
    Tween Path(Getter<Vec3> get, Setter<Vec3> set, std::vector<Vec3> points, float duration) const;

    // Only takes time, for the sake of its callbacks.
    Tween Wait(float duration) const;
    Sequence InSequence() const;

private:
    template <class T>
    Tween Start(Ref<Entity> target, Getter<T> get, Setter<T> set, T end, float duration) const;
    Tween StartOn(Ref<Object> target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 end,
                  float duration, bool isAngles = false) const;

    Ref<Entity> owner;
};

}  // namespace engine
