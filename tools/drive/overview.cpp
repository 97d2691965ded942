/*
 * Draws the level's course through a temporary orthographic camera, then removes the camera and
 * shows the backdrop again.
 */
#include "drive/overview.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/world.h"
#include "level_elements/level_file/level_route.h"

namespace drive {

using namespace engine;

Bitmap TakeOverview() {
    const Bounds course = FindComponent<level_elements::LevelRoute>()->CourseBounds();
    const Ref<Object> eye = Object::Create("Overview");
    const Quat rotation = Euler(60, 0, 0);
    // The view's height must hold the length, or the width scaled by the screen's shape: at 1000
    // by 2000, a course 30 wide needs 60.
    const float reach = std::max(course.size.x * Screen::Size().y / Screen::Size().x, course.size.z);
    eye->SetPose(course.center - rotation * kForward * 80.f, rotation);
    Camera& camera = *eye->Add<Camera>();
    camera.depth = 50;
    camera.orthographic = true;
    camera.orthographicSize = reach / 2 + 4;
    camera.clearMode = ClearMode::Color;
    camera.backgroundColor = {0.2f, 0.3f, 0.45f, 1};
    // The far scenery would hide the course's edges.
    const Ref<Object> backdrop = FindObject("Backdrop");
    backdrop->SetActive(false);
    Bitmap picture = Graphics::Capture();
    backdrop->SetActive(true);
    // Removed at once, so the game's next frame isn't drawn through it.
    eye->DestroyNow();
    return picture;
}

}  // namespace drive
