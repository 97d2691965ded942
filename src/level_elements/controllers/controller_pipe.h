#pragma once

#include "level_elements/controllers/controller_slope.h"

namespace level_elements {

// A straight pipe along its box's length.
class ControllerPipe : public ConvertingController {
public:
    static void Describe(Fields<ControllerPipe>& fields);

    float length = 1;
    float width = 1;  // the diameter
    Ref<Object> pipe;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;

private:
    Vec3 BoxSize() const override { return {width, width, length}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(kSmallestSize, length, width); }
    std::vector<Ref<Object>> StaticPieces() const override { return {pipe}; }
};

// The base of the pipes that change direction: a slanting tube with two mitred joints at either end. The
// tube's mesh runs along y and the joints' along z, and all measure one unit.
class ControllerJointedPipe : public ControllerSlope {
public:
    void Setup() override;
    void SetupUVs() override;
    void SetupUVs_MainPipe();
    void SetupUVs_Prism(Ref<Object> joint);

protected:
    // A piece without length is switched off.
    void PlaceMiddle(Vec3 position, float angle, float pieceLength) const;
    void PlaceJoint(Ref<Object> joint, Vec3 position, Vec3 rotation, float pieceLength) const;
    // Joints 3 and 4, which level the climb off at the top of the far end.
    void PlaceUpperJoints(float angle) const;
    void NamePieces(const std::string& prefix) const;
};

// A pipe that climbs from one level run to another.
class ControllerPipeSlope : public ControllerJointedPipe {
public:
    void SetNames() override { NamePieces("PipeSlope"); }

private:
    void ClampSizes() override;
    void EquipBox(RemoteControl& box) override;
    void Build() override;
};

// The panel of a sloped pipe.
class PresetsPipeSlope : public PresetsSlope {
private:
    float Thickness() const override { return object.LocalScale().x; }
    float FirstAngle() const override { return controller->unghiRampa; }
};

// A right-angled bend inside a box: in upwards through the bottom of the near end, slantwise across, and out
// forwards through the top of the far end.
struct BendGeometry {
    // `box` is the diameter, the height and the length.
    explicit BendGeometry(Vec3 box);

    // Of the middle tube, from the level.
    float angle;
    float middleLength;
    // From the box's centre.
    Vec3 middlePosition;
};

// A pipe that turns a right angle.
class ControllerPipeCorner : public ControllerJointedPipe {
public:
    void SetNames() override { NamePieces("PipeCorner"); }

private:
    void ClampSizes() override;
    void EquipBox(RemoteControl& box) override;
    void Build() override;
};

// The panel of a bent pipe.
class PresetsPipeCorner : public PresetsSlope {
public:
    float GetAngle() const override { return BendGeometry{object.LocalScale()}.angle; }

private:
    float FirstAngle() const override { return controller->unghiRampa; }
    float LengthFor(float unghi, Vec3 box) const override;
    float HeightFor(float unghi, Vec3 box) const override;
};

}  // namespace level_elements
