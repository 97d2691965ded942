/*
 * Stops the game clock and checks which scene changes make the pacer ask for another draw. The
 * fixture builds the scene, then the test changes it step by step and runs frames after each
 * change before asking the pacer. Asking alters the pacer's state: a yes uses up the change, so
 * the same question straight afterwards gets a no.
 */
#include "engine/runtime/frame_pacer.h"

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace test {
namespace {

// A camera before a cube, a cube far out of its sight, and a red widget.
class FramePacerTest : public EngineTest {
protected:
    // The members below are built before this body runs, so these frames already see the whole
    // scene.
    FramePacerTest() { RunFrames(); }

    static Ref<MeshRenderer> Cube(Vec3 position) {
        const Ref<MeshRenderer> cube =
            Place(R"({"MeshRenderer": {"mesh": "meshes/cube"}})")->Get<MeshRenderer>();
        cube->SetMaterial(Material::Create("Unlit"));
        cube->object.SetPosition(position);
        return cube;
    }

    FramePacer pacer{true};
    Ref<Camera> camera = Place(R"({"position": [0, 0, -10], "Camera": {}})")->Get<Camera>();
    Ref<MeshRenderer> seen = Cube({0, 0, 0});
    Ref<MeshRenderer> unseen = Cube({0, -1000, 0});
    Ref<Image> widget =
        Place(R"({"Canvas": {}, "children": [{"Image": {"color": "#ff0000"}}]})")->Child(0).Get<Image>();
};

TEST_F(FramePacerTest, WhileTheClockStandsStillOnlyAFrameThatLooksDifferentIsDrawn) {
    EXPECT_TRUE(pacer.IsDrawDue());
    EXPECT_TRUE(pacer.IsDrawDue()) << "a running game draws every frame";
    Time::SetScale(0);
    // The first question after the clock stops still gets a yes; the second finds nothing new.
    EXPECT_TRUE(pacer.IsDrawDue());
    EXPECT_FALSE(pacer.IsDrawDue());

    // The cases build on one another in this order, so the cube is destroyed last, after the cases
    // that still use it.
    const struct {
        const char* change;
        std::function<void()> make;
        bool isDrawn;
    } cases[] = {
        {"nothing", [] {}, false},
        {"a move out of sight",
         [&] {
             unseen->object.SetPosition({2, -1000, 0});
         },
         false},
        {"a move in sight",
         [&] {
             seen->object.SetPosition({1, 0, 0});
         },
         true},
        {"a new material", [&] { seen->SetMaterial(Material::Create("Unlit")); }, true},
        {"the camera turning",
         [&] {
             camera->object.SetEulerAngles({0, 5, 0});
         },
         true},
        {"a widget's colour",
         [&] {
             widget->color = Color{0, 1, 0};
         },
         true},
        {"a widget hidden", [&] { widget->object.SetActive(false); }, true},
        {"the cube in sight destroyed", [&] { seen->object.DestroyNow(); }, true},
    };
    for (const auto& [change, make, isDrawn] : cases) {
        make();
        RunFrames();
        EXPECT_EQ(pacer.IsDrawDue(), isDrawn) << change;
        EXPECT_FALSE(pacer.IsDrawDue()) << "again after " << change;
    }
    // Half a second without a draw is too short; 0.5 + 0.6 = 1.1 seconds is enough, though the
    // game clock stands still throughout.
    RunSeconds(0.5);
    EXPECT_FALSE(pacer.IsDrawDue());
    RunSeconds(0.6);
    EXPECT_TRUE(pacer.IsDrawDue()) << "once a second all the same";
}

}  // namespace
}  // namespace test
