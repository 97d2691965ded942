#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

// A slab that vanishes some time after the ball touches it. The slab takes its size from the controller's
// scale, and has its behaviour from the template.
class ControllerPlatformTemporary : public SizedController {
public:
    static void Describe(Fields<ControllerPlatformTemporary>& fields);

    ControllerPlatformTemporary() { height = floorHeight; }

    Ref<Object> cub;
    float fadeTime = 2;

    void SetupUVs() override;
    void SetNames() override { cub->SetName("Platform Temporary"); }
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void TakeSize(Vec3 boxSize) override;
    void ResizeBox(RemoteControl& box) override { ResizeSlabBox(box); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;
};

// The panel of a vanishing slab.
class PresetsPlatformTemporary : public Presets<ControllerPlatformTemporary> {
public:
    static void Describe(Fields<PresetsPlatformTemporary>& fields);

    float fadeTime = 2;

    void SetValues() override;

private:
    void TakeValues() override { fadeTime = controller->fadeTime; }
};

}  // namespace level_elements
