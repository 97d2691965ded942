#pragma once

#include "level_elements/controllers/controller_generic.h"

namespace level_elements {

// A solid box.
class ControllerWall : public ConvertingController {
public:
    static void Describe(Fields<ControllerWall>& fields);

    float height = 1, width = 1, depth = 1;

    void SetupUVs() override;
    void SetNames() override { cube->SetName("Wall"); }

private:
    Vec3 BoxSize() const override { return {width, height, depth}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(kSmallestSize, height, width, depth); }
    std::vector<Ref<Object>> StaticPieces() const override { return {cube}; }

    Ref<Object> cube;
};

// A block of stone for pillars and plinths.
class ControllerDecoration : public SizedController {
public:
    static void Describe(Fields<ControllerDecoration>& fields);

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override { cub->SetName("Decoration"); }

private:
    std::vector<Ref<Object>> StaticPieces() const override { return {cub}; }

    Ref<Object> cub;
};

enum class JumpRampType { Flat = 1, Curved, Circular };

// A ramp that throws the ball.
class ControllerRamp : public SizedController {
public:
    static void Describe(Fields<ControllerRamp>& fields);
    static bool isAxisAligned(Vec3 v) { return (v.x != 0) + (v.y != 0) + (v.z != 0) <= 1; }

    JumpRampType rampType = JumpRampType::Flat;

    void Setup() override { SetNames(); }
    void SetupUVs() override;
    void SetNames() override { ramp->SetName(fmt::format("Ramp{}", EnumName(rampType))); }
    void SetParenting() override { Release(*ramp); }

private:
    void TakeSize(Vec3 boxSize) override;
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override { return {ramp}; }

    Ref<Object> ramp;
};

// Shows and sets the angle of a ramp's box.
class PresetsRamp : public Component {
public:
    static constexpr bool kRunsInAuthoring = true;

    static void Describe(Fields<PresetsRamp>& fields) { fields.Add("angle", &PresetsRamp::angle); }

    float angle = 0;

    // These give the box the angle `unghi`: the first keeps its height, the second its length.
    void SeteazaUnghiPastrezaInaltimea(float unghi);
    void SeteazaUnghiPastreazaLungimea(float unghi);

private:
    void LateUpdate() override;
};

}  // namespace level_elements
