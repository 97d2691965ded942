#pragma once

#include "level_elements/controllers/controller_marker.h"
#include "level_elements/controllers/presets.h"

namespace gameplay {
class CheckpointInstant;
}

namespace level_elements {

// Places a checkpoint that counts as soon as the ball touches it.
class ControllerCheckpointInstant : public FixedSize<ConvertingController> {
public:
    static void Describe(Fields<ControllerCheckpointInstant>& fields);

    ControllerCheckpointInstant() : FixedSize({2, 0.15f, 2}) {}

    Ref<gameplay::CheckpointInstant> checkpointTrigger;
    int checkPointNumber = -1;

    void Setup() override { SetNames(); }
    void SetNames() override;

private:
    void HandOver() override;

    Ref<Object> checkpointParticles, checkpointBoby, checkpointDummyBall;
};

// Marks where the ball returns to in a ControllerCheckPoint's zone.
class ControllerCheckPointSpawn : public ControllerMarker {
private:
    Vec3 BoxSize() const override { return Vec3{1}; }
    void ResizeBox(RemoteControl& box) override { box.ForceScale(BoxSize()); }
    bool MimicsOwner() const override { return false; }
};

// Places an unseen zone that becomes the checkpoint once the ball has come to ground in it.
class ControllerCheckPoint : public SizedController {
public:
    static void Describe(Fields<ControllerCheckPoint>& fields);

    Ref<Object> spawnPoint;
    int checkPointNumber = -1;

    void Setup() override;
    void SetNames() override;
    void CopyFromRemoteControl(RemoteControl& source) override;

private:
    void TakeSize(Vec3 boxSize) override;
    void EquipBox(RemoteControl& box) override;
    std::vector<Ref<Object>> StaticPieces() const override { return {triggerBox}; }
    void HandOver() override;
    void Retire() override;

    Ref<Object> triggerBox;
    Template controllerSpawnTemplate;
};

// The panel that ties a checkpoint zone to its spawn marker.
class PresetsCheckPoint : public Presets<ControllerCheckPoint> {
public:
    static void Describe(Fields<PresetsCheckPoint>& fields) {
        fields.Add("controllerSpawn", &PresetsCheckPoint::controllerSpawn);
    }

    Ref<ControllerCheckPointSpawn> controllerSpawn;

    void SetupControllerSpawn(const Template& markerTemplate);
    void SetValues() override;
};

}  // namespace level_elements
