/*
 * Checks how placement boxes and level markers behave while a level is authored, and what the
 * markers become when it is played. The first fixture edits boxes, alignments and panels, and
 * mostly lets the stage settle before reading, since box and controller pass their changes to each
 * other in its frames. The second bakes a level full of markers in a stage of its own,
 * instantiates it twice and fires the event that says a level is in place for one of the copies.
 * Comparing the two copies shows that the event stays within its level.
 */
#include <map>

#include "engine/render/debug_lines.h"
#include "engine/render/mesh_renderer.h"
#include "framework/behaviours/lifetime.h"
#include "gameplay/camera/camera_view_trigger.h"
#include "gameplay/level/check_point_on_contact.h"
#include "gameplay/level/checkpoint_instant.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/level/level_finish_activator.h"
#include "level_elements/authoring_test.h"
#include "level_elements/controllers/blocks.h"
#include "level_elements/controllers/checkpoints.h"
#include "level_elements/controllers/controller_floor.h"
#include "level_elements/controllers/landmarks.h"

namespace test {
namespace {

using namespace level_elements;
using enum BoxAlignment;
using gameplay::LevelController;

// Placement boxes and the markers of a level.
class PlacementTest : public AuthoringTest {};

TEST_F(PlacementTest, BoxesAreNumberedInOrderAndTheirContainerGoesWithTheLast) {
    auto& wall = Author<ControllerWall>("wall", Vec3{1});
    auto& floor = Author<ControllerFloor>("floor", {4, 0.5f, 8});
    // The number follows the order of creation and the rest is the element's name.
    EXPECT_EQ(BoxOf(wall).Name(), "rc0000 Wall");
    EXPECT_EQ(BoxOf(floor).Name(), "rc0001 Floor");
    // A box is there to be placed, not met: as a trigger it blocks nothing, and without materials
    // it draws nothing.
    EXPECT_TRUE(BoxOf(wall).Get<Collider>()->isTrigger);
    EXPECT_TRUE(BoxOf(wall).Get<MeshRenderer>()->Materials().empty());

    // The first controller made itself a level, with its controller, and both went into it.
    const Ref<Object> remotes = FindObject("Remotes"), level = FindObject("LEVEL");
    ASSERT_TRUE(remotes && level);
    EXPECT_TRUE(level->Get<LevelController>());
    EXPECT_EQ(BoxOf(floor).Parent(), remotes);
    EXPECT_EQ(wall.object.Parent(), level);
    EXPECT_EQ(floor.object.Parent(), level);

    // Keeps hold of the object itself, which has to be destroyed after the wall's has gone.
    const Ref<Object> floorObject = floor.object;
    wall.object.DestroyNow();
    Settle();
    // Destroying a controller's object takes its box along once the stage has settled, which
    // leaves the floor's box alone in the container.
    EXPECT_EQ(remotes->ChildCount(), 1);
    floorObject->DestroyNow();
    Settle();
    EXPECT_FALSE(remotes || level);
}

TEST_F(PlacementTest, ABoxFollowsItsParentAndKeepsToItsAlignment) {
    auto& base = Author<ControllerWall>("wall", {4, 2, 4});
    auto& top = Author<ControllerWall>("wall", {1, 0.5f, 1});
    RemoteControl &parent = *base.remoteControl, &child = *top.remoteControl;
    child.SetPosition({3, 0, 0});
    // Taking a parent keeps the child where it is and records the distance, here {3, 0, 0}. Each
    // later move of the parent applies that distance again.
    child.SetPlacementParent(parent);
    EXPECT_THAT(parent.placementChildren, testing::ElementsAre(Ref<RemoteControl>{child}));

    BoxOf(base).SetPosition({0, 0, 5});
    Settle();
    EXPECT_THAT(BoxOf(top).Position(), IsNear({3, 0, 5}));
    EXPECT_THAT(top.object.Position(), IsNear({3, 0, 5}));
    // A move by hand is kept as the child's new distance from its parent.
    BoxOf(top).SetPosition({3, 0, 7});
    Settle();
    BoxOf(base).SetPosition({});
    Settle();
    // The hand move put the child at z = 7 with its parent at z = 5, so 2 is the distance that
    // remains when the parent returns to the origin.
    EXPECT_THAT(BoxOf(top).Position(), IsNear({3, 0, 2}));

    child.SetAlignY(LeftIn);
    Settle();
    // LeftIn on y brings the two lower faces together. Half the child's height is 0.25 and half
    // the parent's is 1, so the child's centre ends up 0.75 below the parent's.
    EXPECT_NEAR(child.GetPlacementBounds().center.y - 0.25f, parent.GetPlacementBounds().center.y - 1, 1e-5f);
    // Choosing the mode that is already set clears it, so the setter works as a toggle.
    child.SetAlignY(LeftIn);
    EXPECT_EQ(child.alignY, None);

    // A manual scale holds the box, and the controller follows it.
    child.manualScale = true;
    BoxOf(top).SetLocalScale(Vec3{2});
    Settle();
    EXPECT_THAT(BoxOf(top).LocalScale(), IsNear({1, 0.5f, 1}));
    EXPECT_EQ(top.width, 1);

    child.alignX = Center;
    // Without a parent there is nothing to align to, so the modes are cleared on every axis and
    // the displacement becomes the box's own position.
    child.SetPlacementParent(nullptr);
    EXPECT_EQ(child.GetAlignment().modes, (std::array{None, None, None}));
    EXPECT_THAT(child.displacement, IsNear(BoxOf(top).Position()));
    EXPECT_TRUE(parent.placementChildren.empty());
}

TEST_F(PlacementTest, OnlyAQuarterTurnCarriesTheAlignmentRound) {
    // A turn of 90 degrees about y takes z to x and x to -z. So the RightIn with 2 on z moves to x
    // unchanged, while the LeftOut with 1 on x becomes RightOut with -1 on z. A turn of 45 degrees
    // has no matching axes and leaves the alignment as it was.
    const struct {
        float yaw;
        RemoteControl::Alignment turned;
    } cases[] = {
        {90, {{RightIn, None, RightOut}, {2, 0, -1}}},
        {-90, {{LeftIn, None, LeftOut}, {-2, 0, 1}}},
        {45, {{LeftOut, None, RightIn}, {1, 0, 2}}},
    };
    RemoteControl& box = *Author<ControllerWall>("wall", Vec3{1}).remoteControl;
    for (const auto& [yaw, turned] : cases) {
        // Set anew for each case, because a turn changes the alignment that the box holds.
        box.SetAlignment({{LeftOut, None, RightIn}, {1, 0, 2}});
        box.RotateAlignment({0, yaw, 0});
        EXPECT_EQ(box.GetAlignment(), turned) << yaw;
    }
}

TEST_F(PlacementTest, ABranchTurnedAQuarterStaysWhereItsTurnedAlignmentPutsIt) {
    auto& base = Author<ControllerWall>("wall", {4, 2, 4});
    auto& top = Author<ControllerWall>("wall", {1, 0.5f, 1});
    RemoteControl& child = *top.remoteControl;
    child.AlignTo(base.remoteControl, {{RightOut, None, None}, {0.5f, 0, 0}});
    Settle();
    // RightOut puts the child against the outside of the right face: half the base is 2, half the
    // child 0.5 and the offset 0.5, together 3.
    EXPECT_THAT(BoxOf(top).Position(), IsNear({3, 0, 0}));

    base.remoteControl->RotateWithChildren({0, 90, 0});
    // Read before the stage settles, to show that the turn itself moves the child and leaves it
    // under the common container, not under the base.
    EXPECT_THAT(BoxOf(top).Position(), IsNear({0, 0, -3}));
    EXPECT_EQ(BoxOf(top).Parent(), FindObject("Remotes"));
    Settle();
    // The turned alignment gives the same place as the turn did, -2 - 0.5 - 0.5 = -3 on z. If the
    // two disagreed, the child would jump at the next settling.
    EXPECT_EQ(child.GetAlignment(), (RemoteControl::Alignment{{None, None, LeftOut}, {0, 0, -0.5f}}));
    EXPECT_THAT(BoxOf(top).Position(), IsNear({0, 0, -3}));
    EXPECT_THAT(child.displacement, IsNear({0, 0, -3}));
}

TEST_F(PlacementTest, ASelectedBoxOutlinesItselfItsParentAndItsChildren) {
    auto& base = Author<ControllerWall>("wall", {4, 2, 4});
    auto& middle = Author<ControllerWall>("wall", Vec3{1});
    RemoteControl& box = *middle.remoteControl;
    box.SetPlacementParent(base.remoteControl);
    for (int i = 0; i < 2; ++i)
        Author<ControllerWall>("wall", Vec3{1}).remoteControl->SetPlacementParent(box);
    const auto outlines = [&] {
        // The frame's lines are one shared list, so the count starts from where it stood before
        // the box drew.
        const size_t before = DebugLines::OfThisFrame().size();
        box.DrawSelected();
        std::map<std::array<float, 3>, size_t> lines;
        for (const DebugLines::Line& line : DebugLines::OfThisFrame().subspan(before))
            ++lines[{line.color.r, line.color.g, line.color.b}];
        return lines;
    };
    // Each outline is a wire box drawn thick by twelve shifted copies.
    constexpr size_t kOutline = 13 * 12;
    using Lines = std::map<std::array<float, 3>, size_t>;
    // One box and its twelve copies make 13, with 12 edges each, so an outline is 156 lines of one
    // colour.
    EXPECT_EQ(outlines(), (Lines{{{1, 0, 0}, kOutline}, {{1, 1, 1}, kOutline}}));
    box.showChildrenBounds = true;
    // Picking is kept in static members and so concerns every box at once. While it is on, yellow
    // takes the place of red, and the two children add 312 green lines.
    RemoteControl::pickParent = true;
    RemoteControl::pickParentNew = base.remoteControl;
    EXPECT_EQ(outlines(), (Lines{{{0, 1, 0}, 2 * kOutline}, {{1, 1, 0}, kOutline}, {{1, 1, 1}, kOutline}}));
}

TEST_F(PlacementTest, MarkersKeepTheirSizeAndASpawnMarkerGoesWithItsZone) {
    auto& start = Author<ControllerLevelStart>("level_start", Vec3{1});
    // Even a manual scale, which would otherwise hold the box, gives way to a marker's fixed size.
    start.remoteControl->manualScale = true;
    BoxOf(start).SetLocalScale(Vec3{5});
    Settle();
    EXPECT_THAT(BoxOf(start).LocalScale(), IsNear({3, 0.125f, 3}));
    EXPECT_THAT(start.remoteControl->scale, IsNear({3, 0.125f, 3}));

    // The spawn marker stands in the middle of its zone's floor.
    auto& zone = Author<ControllerCheckPoint>("checkpoint_zone", {4, 3, 2});
    const Ref<Object> marker = zone.spawnPoint;
    ASSERT_TRUE(marker);
    // The zone is 3 high, so its floor is 1.5 below its centre, and the marker's centre stands
    // half a metre above that floor.
    EXPECT_THAT(marker->Position(), IsNear(zone.object.Position() - Vec3{0, 1, 0}));
    EXPECT_THAT(zone.object.LocalScale(), IsNear({4, 3, 2}));
    const RemoteControl& markerBox = *marker->Get<ControllerCheckPointSpawn>()->remoteControl;
    // The marker belongs to its zone: it comes and goes with the zone and cannot be removed or
    // copied by itself.
    EXPECT_FALSE(markerBox.destroyable || markerBox.duplicable);

    // A copy of the zone has its marker where the original's is, apart from the alignment.
    PanelOf<PresetsCheckPoint>(*zone.remoteControl).controllerSpawn->remoteControl->alignZOffset = 0.5f;
    Settle();
    auto& copy = Author<ControllerCheckPoint>("checkpoint_zone", Vec3{1});
    copy.CopyFromRemoteControl(*zone.remoteControl);
    Settle();
    EXPECT_THAT(copy.object.LocalScale(), IsNear({4, 3, 2}));
    EXPECT_THAT(copy.spawnPoint->Position(), IsNear(marker->Position()));

    BoxOf(zone).DestroyNow();
    // One frame is enough for the loss of the box to reach the zone and its marker.
    stage.RunFrame();
    EXPECT_FALSE(marker);
}

TEST_F(PlacementTest, MarkersPanelsAndNamesFollowTheirValuesWhileAuthoring) {
    auto& view = Author<ControllerCameraView>("camera_view", {3, 2, 5});
    PanelOf<PresetsCameraView>(*view.remoteControl).viewType = gameplay::CameraHorizontalFollowMode::fix;
    Settle();
    EXPECT_EQ(view.viewType, gameplay::CameraHorizontalFollowMode::fix);
    EXPECT_THAT(FindObject("LEVEL")->FindChild("Camera View/Volume")->LocalScale(), IsNear({3, 2, 5}));

    auto& checkpoint = Author<ControllerCheckpointInstant>("checkpoint", Vec3{1});
    checkpoint.checkPointNumber = 3;
    // The number is written straight to the controller, without a panel, and the names of both the
    // marker and its trigger have to follow.
    Settle();
    EXPECT_EQ(checkpoint.object.Name(), "CP  3");
    EXPECT_EQ(checkpoint.checkpointTrigger->object.Name(), "Checkpoint Trigger  3");
}

// The markers of a level in play.
class LevelPlacementTest : public EngineTest {
protected:
    // The markers' components must be registered before any test places them by name.
    LevelPlacementTest() { app::RegisterGameComponents(); }

    // Every marker in a level, as a level file leaves them.
    static std::unique_ptr<Object> BakeMarkers() {
        // The stage lives only as long as this function, so the tests get a finished level and
        // play it without an authoring stage. The caller owns the result.
        AuthoringStage stage;
        // Made before the markers, so that they join this level and the baked object contains
        // them.
        const Ref<Object> level = Object::Create("LEVEL");
        for (const std::string_view keys : {
                 R"("template": "elements/level_start")",
                 R"("template": "elements/level_end", "position": [0, 0, 30])",
                 R"("template": "elements/checkpoint", "position": [0, 0, 10],
                    "ControllerCheckpointInstant": {"checkPointNumber": 12})",
                 R"("template": "elements/checkpoint", "position": [0, 0, 14])",
                 R"("template": "elements/checkpoint_zone", "position": [0, 0, 20],
                    "ControllerCheckPoint": {"height": 3})",
                 R"("template": "elements/camera_view", "ControllerCameraView": {"viewType": "slow"})",
                 R"("template": "elements/button", "position": [2, 0, 25])",
                 R"("name": "Spawn", "ControllerBallSpawnPoint": {})",
                 R"("name": "Stand", "position": [-3, 0, 5], "ControllerFixedSize": {})",
             })
            Place(fmt::format("{{{}}}", keys));
        // The markers build their own parts in the stage's frames, so a few have to pass before
        // the level is baked.
        for (int frame = 0; frame < 4; ++frame) stage.RunFrame();
        return stage.Bake(*level);
    }

    // Lists direct children only; a name deeper down does not appear.
    static std::vector<std::string> NamesUnder(const Object& root) {
        std::vector<std::string> names;
        for (const Ref<Object>& child : root.Children()) names.push_back(child->Name());
        return names;
    }
};

TEST_F(LevelPlacementTest, MarkersTurnIntoWhatTheLevelPlaysWithOnlyOnTheirOwnLevelsEvent) {
    const std::unique_ptr<Object> markers = BakeMarkers();
    const Ref<Object> level = Instantiate(*markers), other = Instantiate(*markers);
    const size_t controllers = other->GetAllInChildren<ControllerGeneric>().size();
    // Nine markers are placed above, and the checkpoint zone brings the tenth, its own spawn
    // marker.
    EXPECT_EQ(controllers, 10u);

    LevelController::FireLevelInPlace(level);
    EXPECT_EQ(other->GetAllInChildren<ControllerGeneric>().size(), controllers);
    // A replaced marker is renamed at once but stays until a frame has run. The new name keeps it
    // from being found under the old one in the meantime.
    EXPECT_THAT(NamesUnder(*level), testing::IsSupersetOf({"will_destroy_CP  12", "will_destroy_CP"}));
    // Each checkpoint leaves four parts directly usable in the level. The number follows after two
    // spaces, and a checkpoint without one has the bare name.
    for (const std::string_view name : {"Trigger", "Particles", "Body", "Dummy Ball"}) {
        EXPECT_TRUE(level->FindChild(fmt::format("Checkpoint {}  12", name))) << name;
        EXPECT_TRUE(level->FindChild(fmt::format("Checkpoint {}", name))) << name;
    }
    EXPECT_EQ(
        level->FindChild("Checkpoint Trigger  12")->Get<gameplay::CheckpointInstant>()->checkPointNumber, 12);

    // The zone's spawn point is made anew where its marker stood.
    const auto& zone = *level->FindChild("Checkpoint")->Get<gameplay::CheckPointOnContact>();
    ASSERT_TRUE(zone.spawnPointObject);
    EXPECT_EQ(zone.spawnPointObject->Name(), "generated temporary spawn point");
    EXPECT_EQ(zone.spawnPointObject->Parent().Get(), &zone.object);
    // The zone at {0, 0, 20} is 3 high, and its marker stood 1 below the centre. The new point is
    // a child of the zone, so it is the world position that is compared.
    EXPECT_THAT(zone.spawnPointObject->Position(), IsNear({0, -1, 20}));
    EXPECT_TRUE(zone.object.isStatic);

    const Ref<Object> volume = level->FindChild("CameraViewSwitch");
    ASSERT_TRUE(volume);
    // The value written in the marker's keys has to survive both the baking and the conversion.
    EXPECT_EQ(volume->Get<gameplay::CameraViewTrigger>()->cameraViewType,
              gameplay::CameraHorizontalFollowMode::slow);
    EXPECT_TRUE(level->FindChild("ButtonBody"));
    EXPECT_TRUE(level->FindChild("ButtonActivator")->Get<gameplay::LevelFinishActivator>());

    // Lets the renamed markers be destroyed; the names are collected after this.
    RunFrames();
    std::vector<std::string> names = NamesUnder(*level);
    EXPECT_THAT(names, testing::IsSupersetOf({"Level Start", "Level Finish", "Spawn", "Stand", "Checkpoint",
                                              "CameraViewSwitch", "ButtonBody", "ButtonActivator"}));
    EXPECT_THAT(names, testing::Each(testing::Not(testing::AnyOf(
                           testing::StartsWith("will_destroy_"), testing::StartsWith("CP"),
                           testing::StartsWith("Spawn Marker"), testing::StartsWith("Camera View")))));
    // Only the markers that stay have their controllers still.
    EXPECT_EQ(level->GetAllInChildren<ControllerGeneric>().size(), 2u);
    EXPECT_TRUE(level->FindChild("Spawn")->Get<ControllerBallSpawnPoint>());
    EXPECT_EQ(level->FindChild("Level Start")->ChildCount(), 2);
    // Checked again after the frames, since a late destruction could still have reached the other
    // level.
    EXPECT_EQ(other->GetAllInChildren<ControllerGeneric>().size(), controllers);
}

}  // namespace
}  // namespace test
