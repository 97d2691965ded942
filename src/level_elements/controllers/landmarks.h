#pragma once

#include "gameplay/camera/camera_view_trigger.h"
#include "level_elements/controllers/controller_generic.h"
#include "level_elements/controllers/presets.h"

namespace gameplay {
class LevelFinishActivator;
}

namespace level_elements {

// Places any object of one size; it does nothing in play.
class ControllerFixedSize : public FixedSize<ControllerGeneric> {
public:
    ControllerFixedSize() : FixedSize({3, 1, 4}) {}
};

// Places a spawn point; it does nothing in play.
class ControllerBallSpawnPoint : public FixedSize<ControllerGeneric> {
public:
    ControllerBallSpawnPoint() : FixedSize(Vec3{1}) {}
};

// Places a pad that the game finds by its name, so only the component goes when the level is placed.
class ControllerPad : public FixedSize<ConvertingController> {
public:
    ControllerPad() : FixedSize({3, 0.125f, 3}) {}

    void PrepareForGame() override { Discard(*this); }
};

// Places the level's start.
class ControllerLevelStart : public ControllerPad {};

// Places the level's finish.
class ControllerLevelEnd : public ControllerPad {};

// Places one of the buttons that open the finish.
class ControllerLevelFinishActivator : public FixedSize<ConvertingController> {
public:
    static void Describe(Fields<ControllerLevelFinishActivator>& fields);

    ControllerLevelFinishActivator() : FixedSize({2, 0.15f, 2}) {}

    void SetNames() override;

private:
    Ref<gameplay::LevelFinishActivator> activator;
    Ref<Object> buttonBody;
};

// Places a volume that changes how the camera follows.
class ControllerCameraView : public ConvertingController {
public:
    static void Describe(Fields<ControllerCameraView>& fields);

    float width = 1, lenght = 1, height = 1;
    gameplay::CameraHorizontalFollowMode viewType{};

    void Setup() override { cube->SetLocalPose({}, {}, BoxSize()); }
    void SetNames() override { cube->SetName("CameraViewSwitch"); }
    void SetParenting() override { Release(*cube); }

private:
    Vec3 BoxSize() const override { return {width, height, lenght}; }
    void TakeSize(Vec3 boxSize) override;
    void ClampSizes() override { RaiseTo(kSmallestSize, width, lenght, height); }
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override { return {cube}; }
    void HandOver() override;
    void Retire() override { Discard(object); }

    Ref<Object> cube;
};

// The panel of a camera volume.
class PresetsCameraView : public Presets<ControllerCameraView> {
public:
    static void Describe(Fields<PresetsCameraView>& fields) {
        fields.Add("viewType", &PresetsCameraView::viewType);
    }

    gameplay::CameraHorizontalFollowMode viewType{};

    void SetValues() override { controller->viewType = viewType; }

private:
    void TakeValues() override { viewType = controller->viewType; }
};

}  // namespace level_elements
