/*
 * Checks the geometry that the building blocks derive from their boxes: the scale and place of
 * each piece, the texture coordinates written into its mesh, and the layout of bumps on a surface.
 * A test authors an element, changes its box, panel or fields, lets the stage settle and compares
 * the pieces, which it finds by name under the controller. Expected numbers come from the
 * element's size in metres, while many meshes need a scale of four for each metre. The bump tests
 * find their pieces in a separate container named after the surface.
 */
#include "level_elements/controllers/blocks.h"

#include <ranges>

#include "engine/render/mesh_renderer.h"
#include "level_elements/authoring_test.h"
#include "level_elements/controllers/bumpy_surface.h"
#include "level_elements/controllers/controller_floor.h"

namespace test {
namespace {

using namespace level_elements;
using testing::UnorderedElementsAreArray;

// The static building blocks, with their shipped templates and meshes.
class BlocksTest : public AuthoringTest {
protected:
    // The order is that of the mesh's vertices, so tests can address a corner by its index.
    static const std::vector<Vec2>& UvsOf(const Object& piece) {
        return piece.Get<MeshRenderer>()->SharedMesh()->Uvs();
    }
    static Object& Piece(const ControllerGeneric& controller, std::string_view name) {
        return *controller.object.FindChild(name);
    }
};

TEST_F(BlocksTest, AFloorsBlockAndMarginsFillItsBox) {
    // In the first row the side margins are 0.12 m wide and the forward and back ones 0.04 m. The
    // block keeps 4 - 2 * 0.12 = 3.76 by 6 - 2 * 0.04 = 5.92. Margins are scaled by four: the
    // forward one is 4 * 3.76 = 15.04 long, as it fits between the side ones, and those run the
    // full 4 * 6 = 24. A margin's centre is half its width inside the edge: 3 - 0.02 = 2.98 and 2
    // - 0.06 = 1.94.
    const struct {
        std::string_view keys;
        // The height asked for is ignored, as a floor is 0.5 m thick: 9 becomes 0.5.
        Vec3 asked, box;
        // The block's and the forward and right margins' local poses.
        Vec3 block, forward, forwardAt, right, rightAt;
    } cases[] = {
        {"",
         {4, 9, 6},
         {4, 0.5f, 6},
         {3.76f, 2, 5.92f},
         {15.04f, 2, 0.16f},
         {0, 0, 2.98f},
         {0.48f, 2, 24},
         {1.94f, 0, 0}},
        // Margins are a centimetre at least.
        {R"("ControllerFloor": {"marginLateralWidth": 0.001, "marginForwardWidth": 0})",
         {4, 0.5f, 6},
         {4, 0.5f, 6},
         {3.98f, 2, 5.98f},
         {15.92f, 2, 0.04f},
         {0, 0, 2.995f},
         {0.04f, 2, 24},
         {1.995f, 0, 0}},
        {"",
         {2, 0.5f, 0},
         {2, 0.5f, 0.0001f},
         {1.76f, 2, -0.0799f},
         {7.04f, 2, 0.16f},
         {0, 0, -0.01995f},
         {0.48f, 2, 0.0004f},
         {0.94f, 0, 0}},
    };
    // A length of 0 is raised to 0.0001, and the margins are still taken off it in the last row:
    // 0.0001 - 0.08 = -0.0799 for the block, and 0.00005 - 0.02 = -0.01995 for the forward
    // margin's place.
    for (const auto& [keys, asked, box, block, forward, forwardAt, right, rightAt] : cases) {
        SCOPED_TRACE(asked.z);
        const auto& floor = Author<ControllerFloor>("floor", asked, keys);
        EXPECT_THAT(BoxOf(floor).LocalScale(), IsNear(box));
        // Half the fixed thickness of 0.5 below the floor's origin.
        EXPECT_THAT(Piece(floor, "FloorBlock").LocalPosition(), IsNear({0, -0.25f, 0}));
        EXPECT_THAT(Piece(floor, "FloorBlock").LocalScale(), IsNear(block));
        EXPECT_THAT(Piece(floor, "Forward").LocalScale(), IsNear(forward));
        EXPECT_THAT(Piece(floor, "Forward").LocalPosition(), IsNear(forwardAt));
        EXPECT_THAT(Piece(floor, "Back").LocalPosition(), IsNear(-forwardAt));
        EXPECT_THAT(Piece(floor, "Right").LocalScale(), IsNear(right));
        EXPECT_THAT(Piece(floor, "Right").LocalPosition(), IsNear(rightAt));
        EXPECT_THAT(Piece(floor, "Left").LocalPosition(), IsNear(-rightAt));
        EXPECT_THAT(Piece(floor, "Ground").LocalScale(), IsNear(box));
        floor.object.DestroyNow();
    }
}

TEST_F(BlocksTest, AFloorWithoutAllItsMarginsIsOneBlockAndNamesItsGround) {
    auto& floor = Author<ControllerFloor>("floor", {4, 0.5f, 6});
    Object& forward = Piece(floor, "Forward");
    // With one margin gone the floor no longer lays out a border, and the next resize makes its
    // block fill the whole box.
    Piece(floor, "Left").DestroyNow();
    Resize(floor, {3, 0.5f, 5});
    EXPECT_THAT(Piece(floor, "FloorBlock").LocalScale(), IsNear({3, 2, 5}));
    // The margins that are left aren't touched: this is still the scale from the first size, 4 by
    // 6.
    EXPECT_THAT(forward.LocalScale(), IsNear({15.04f, 2, 0.16f}));
    EXPECT_FALSE(floor.object.FindChild("Block"));

    const auto& ice = Author<ControllerFloor>("floor_ice", {4, 0.5f, 6});
    // The ground type shows in the block's name, where other code and the tests find it.
    EXPECT_TRUE(ice.object.FindChild("FloorBlockSlippery"));
}

TEST_F(BlocksTest, TexturesKeepTheirDensityOnFloorsWallsBlocksAndRamps) {
    // The floor's top repeats every 4 m, its sides every 2 m, and its underside keeps the mesh's.
    const auto& floor = Author<ControllerFloor>("floor_ice", {4, 0.5f, 6});
    const std::vector<Vec2>& slab = UvsOf(Piece(floor, "FloorBlockSlippery"));
    // Coordinates spread evenly about 0.5. The top's 6 m make 6 / 4 = 1.5 repeats, so -0.25 to
    // 1.25; the sides make 4 / 2 = 2, so -0.5 to 1.5, and 6 / 2 = 3, so -1 to 2. The first four
    // belong to the underside. All are multiples of a quarter, which floats hold exactly, so they
    // can be compared for equality.
    const std::vector<Vec2> expected{
        {1, 1},    {0, 0},     {0, 1},     {1, 0},    {1, 1.25f}, {0, -0.25f}, {0, 1.25f}, {1, -0.25f},
        {1.5f, 0}, {-0.5f, 1}, {-0.5f, 0}, {1.5f, 1}, {1.5f, 0},  {-0.5f, 1},  {-0.5f, 0}, {1.5f, 1},
        {-1, 0},   {2, 1},     {2, 0},     {-1, 1},   {2, 0},     {-1, 1},     {-1, 0},    {2, 1},
    };
    EXPECT_EQ(slab, expected);

    // A wall repeats every 0.8 m.
    const auto& wall = Author<ControllerWall>("wall", {2, 1, 4});
    // For the face of 4 by 2 m, 4 / 0.8 = 5 repeats about 0.5 run from -2 to 3, and 2 / 0.8 = 2.5
    // run from -0.75 to 1.75.
    EXPECT_THAT(UvsOf(Piece(wall, "Cube")),
                testing::IsSupersetOf({Vec2{3, 1.75f}, Vec2{-2, -0.75f}, Vec2{3, 5.5f}, Vec2{5.5f, -0.75f}}));

    const auto& block = Author<ControllerDecoration>("decoration", {2, 1, 4});
    const std::vector<Vec2>& stone = UvsOf(Piece(block, "Decoration"));
    EXPECT_THAT(Piece(block, "Decoration").LocalScale(), IsNear({2, 4, 4}));
    EXPECT_THAT(Piece(block, "Decoration").LocalPosition(), IsNear({0, -0.5f, 0}));
    // The stone repeats every 4 m about 0.5: 2 m of width cover 0.25 to 0.75, 1 m of height 0.375
    // to 0.625, and 4 m of length 0 to 1.
    EXPECT_EQ(stone[4], Vec2(0.75f, 1));
    EXPECT_EQ(stone[9], Vec2(0.25f, 0.625f));
    EXPECT_EQ(stone[14], Vec2(0.75f, 0.375f));
    EXPECT_EQ(stone[18], Vec2(0, 0.375f));
    EXPECT_EQ(stone[21], Vec2(1, 0.625f));

    // Only the slanted faces of a ramp are rewritten, and repeat every 3 m across.
    const auto& ramp = Author<ControllerRamp>("ramp", {1.5f, 1, 2});
    const Object& wedge = Piece(ramp, "RampFlat");
    // The template's own mesh gives the coordinates from before the rewrite. The built piece has
    // the same vertices in the same order, so one index serves both.
    const Mesh& original =
        *Template{"elements/ramp"}.Root().FindChild("Wedge")->Get<MeshRenderer>()->SharedMesh();
    const std::vector<Vec2>& uvs = UvsOf(wedge);
    for (size_t i = 0; i < uvs.size(); ++i) {
        const Vec3 normal = original.Normals()[i];
        // A normal with both a y and a z part belongs to a slanted face; those of the underside,
        // the back and the flanks lie along one axis.
        const bool slanted = normal.y != 0 && normal.z != 0;
        // The ramp is 1.5 m wide, so 1.5 / 3 = 0.5 repeats lie about the middle, from 0.25 to
        // 0.75. Only u changes, v stays the mesh's.
        const Vec2 across{0.5f + Sign(original.Positions()[i].x) * 0.25f, original.Uvs()[i].y};
        EXPECT_EQ(uvs[i], slanted ? across : original.Uvs()[i]) << i;
    }
}

TEST_F(BlocksTest, ARampIsNamedByItsTypeAndItsPanelSetsItsAngle) {
    auto& ramp = Author<ControllerRamp>("ramp", {2, 1, 1});
    auto& panel = *BoxOf(ramp).Get<PresetsRamp>();
    EXPECT_NEAR(panel.angle, 45, 1e-4f);
    EXPECT_EQ(ramp.object.LocalScale(), Vec3(2, 1, 1));

    panel.SeteazaUnghiPastrezaInaltimea(30);
    Settle();
    // The height of 1 is kept and the length follows: 1 / tan 30° = 1.732.
    EXPECT_THAT(ramp.object.LocalScale(), IsNear({2, 1, 1.7320508f}));
    EXPECT_NEAR(panel.angle, 30, 1e-4f);
    panel.SeteazaUnghiPastreazaLungimea(60);
    Settle();
    // This time the length is kept and the height follows: 1.732 * tan 60° = 3.
    EXPECT_THAT(BoxOf(ramp).LocalScale(), IsNear({2, 3, 1.7320508f}));

    // The 7 stands for a value outside the enum, which must fall back to the plain name instead of
    // failing.
    const std::pair<JumpRampType, std::string_view> names[] = {{JumpRampType::Curved, "RampCurved"},
                                                               {JumpRampType::Circular, "RampCircular"},
                                                               {static_cast<JumpRampType>(7), "Ramp"}};
    for (const auto& [type, name] : names) {
        ramp.rampType = type;
        Settle();
        EXPECT_EQ(ramp.object.Child(0).Name(), name);
    }
}

TEST_F(BlocksTest, ASlopeRebuildsOnlyForANewSizeOrWhenAsked) {
    auto& slope = Author<ControllerFloorSlope>("slope", {1, 6, 10});
    // A scale set by hand serves as a marker: it survives as long as the slope isn't rebuilt.
    // Moving the box changes its position but not its size, so the slope follows and the marker
    // stays.
    slope.cub->SetLocalScale(Vec3{1});
    BoxOf(slope).SetPosition({0, 2, 5});
    Settle();
    EXPECT_THAT(slope.object.Position(), IsNear({0, 2, 5}));
    EXPECT_EQ(slope.cub->LocalScale(), Vec3{1});
    slope.needsRefresh = true;
    Settle();
    // The request is used up by one rebuild; were the flag left set, the slope would rebuild every
    // frame.
    EXPECT_FALSE(slope.needsRefresh);
    EXPECT_THAT(slope.cub->LocalScale(), IsNear({4, 2, 44.677f}, 1e-3f));

    // With both locks closed, the box decides the angle.
    auto& panel = PanelOf<PresetsFloorSlope>(*slope.remoteControl);
    panel.lockLenght = panel.lockHeight = true;
    Settle();
    panel.angle = 40;
    Settle();
    EXPECT_THAT(BoxOf(slope).LocalScale(), IsNear({1, 6, 10}));
    // The 40 written to the panel is overwritten with the angle that follows from the unchanged
    // box.
    EXPECT_NEAR(panel.angle, 29.128f, 1e-3f);
}

TEST_F(BlocksTest, ASlopesRunningSurfaceRepeatsEvery4mAndItsUpperPrismsCarryItOn) {
    // The slab is scaled (4, 2, 44.677) and the prisms (4, 0.5197, 2); the slab's texture ends at v -0.89614.
    const auto& slope = Author<ControllerFloorSlope>("slope", {1, 6, 10}, R"("tag": "slippery")");
    // The slab is 44.677 / 4 = 11.169 m long, which makes 2.792 repeats about 0.5, so v runs from
    // 1.89614 to -0.89614. A prism is 0.5197 / 4 = 0.13 m long, or 0.03248 repeats. Prism 3
    // therefore goes on from -0.89614 to -0.92862, and prism 4 from there to -0.96110, so no seam
    // shows between them.
    const struct {
        std::string piece;
        size_t vertex;
        Vec2 uv;
    } cases[] = {
        {"FloorSlopeSlippery", 4, {0.625f, 1.89614f}},
        {"FloorSlopeSlippery", 5, {0.375f, -0.89614f}},
        {"FloorSlopeSlippery", 16, {3.29229f, 1}},
        {"FloorSlopeSlippery", 21, {3.29229f, 0}},
        {"FloorSlopePrism1Slippery", 0, {0.25f, 1}},
        {"FloorSlopePrism1Slippery", 14, {0.48376f, 0}},
        {"FloorSlopePrism2Slippery", 16, {0.48376f, 1}},
        {"FloorSlopePrism3Slippery", 16, {0.48376f, 0}},
        {"FloorSlopePrism3Slippery", 8, {0.375f, -0.92862f}},
        {"FloorSlopePrism3Slippery", 9, {0.625f, -0.89614f}},
        {"FloorSlopePrism4Slippery", 8, {0.625f, -0.92862f}},
        {"FloorSlopePrism4Slippery", 9, {0.375f, -0.96110f}},
        {"FloorSlopePrism4Slippery", 0, {0.25f, 0}},
    };
    for (const auto& [piece, vertex, uv] : cases) {
        const Vec2 written = UvsOf(Piece(slope, piece))[vertex];
        EXPECT_NEAR(written.x, uv.x, 1e-4f) << piece << " " << vertex;
        EXPECT_NEAR(written.y, uv.y, 1e-4f) << piece << " " << vertex;
    }
}

// A bumpy surface of its own, with the shipped bump.
class BumpsTest : public AuthoringTest {
protected:
    BumpySurface& Surface(Vec3 scale, float size = 1, float distance = 1) {
        const Ref<Object> surface = Place(fmt::format(
            R"({{"name": "Ground", "scale": [{}, {}, {}], "BumpySurface": {{"bumpTemplate": "elements/parts/bump",
                 "bumpSize": {}, "bumpDistace": {}}}}})",
            scale.x, scale.y, scale.z, size, distance));
        Settle();
        return *surface->Get<BumpySurface>();
    }
    // Looks the container up afresh at each call, since it may have been deleted and made again.
    // Without one the list is empty.
    static std::vector<Ref<Object>> Bumps() {
        const Ref<Object> container = FindObject("Ground - BUMPS");
        return container ? container->Children() : std::vector<Ref<Object>>{};
    }
    static std::vector<Vec3> Places() {
        std::vector<Vec3> places;
        for (const Ref<Object>& bump : Bumps()) places.push_back(bump->LocalPosition());
        return places;
    }
};

// The rows are √3/2 apart, and every other row is shifted by half a bump.
TEST_F(BumpsTest, BumpsArePackedInHexagonsFromTheMiddleOut) {
    constexpr float kRow = 0.8660254f;
    // A bump of size 1 has to fit the length: rows at 0 and ±0.866 do on 3 m, as 0.866 + 0.5 is
    // below 1.5, while one at ±1.732 doesn't. Across, an unshifted row takes -1, 0 and 1. The
    // height 0.25 is the top of a surface 0.5 thick. A width of 0.9 is less than one bump and
    // leaves the surface empty.
    const struct {
        Vec3 scale;
        std::vector<Vec3> places;
    } cases[] = {
        {{3, 0.5f, 3},
         {{0, 0.25f, 0},
          {1, 0.25f, 0},
          {-1, 0.25f, 0},
          {0.5f, 0.25f, kRow},
          {-0.5f, 0.25f, kRow},
          {0.5f, 0.25f, -kRow},
          {-0.5f, 0.25f, -kRow}}},
        // Just wide enough for one: odd rows still have a pair.
        {{1, 0.5f, 3},
         {{0, 0.25f, 0},
          {0.5f, 0.25f, kRow},
          {-0.5f, 0.25f, kRow},
          {0.5f, 0.25f, -kRow},
          {-0.5f, 0.25f, -kRow}}},
        {{0.9f, 0.5f, 3}, {}},
    };
    // One surface goes through all the sizes, so each layout also has to add or drop bumps left by
    // the previous one.
    BumpySurface& surface = Surface({3, 0.5f, 3});
    for (const auto& [scale, places] : cases) {
        surface.object.SetLocalScale(scale);
        Settle();
        EXPECT_THAT(Places(), UnorderedElementsAreArray(places)) << scale.x;
    }
}

TEST_F(BumpsTest, ALayoutReusesItsBumpsAndAFrozenOneStaysForGood) {
    BumpySurface& surface = Surface({3, 0.5f, 3});
    const std::vector<Ref<Object>> bumps = Bumps();
    ASSERT_EQ(bumps.size(), 7u);
    EXPECT_EQ(bumps[0]->Name(), "bump");
    // Each is turned about its axis by a multiple of 6 degrees.
    for (const Ref<Object>& bump : bumps) {
        // The -90 stands the bump's mesh upright; 60 steps of 6 degrees cover the full turn, and
        // the turn is random, so any of them will do.
        EXPECT_TRUE(std::ranges::any_of(std::views::iota(0, 60), [&](int step) {
            return Angle(bump->LocalRotation(), Euler(-90, 6.f * step, 0)) < 0.01f;
        }));
    }

    surface.bumpHeight = 0.5f;
    Settle();
    // Compares references: the same seven objects have been moved, not replaced. Their height is
    // the surface's 0.25 plus the bumpHeight of 0.5.
    EXPECT_EQ(Bumps(), bumps);
    EXPECT_EQ(bumps[0]->LocalPosition().y, 0.75f);

    // A container deleted by hand is made again, full.
    FindObject("Ground - BUMPS")->DestroyNow();
    Settle();
    EXPECT_EQ(Bumps().size(), 7u);

    const std::vector<Ref<Object>> kept = Bumps();
    surface.FreezeBumps();
    // A larger scale would call for more bumps and a disabled surface might take its bumps along;
    // after the freeze neither may have an effect.
    surface.object.SetLocalScale({5, 0.5f, 5});
    surface.SetEnabled(false);
    Settle();
    EXPECT_EQ(Bumps(), kept);
}

TEST_F(BumpsTest, AFloorFreezesItsBumpsWhenItIsPlaced) {
    auto& floor = Author<ControllerFloor>("floor_bumpy", {4, 0.5f, 6});
    // Both are fetched before PrepareForGame, which moves the ground up to the level and removes
    // the floor object. `floor` must not be used after that call.
    const Ref<Object> level = floor.object.Parent(), ground = floor.object.FindChild("Ground");
    const std::vector<Ref<Object>> bumps = FindObject("Ground - BUMPS")->Children();
    EXPECT_EQ(bumps.size(), 13u);
    floor.PrepareForGame();
    EXPECT_EQ(ground->Parent(), level);
    EXPECT_FALSE(level->FindChild("Floor"));
    // The ground would have room for more bumps now, but the thirteen were frozen when the floor
    // was placed.
    ground->SetLocalScale({8, 0.5f, 8});
    Settle();
    EXPECT_EQ(FindObject("Ground - BUMPS")->Children(), bumps);
}

TEST_F(BumpsTest, WithoutATemplateNothingIsBuiltAndTheDesignerIsTold) {
    Place(R"({"name": "Ground", "scale": [3, 0.5, 3], "BumpySurface": {}})");
    Settle();
    EXPECT_TRUE(Bumps().empty());
    EXPECT_THAT(LogText(), testing::HasSubstr("!!! BumpySurface"));
}

}  // namespace
}  // namespace test
