/*
 * Builds belts, slopes, pipes and platforms in the authoring stage and checks the sizes, angles
 * and positions that their controllers work out. A test sets a size or a panel value, then reads
 * the transforms of the pieces; a panel value needs a Settle before the controller and its pieces
 * show it. The expected numbers follow from trigonometry on the box, so a change to a shape's
 * formula appears here as a changed number. Two tests go on to PrepareForGame, which converts a
 * platform for play.
 */
#include "engine/render/mesh_renderer.h"
#include "level_elements/authoring_test.h"
#include "level_elements/behaviours/platform_mobile.h"
#include "level_elements/controllers/controller_conveyor.h"
#include "level_elements/controllers/controller_pipe.h"
#include "level_elements/controllers/controller_platform_mobile.h"
#include "level_elements/controllers/controller_platform_mobile_slope.h"
#include "level_elements/controllers/controller_platform_temporary.h"

namespace test {
namespace {

using namespace level_elements;

class MovingControllersTest : public AuthoringTest {};

// The largest distance from a corner of one piece's end ring to the nearest corner of the other piece.
float SeamBetween(const Object& joint, float end, const Object& other) {
    const auto cornersOf = [](const Object& piece) {
        return piece.Get<MeshRenderer>()->SharedMesh()->Positions();
    };
    // The result is the worst of the nearest distances, so one corner out of place is enough to
    // show a gap. A joint with no corner on the ring gives 0.
    float widest = 0;
    for (const Vec3& corner : cornersOf(joint)) {
        // With end 1 the ring is slanted: a corner at x = 0.5 is on it at z = 1.5, and one at x =
        // -0.5 at z = 0.5. With end 0 the same formula picks the flat ring at z = 0.
        if (std::abs(corner.z - end * (1 + corner.x)) > 1e-4f) continue;
        float nearest = 1e9f;
        // Pieces have their own scales and rotations, so their corners can be compared only in
        // world space.
        for (const Vec3& match : cornersOf(other))
            nearest = std::min(nearest, Distance(joint.TransformPoint(corner), other.TransformPoint(match)));
        widest = std::max(widest, nearest);
    }
    return widest;
}

TEST_F(MovingControllersTest, ASlopesSlabAndPrismsHaveTheirWorkedSizes) {
    // Slab and prism scales are four times their metres: 44.677 is 11.169 m and 2 is 0.5 m thick.
    // With a = 29.128 degrees a prism measures 0.5 * tan(a / 2) = 0.13, scaled 0.520, and tan(a) =
    // (6 - 0.5) / (10 - 0.13).
    const struct {
        Vec3 asked, box;
        float angle;
        Vec3 slab, prism;
    } cases[] = {
        {{1, 6, 10}, {1, 6, 10}, 29.128f, {4, 2, 44.677f}, {4, 0.520f, 2}},
        // The slab's thickness spans the box's diagonal, so even the lowest box tilts it.
        {{1, 0.5f, 10}, {1, 1, 10}, 2.866f, {4, 2, 39.948f}, {4, 0.050f, 2}},
    };
    auto& slope = Author<ControllerFloorSlope>("slope", Vec3{3});
    for (const auto& [asked, box, angle, slab, prism] : cases) {
        // The same slope is resized for every case, so nothing of an earlier size may linger in
        // the pieces.
        Resize(slope, asked);
        EXPECT_THAT(BoxOf(slope).LocalScale(), IsNear(box));
        // Euler angles are read from 0 to 360, so a tilt of -29.128 degrees comes back as 330.872.
        EXPECT_NEAR(ToEuler(slope.cub->LocalRotation()).x, 360 - angle, 1e-3f);
        EXPECT_THAT(slope.cub->LocalScale(), IsNear(slab, 2e-3f));
        for (const Ref<Object>& piece : slope.Prisms())
            EXPECT_THAT(piece->LocalScale(), IsNear(prism, 2e-3f));
    }
    // These two undo the angle, each taking the other side and the thickness: 9.87 * tan(29.128) =
    // 5.5, and the thickness of 0.5 makes it 6 again.
    EXPECT_NEAR(SlopeGeometry::LengthFor(29.128f, 6, 0.5f), 10, 1e-3f);
    EXPECT_NEAR(SlopeGeometry::HeightFor(29.128f, 10, 0.5f), 6, 1e-3f);
}

TEST_F(MovingControllersTest, ASlopesPanelKeepsItsLockedSideAndItsAngleInBounds) {
    auto& slope = Author<ControllerFloorSlope>("slope", {1, 6, 10});
    auto& panel = PanelOf<PresetsFloorSlope>(*slope.remoteControl);
    panel.lockHeight = true;
    Settle();
    panel.angle = 95;
    Settle();
    EXPECT_EQ(panel.angle, 89);
    // The height is locked, so the length gives way: at 89 degrees it shrinks to about 0.59.
    EXPECT_THAT(slope.Size(), IsNear({1, 6, SlopeGeometry::LengthFor(89, 6, 0.5f)}));

    panel.lockLenght = true;
    Settle();
    panel.angle = 40;
    Settle();
    // With both sides locked the angle is worked out again from the size, so 40 is overruled. That
    // round trip through the length is why the comparison has a tolerance.
    EXPECT_NEAR(panel.angle, 89, 1e-3f);
    EXPECT_EQ(slope.unghiRampa, panel.angle);
}

TEST_F(MovingControllersTest, TheEndBumpSitsWhereTheBeltCarriesTo) {
    const struct {
        float asked, speed, thickness, z;
    } cases[] = {{-5, -5, 0.085f, -4.9575f}, {0, 0, 0, 5}, {40, 25, 0.425f, 4.7875f}};
    auto& belt = Author<ControllerConveyor>("conveyor", {3, 0.5f, 10});
    // The speed is held to 25, and the bump's thickness is 0.017 * |speed|, so 25 gives 0.425. Its
    // centre lies half a thickness inside the end at 5 or, for a negative speed, at -5: 5 - 0.2125
    // = 4.7875. At speed 0 it is flat and stays at the forward end.
    for (const auto& [asked, speed, thickness, z] : cases) {
        PanelOf<PresetsConveyor>(*belt.remoteControl).speed = asked;
        Settle();
        EXPECT_EQ(belt.speed, speed);
        EXPECT_THAT(belt.marginEnd->LocalScale(), IsNear({3, 2, thickness}));
        EXPECT_THAT(belt.marginEnd->LocalPosition(), IsNear({0, -0.245f, z}));
    }

    auto& slope = Author<ControllerConveyorSlope>("conveyor_slope", {1, 6, 10});
    PanelOf<PresetsConveyorSlope>(*slope.remoteControl).speed = 40;
    Settle();
    // The sloped belt keeps a speed of 40, which the level belt would cut to 25.
    EXPECT_EQ(slope.speed, 40);
    // Measured in the slab's own space, where its end is at 0.125 and a distance in metres is
    // divided by the slab's scale. Half the bump's thickness is 0.0085 * 40 = 0.34, hence the
    // division by 44.677.
    EXPECT_THAT(slope.cub->InverseTransformPoint(slope.marginEnd->Position()),
                IsNear({0, -0.245f / 2, 0.125f - 0.0085f * 40 / 44.677f}));
}

TEST_F(MovingControllersTest, PipesHaveTheirWorkedSizes) {
    auto& slope = Author<ControllerPipeSlope>("pipe_slope", {1, 6, 10});
    // The rise is the height less the pipe's width, 6 - 1 = 5, and the bend takes tan(a / 2) =
    // 0.2413 off the length, so tan(a) = 5 / 9.7587. The straight part is the hypotenuse 10.965
    // less the same 0.2413, which is 10.724.
    EXPECT_NEAR(slope.unghiRampa, 27.129f, 1e-3f);
    EXPECT_THAT(slope.cub->LocalScale(), IsNear({1, 10.724f, 1}, 1e-3f));
    EXPECT_NEAR(slope.prisma1->LocalScale().z, 0.2413f, 1e-4f);
    // A pipe may fall by less than its width, down to level.
    Resize(slope, {1.5f, 1, 10});
    EXPECT_THAT(BoxOf(slope).LocalScale(), IsNear({1.5f, 1.5f, 10}));
    Resize(slope, {2, 3, 8});
    EXPECT_THAT(BoxOf(slope).LocalScale(), IsNear({2, 3, 8}));
    EXPECT_NEAR(slope.unghiRampa, 7.24f, 0.01f);

    auto& corner = Author<ControllerPipeCorner>("pipe_corner", {1, 6, 10});
    // Here the width comes off both sides: a rise of 5 over a run of 9 gives 29.055 degrees and a
    // straight part of 10.296. The lower bend turns through the other 60.945 degrees, so its piece
    // measures tan(30.47) = 0.5884, and the upper one tan(14.53) = 0.2591.
    EXPECT_NEAR(corner.unghiRampa, 29.055f, 1e-3f);
    EXPECT_NEAR(corner.cub->LocalScale().y, 10.296f, 1e-3f);
    EXPECT_NEAR(corner.prisma2->LocalScale().z, 0.5884f, 1e-4f);
    EXPECT_NEAR(corner.prisma3->LocalScale().z, 0.2591f, 1e-4f);

    auto& panel = PanelOf<PresetsPipeCorner>(*corner.remoteControl);
    panel.lockHeight = true;
    panel.angle = 45;
    Settle();
    // At 45 degrees the run equals the rise of 5, and adding the width of 1 gives a length of 6.
    EXPECT_THAT(corner.Size(), IsNear({1, 6, 6}));
}

TEST_F(MovingControllersTest, APipesPiecesMeetWithoutASeam) {
    const auto expectSealed = [](const ControllerJointedPipe& pipe) {
        // The pieces form a chain: prisma1, prisma2, cub, prisma3, prisma4. The slanted rings meet
        // inside the two bends and the flat ones meet the straight part.
        EXPECT_LT(SeamBetween(*pipe.prisma1, 1, *pipe.prisma2), 1e-3f);
        EXPECT_LT(SeamBetween(*pipe.prisma2, 0, *pipe.cub), 1e-3f);
        EXPECT_LT(SeamBetween(*pipe.prisma3, 0, *pipe.cub), 1e-3f);
        EXPECT_LT(SeamBetween(*pipe.prisma3, 1, *pipe.prisma4), 1e-3f);
    };
    for (const Vec3& size : {Vec3{1, 6, 10}, Vec3{2, 9, 3}, Vec3{2, 2, 2}, Vec3{2, 3, 8}}) {
        SCOPED_TRACE(testing::PrintToString(size));
        expectSealed(Author<ControllerPipeSlope>("pipe_slope", size));
        expectSealed(Author<ControllerPipeCorner>("pipe_corner", size));
    }
}

TEST_F(MovingControllersTest, ABendDropsThePiecesThatHaveNoLength) {
    // A height equal to the width leaves no rise, so the upper piece goes; a length equal to the
    // width leaves no run, so the lower one goes. When both are equal the straight part goes
    // instead. The later cases also need pieces switched on again that an earlier one switched
    // off.
    const struct {
        Vec3 size;
        bool lower, middle, upper;
    } cases[] = {{{1, 1, 10}, true, true, false},
                 {{1, 6, 1}, false, true, true},
                 {{1, 1, 1}, true, false, true},
                 {{1, 6, 10}, true, true, true}};
    auto& corner = Author<ControllerPipeCorner>("pipe_corner", Vec3{3});
    for (const auto& [size, lower, middle, upper] : cases) {
        Resize(corner, size);
        EXPECT_EQ(corner.prisma1->IsActiveSelf(), lower);
        EXPECT_EQ(corner.cub->IsActiveSelf(), middle);
        EXPECT_EQ(corner.prisma4->IsActiveSelf(), upper);
    }
}

TEST_F(MovingControllersTest, ASlopedPlatformHandsOverItsMarkersAndPrisms) {
    auto& slope = Author<ControllerPlatformMobileSlope>("platform_mobile_slope", {1, 6, 10});
    EXPECT_THAT(slope.start->Position() - slope.object.Position(), IsNear({0, 0, -10}));
    EXPECT_THAT(slope.finish->Position() - slope.object.Position(), IsNear({0, 0, 10}));

    // Held apart from the controller so that the slab can be read, and the markers seen to be
    // gone, after the conversion.
    const Ref<Object> slab = slope.cub, start = slope.start, finish = slope.finish;
    slope.PrepareForGame();
    const PlatformMobile& platform = *slab->Get<PlatformMobile>();
    EXPECT_THAT(platform.startPositionOffset, IsNear({0, 0, -10}));
    // Exactly four offsets are expected, the first and last at opposite ends of the box: half of 6
    // is 3 and half of 10 is 5.
    EXPECT_THAT(platform.dependenciesOffsets,
                testing::ElementsAre(IsNear({0, -3, -5}), testing::_, testing::_, IsNear({0, 3, 5})));
    EXPECT_FALSE(start || finish);
}

TEST_F(MovingControllersTest, MarkersGoWithTheirPlatformsBoxAndAreMissedAtConversion) {
    auto& platform = Author<ControllerPlatformMobile>("platform_mobile", {3, 0.5f, 4});
    platform.SetEnabled(false);
    BoxOf(platform).DestroyNow();
    Settle();
    EXPECT_FALSE(platform.start || platform.finish);
    EXPECT_THAT(ErrorOf([&] { platform.PrepareForGame(); }), testing::HasSubstr("has no start marker"));
}

TEST_F(MovingControllersTest, ADuplicatePlatformHasItsOwnMarkersInTheSameLayout) {
    auto& original = Author<ControllerPlatformMobile>("platform_mobile", {3, 0.5f, 4});
    auto& panel = PanelOf<PresetsPlatformMobile>(*original.remoteControl);
    panel.speed = 3;
    panel.controllerFinish->remoteControl->alignXOffset = 7;
    panel.SetPositionControllerStart({2, 1, 20});
    Settle();

    auto& copy = Author<ControllerPlatformMobile>("platform_mobile", Vec3{1});
    copy.CopyFromRemoteControl(*original.remoteControl);
    Settle();
    EXPECT_EQ(copy.speed, 3);
    EXPECT_THAT(copy.finish->Position(), IsNear(original.finish->Position()));

    PanelOf<PresetsPlatformMobile>(*copy.remoteControl).SetPositionControllerStart({2, 1, 50});
    Settle();
    // The start went from z = 20 to z = 50 for the copy alone. Had the two shared a marker, the
    // original would have moved along and the difference would not be 30.
    EXPECT_THAT(copy.object.Position() - original.object.Position(), IsNear({0, 0, 30}));
    EXPECT_THAT(copy.finish->Position() - original.finish->Position(), IsNear({0, 0, 30}));
}

TEST_F(MovingControllersTest, AFadeLastsATenthOfASecondAtLeast) {
    auto& slab = Author<ControllerPlatformTemporary>("platform_temporary", {3, 0.5f, 4});
    PanelOf<PresetsPlatformTemporary>(*slab.remoteControl).fadeTime = 0;
    Settle();
    EXPECT_EQ(slab.fadeTime, 0.1f);
    EXPECT_THAT(slab.cub->Get<MeshRenderer>()->WorldBounds().size, IsNear({3, 0.5f, 4}));
}

}  // namespace
}  // namespace test
