#pragma once

#include "engine/tween/tween.h"
#include "level_elements/behaviours/launchers/projectile.h"

namespace level_elements {

// A ball that is eased out of its launcher and then rolls freely, until it has fallen far enough.
class Brolvex : public Projectile {
public:
    static void Describe(Fields<Brolvex>& fields);

    // The height, from its start, at which it is gone.
    float destroyYLimit = -100;

    // Ignored while it is on its way.
    void Shot(Vec3 start);

private:
    void Start() override;
    void Update() override;
    void Vanish() override;

    Routine EaseOut(Vec3 end);
    void Release();

    Tween moveTween;
};

}  // namespace level_elements
