#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"
#include "level_elements/controllers/slope.h"

namespace level_elements {

// The base of the sloped elements, which rebuild only when their size changes.
class ControllerSlope : public ConvertingController, public SlopePieces {
public:
    static void Describe(Fields<ControllerSlope>& fields);

    void Setup() override;
    void SetupUVs() override { MapTextures(); }
    void CopyFromRemoteControl(RemoteControl& source) override;

protected:
    Vec3 BoxSize() const override { return Size(); }
    void TakeSize(Vec3 boxSize) override { SetSize(boxSize); }
    void ClampSizes() override;
    void ResizeBox(RemoteControl& box) override { box.object.SetLocalScale(Size()); }
    std::vector<Ref<Object>> StaticPieces() const override {
        return {cub, prisma1, prisma2, prisma3, prisma4};
    }

    // Lays the pieces out for a new size.
    virtual void Build() { Construct(floorHeight); }
    // Names the prisms `prefix` + 1 to 4 + `suffix`.
    void NamePrisms(std::string_view prefix, std::string_view suffix = "") const;
    // The angle and the locks of another slope.
    void CopyAngleFromRemoteControl(const RemoteControl& source);

private:
    Vec3 builtSize;
};

// The base of the sloped elements' panels. With one of the box's length and height locked, the angle decides
// the other; otherwise the box decides the angle.
class PresetsSlope : public Presets<ControllerSlope> {
public:
    static void Describe(Fields<PresetsSlope>& fields);

    float angle = 0;
    bool lockLenght = true, lockHeight = false;

    void SetValues() override;
    // The angle that the box has now.
    virtual float GetAngle() const { return SlopeGeometry{object.LocalScale(), Thickness()}.angle; }
    // These give the box the angle `unghi`: the first keeps its height, the second its length.
    void SeteazaUnghiPastrezaInaltimea(float unghi);
    void SeteazaUnghiPastreazaLungimea(float unghi);

protected:
    virtual float Thickness() const { return ControllerGeneric::floorHeight; }
    virtual float FirstAngle() const { return GetAngle(); }
    virtual float LengthFor(float unghi, Vec3 box) const {
        return SlopeGeometry::LengthFor(unghi, box.y, Thickness());
    }
    virtual float HeightFor(float unghi, Vec3 box) const {
        return SlopeGeometry::HeightFor(unghi, box.z, Thickness());
    }

private:
    // Captured as each lock closes.
    std::optional<float> lockedLenght, lockedHeight;
    bool init = true;
};

// A floor that climbs.
class ControllerFloorSlope : public ControllerSlope {
public:
    void Setup() override;
    void PrepareForGame() override;
    void SetNames() override;

private:
    void EquipBox(RemoteControl& box) override;
};

// The panel of a sloped floor.
class PresetsFloorSlope : public PresetsSlope {};

}  // namespace level_elements
