#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

class Trampoline;

enum class PushObjectType { box = 1, ball };

// A loose prop that the ball can shove around. It is scaled with its box, and weighs by its volume.
class ControllerPushBox : public SizedController {
public:
    static void Describe(Fields<ControllerPushBox>& fields);

    Ref<Object> box;  // the prop
    float density = 3;
    PushObjectType objectType = PushObjectType::box;

    void Setup() override { object.SetLocalScale(BoxSize()); }
    void SetupUVs() override;
    void SetParenting() override { Release(*box); }

private:
    void HandOver() override;
};

// A push box has nothing to set.
class PresetsPushBox : public Presets<ControllerPushBox> {};

// A pad that throws the ball.
class ControllerTrampoline : public FixedSize<ConvertingController> {
public:
    static void Describe(Fields<ControllerTrampoline>& fields);

    ControllerTrampoline() : FixedSize({2.25f, 0.125f, 2.25f}) {}

    float force = 20;
    Ref<Trampoline> trampoline;
    std::vector<Ref<Object>> trampolineParts;

    void SetNames() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override;
    void HandOver() override;
};

// A trampoline's panel.
class PresetsTrampoline : public Presets<ControllerTrampoline> {
public:
    static void Describe(Fields<PresetsTrampoline>& fields);

    float force = 20;

    void SetValues() override { controller->force = force; }

private:
    void TakeValues() override { force = controller->force; }
};

}  // namespace level_elements
