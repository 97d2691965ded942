#pragma once

#include "framework/prelude.h"

namespace engine {
class Camera;
}

namespace ui {

// Shows a skin in three dimensions on its object's image. The skin and the camera that films it stand on a
// stage, which belongs to the screen but is held far from the course and free of the canvas's scale.
class SkinShowcase : public Component {
public:
    static void Describe(Fields<SkinShowcase>& fields);

private:
    void LateUpdate() override;

    Ref<Object> stage;
    Ref<Camera> camera;
    Vec3 stagePosition;
};

}  // namespace ui
