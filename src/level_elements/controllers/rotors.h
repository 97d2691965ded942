#pragma once

#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace level_elements {

class RotatingObstacle;

// How a propeller or a roller turns, in degrees and seconds.
struct RotorValues {
    template <class Owner>
    static void DescribeTurning(Fields<Owner>& fields) {
        fields.Add("maxAngle", &RotorValues::maxAngle);
        fields.Add("yoyoLoop", &RotorValues::yoyoLoop);
        fields.Add("rotationSpeed", &RotorValues::rotationSpeed);
        fields.Add("startDelay", &RotorValues::startDelay);
    }

    void HandTo(RotatingObstacle& obstacle) const;

    float maxAngle = 15;  // of the yoyo
    bool yoyoLoop = false;
    float rotationSpeed = 10;
    float startDelay = 0;
};

// What a propeller's panel sets.
struct PropellerValues : RotorValues {
    template <class Owner>
    static void DescribeValues(Fields<Owner>& fields) {
        DescribeTurning(fields);
        fields.Add("startAngle", &PropellerValues::startAngle);
        fields.Add("bladesCount", &PropellerValues::bladesCount);
        fields.Add("bladeWidth", &PropellerValues::bladeWidth);
        fields.Add("hubSize", &PropellerValues::hubSize);
    }

    PropellerValues& Values() { return *this; }

    float startAngle = 0;
    int bladesCount = 1;
    float bladeWidth = 1;
    float hubSize = 1;
};

// What a roller's panel sets.
struct RollerValues : RotorValues {
    template <class Owner>
    static void DescribeValues(Fields<Owner>& fields) {
        DescribeTurning(fields);
        fields.Add("includeNuts", &RollerValues::includeNuts);
        fields.Add("isElliptical", &RollerValues::isElliptical);
    }

    RollerValues& Values() { return *this; }

    bool includeNuts = false;  // the nuts take length from the roller
    bool isElliptical = false;
};

// A piece that turns about an axle along its box's z.
class RotorController : public SizedController {
protected:
    RotorController();

    void ResizeBox(RemoteControl& box) override;
};

// A hub with flat blades.
class ControllerPropeller : public RotorController, public PropellerValues {
public:
    static void Describe(Fields<ControllerPropeller>& fields);

    Ref<Object> propellerHub;
    Ref<Object> propellerHubRenderer;
    std::vector<Ref<Object>> propellerBlades;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void OnEnable() override { refreshBlades = true; }
    void TakeSize(Vec3 boxSize) override { SizedController::TakeSize({boxSize.x, boxSize.x, boxSize.z}); }
    void ClampSizes() override;
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;

    void CopyFirstBlade();

    bool refreshBlades = false;
};

// A propeller's panel. The controller does the clamping.
class PresetsPropeller : public Presets<ControllerPropeller>, public PropellerValues {
public:
    static void Describe(Fields<PresetsPropeller>& fields) { DescribeValues(fields); }

    void SetValues() override { controller->Values() = Values(); }

private:
    void TakeValues() override { Values() = controller->Values(); }
};

// A long cylinder, round or elliptical.
class ControllerRoller : public RotorController, public RollerValues {
public:
    static void Describe(Fields<ControllerRoller>& fields);

    float unit = 1;
    Ref<Object> roller;
    Ref<Object> centerFront, centerBack;  // caps that turn with it
    Ref<Object> nutFront, nutBack;        // these stand still
    float nutOffset = 0;
    float nutLength = 0.1f;

    void Setup() override;
    void SetupUVs() override;
    void SetNames() override;
    void SetParenting() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(0.5f, length, width, height); }
    void EquipBox(RemoteControl& box) override;
    void HandOver() override;

    float RollerLength() const { return length - (includeNuts ? 2 * (nutLength - nutOffset) : 0); }
};

// A roller's panel. The start delay counts only while the yoyo is on.
class PresetsRoller : public Presets<ControllerRoller>, public RollerValues {
public:
    static void Describe(Fields<PresetsRoller>& fields) { DescribeValues(fields); }

    void SetValues() override;

private:
    void TakeValues() override { Values() = controller->Values(); }
};

}  // namespace level_elements
