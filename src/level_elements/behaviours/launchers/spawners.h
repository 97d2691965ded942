#pragma once

#include "engine/scene/template.h"
#include "level_elements/behaviours/launchers/shot_timer.h"
#include "level_elements/behaviours/level_element.h"

namespace level_elements {

// What a gun fires, and how fast.
struct Ammunition {
    template <class Owner>
    static void DescribeAmmunition(Fields<Owner>& fields) {
        fields.Add("bulletBall", &Ammunition::bulletBall);
        fields.Add("bulletSpeed", &Ammunition::bulletSpeed);
        fields.Add("bulletRange", &Ammunition::bulletRange);
    }

    Template bulletBall;
    float bulletSpeed = 1;
    float bulletRange = 10;
};

// A launcher that fires as soon as its delay is over, and waits out the delay again after a world reset.
class Launcher : public LevelElement, public ShotTiming {
public:
    static void Describe(Fields<Launcher>& fields) { DescribeTiming(fields); }

    virtual void Activate() { isActive = true; }
    virtual void Shot() = 0;

private:
    void OnLevelReady() override { Activate(); }
    void OnWorldReset() override { timer.Restart(); }
    void FixedUpdate() override;

    ShotTimer timer{ShotTimer::FirstShot::AtOnce};
};

// The portal gun: its bullets fly from one portal into the other.
class BulletBallSpawner2 : public Launcher, public Ammunition {
public:
    static void Describe(Fields<BulletBallSpawner2>& fields);

    Vec3 bulletStartLocal;
    Vec3 bulletEndLocal;

    void Activate() override;
    void Shot() override;

private:
    Vec3 bulletStart;
    Vec3 bulletEnd;
};

// The dropper: it lets out balls that roll away by themselves.
class BrolvexSpawner : public Launcher {
public:
    static void Describe(Fields<BrolvexSpawner>& fields);

    Template brolvex;
    float fallDistance = 100;

    void Shot() override;
};

}  // namespace level_elements
