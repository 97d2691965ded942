#pragma once

#include "level_elements/behaviours/launchers/spawners.h"
#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

// The straight gun. It isn't converted, but stays in the level and fires by itself; a world reset leaves its
// schedule running.
class ControllerBulletBallSpawner : public FixedSize<ControllerGeneric>,
                                    public ShotTiming,
                                    public Ammunition {
public:
    static void Describe(Fields<ControllerBulletBallSpawner>& fields);

    ControllerBulletBallSpawner() : FixedSize(Vec3{1}) { bulletRange = 200; }

    void OnLevelReady(Ref<Object> levelRoot) override { isActive |= IsOwnLevel(levelRoot); }
    void CopyFromRemoteControl(RemoteControl& source) override;
    void Shot();

private:
    void EquipBox(RemoteControl& box) override;
    void FixedUpdate() override;

    bool isActive = false;
    ShotTimer timer{ShotTimer::FirstShot::AfterInterval};
};

// A controller whose object becomes the launcher: only the component goes.
class LauncherController : public ConvertingController, public ShotTiming {
public:
    static void Describe(Fields<LauncherController>& fields);

    void SetParenting() override {}

protected:
    void Retire() override;
};

// The portal gun, with a portal at each end of its box.
class ControllerBulletBallSpawner2 : public LauncherController, public Ammunition {
public:
    static void Describe(Fields<ControllerBulletBallSpawner2>& fields);

    Ref<Object> spawner, receiver;  // markers
    Ref<Object> startPortal, endPortal;

    void Setup() override;
    void SetParenting() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    Vec3 BoxSize() const override { return {1, 1, bulletRange}; }
    void TakeSize(Vec3 boxSize) override { bulletRange = boxSize.z; }
    void ResizeBox(RemoteControl& box) override { box.ForceScale(BoxSize()); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;

    void RequireMarkers() const;
};

// The ball dropper.
class ControllerBrolvexSpawner : public FixedSize<LauncherController> {
public:
    static void Describe(Fields<ControllerBrolvexSpawner>& fields);

    ControllerBrolvexSpawner() : FixedSize(Vec3{1}) {}

    Template brolvex;
    float fallDistance = 100;
    Ref<Object> ballDummy;  // shown until the level is placed

    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;
};

// A launcher's panel. It keeps the shots apart, and in their order.
template <class Controller>
class LauncherPresets : public Presets<Controller>, public ShotTiming {
public:
    static void Describe(Fields<LauncherPresets>& fields) { DescribeTiming(fields); }

    void SetValues() override {
        interval = std::max(interval, 0.1f);
        intervalVariation = std::min(intervalVariation, 0.4f * interval);
        this->controller->Timing() = Timing();
    }

protected:
    void TakeValues() override { Timing() = this->controller->Timing(); }
};

// A gun's panel.
template <class Gun>
class GunPresets : public LauncherPresets<Gun> {
public:
    static void Describe(Fields<GunPresets>& fields) {
        fields.template Inherit<LauncherPresets<Gun>>();
        fields.Add("bulletSpeed", &GunPresets::bulletSpeed);
    }

    float bulletSpeed = 1;

    void SetValues() override {
        LauncherPresets<Gun>::SetValues();
        this->controller->bulletSpeed = bulletSpeed = std::max(bulletSpeed, 0.1f);
    }
    // Gives the panel and its gun the values of another gun.
    void CopyFrom(const Gun& other) {
        this->controller->Timing() = other.Timing();
        this->controller->bulletSpeed = other.bulletSpeed;
        TakeValues();
    }

private:
    void TakeValues() override {
        LauncherPresets<Gun>::TakeValues();
        bulletSpeed = this->controller->bulletSpeed;
    }
};

class PresetsBulletBallSpawner : public GunPresets<ControllerBulletBallSpawner> {};
class PresetsBulletBallSpawner2 : public GunPresets<ControllerBulletBallSpawner2> {};

// The dropper's panel.
class PresetsBrolvexSpawner : public LauncherPresets<ControllerBrolvexSpawner> {
public:
    static void Describe(Fields<PresetsBrolvexSpawner>& fields);

    float fallDistance = 100;

    void SetValues() override;

private:
    void TakeValues() override;
};

}  // namespace level_elements
