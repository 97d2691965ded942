#include "level_elements/level_file/level_file.h"

#include <gmock/gmock.h>

#include "app/components/components.h"
#include "engine/physics/physics.h"
#include "gameplay/camera/camera_view_trigger.h"
#include "gameplay/level/level_controller.h"
#include "level_elements/level_file/level_route.h"
#include "support/engine_test.h"

namespace test {
namespace {

using gameplay::CameraHorizontalFollowMode;
using gameplay::CameraViewTrigger;
using testing::AllOf;
using testing::HasSubstr;

class LevelFileTest : public EngineTest {
protected:
    LevelFileTest() { app::RegisterGameComponents(); }

    static std::unique_ptr<Object> Build(std::string_view pieces) {
        return level_elements::BuildLevel(
            Json::Parse(fmt::format(R"({{"pieces": [{}]}})", pieces), "hill.level.json"));
    }
};

TEST_F(LevelFileTest, AMistakeNamesTheFileAndTheElement) {
    const struct {
        std::string_view pieces, place, problem;
    } cases[] = {
        {R"({"piece": "start"}, {"piece": "lava"})", "pieces[1]", "lava"},
        {R"({"piece": "start", "things": [{"thing": "ghost"}]})", "pieces[0].things[0]", "ghost"},
        {R"({"piece": "start"}, {"piece": "finish", "after": "bridge"})", "pieces[1]", "bridge"},
        {R"({"piece": "start", "after": "end"}, {"piece": "finish", "name": "end"})", "pieces[0]",
         "after itself"},
        {R"({"piece": "start"}, {"piece": "floor", "length": "long"})", "pieces[1].length", "number"},
        {R"({"piece": "start"}, {"piece": "ferry"})", "pieces[1]", "travel"},
        {R"({"piece": "floor"}, {"piece": "finish"})", "pieces", "no start"},
        {R"({"piece": "start"}, {"piece": "floor"})", "pieces", "no finish"},
    };
    for (const auto& mistake : cases) {
        EXPECT_THAT(
            ErrorOf([&] { Build(mistake.pieces); }),
            AllOf(HasSubstr("hill.level.json"), HasSubstr(mistake.place), HasSubstr(mistake.problem)));
    }
}

TEST_F(LevelFileTest, SlopesMeetTheirFloorsWithoutAGapOrAStep) {
    // A ferry stands still until its level is ready, and a run of a millimetre leaves no gap to speak of.
    const std::pair<std::string_view, std::string_view> kinds[] = {
        {"slope", ""}, {"belt_slope", ""}, {"ferry_slope", R"(, "travel": [0, 0, 0.001])"}};
    for (const auto& [kind, travel] : kinds) {
        SCOPED_TRACE(kind);
        const Ref<Object> level = Instantiate(*Build(fmt::format(
            R"({{"piece": "start", "length": 6}}, {{"piece": "{0}", "length": 10, "rise": 3{1}}},
               {{"piece": "floor", "length": 4}}, {{"piece": "{0}", "length": 6, "rise": -2{1}}}, {{"piece": "finish"}})",
            kind, travel)));
        RunSeconds(0.1);
        constexpr float kStride = 0.05f;
        float height = 0;
        for (float z = 0.1f; z < 28; z += kStride) {
            const std::optional<RaycastHit> ground = Physics::Raycast({{1.8f, 10, z}, -kUp}, 20);
            ASSERT_TRUE(ground) << z;
            ASSERT_NEAR(ground->point.y, height, 0.4f * kStride) << z;
            height = ground->point.y;
        }
        EXPECT_NEAR(height, 1, 0.001f);
        level->DestroyNow();
        RunFrames();
    }
}

TEST_F(LevelFileTest, ABentPieceBeginsTurnedAndMeetsTheOneBeforeWithoutAGapOrAStep) {
    // The first piece after the joint, and what it follows; a slope's foot may bend as well as a floor's.
    const struct {
        std::string_view before, after;
        float bend;
    } cases[] = {
        {R"("floor", "length": 8)", R"("floor", "length": 8)", 30},
        {R"("floor", "length": 8)", R"("floor", "length": 8)", -45},
        {R"("floor", "length": 8, "width": 3)", R"("slope", "length": 10, "rise": 2)", 20},
        {R"("slope", "length": 10, "rise": -2)", R"("floor", "length": 8)", -25},
    };
    for (const auto& [before, after, bend] : cases) {
        SCOPED_TRACE(fmt::format("{} then {}, {} degrees", before, after, bend));
        const Ref<Object> level = Instantiate(*Build(fmt::format(
            R"({{"piece": "start", "rails": "both"}}, {{"piece": {}}}, {{"piece": {}, "bend": {}}}, {{"piece": "finish"}})",
            before, after, bend)));
        RunSeconds(0.1);
        const auto& line = level->Get<level_elements::LevelRoute>()->mainLine;
        const Quat heading = line[1].heading * Euler(0, bend, 0);
        EXPECT_LT(Angle(line[2].heading * kForward, heading * kForward), 0.01f);
        EXPECT_LT(Length(line[2].points.front() - line[1].points.back()), 0.001f);
        const float length = line[2].size.z, rise = line[2].points.back().y - line[2].points.front().y;
        EXPECT_LT(Length(line[2].points.back() - line[2].points.front() - heading * Vec3{0, rise, length}),
                  0.001f);

        // Across the whole width, from a metre before the joint to a metre after it, along either piece.
        // Where the two overlap the higher is met, and the wedge between them lies level with the joint.
        const Vec3 joint = line[2].points.front();
        const float width = line[2].size.x;
        const auto heightOf = [&](const level_elements::RoutePiece& piece, Vec3 place, float side) {
            const Vec3 local = Inverse(piece.heading) * (place - joint);
            const float grade = (piece.points.back().y - piece.points.front().y) / piece.size.z;
            const bool covers = std::abs(local.x) <= piece.size.x / 2 && local.z * side >= 0;
            return covers ? std::optional{joint.y + grade * local.z} : std::nullopt;
        };
        for (const auto& [piece, side] : {std::pair{&line[1], -1.f}, std::pair{&line[2], 1.f}}) {
            for (float x = -width / 2 + 0.05f; x < width / 2; x += 0.1f) {
                for (float z = 0; z <= 1; z += 0.1f) {
                    const Vec3 place = joint + piece->heading * Vec3{x, 0, side * z};
                    const std::optional<RaycastHit> ground = Physics::Raycast({place + 5.f * kUp, -kUp}, 10);
                    ASSERT_TRUE(ground) << x << ", " << side * z;
                    const auto early = heightOf(line[1], place, -1), late = heightOf(line[2], place, 1);
                    const float expected =
                        early || late ? std::max(early.value_or(-1e3f), late.value_or(-1e3f)) : joint.y;
                    EXPECT_NEAR(ground->point.y, expected, 0.01f) << x << ", " << side * z;
                }
            }
        }
        level->DestroyNow();
        RunFrames();
    }
}

// Along the straights the camera looks onward, wherever the ball comes into their views: so a ball that rolls
// back from one into the one before, or stalls, is still looked at from behind. A corner looks across its
// diagonal, the camera follows the ball round a pipe's bend, and a piece's "view" says otherwise. The ball is
// never in two views at once, or leaving one would end the other, and passes from one straight into the next.
TEST_F(LevelFileTest, TheCameraLooksOnAlongStraightsAndAcrossCornersAndFollowsTheBallRoundPipeBends) {
    using enum CameraHorizontalFollowMode;
    // The views reach only a point at the ball's centre.
    constexpr float kProbe = 0.002f, kGap = 0.15f;
    constexpr size_t kBent = 4;
    const Ref<Object> level = Instantiate(*Build(R"(
        {"piece": "start", "rails": "both"}, {"piece": "floor", "length": 10}, {"piece": "floor", "turn": "right"},
        {"piece": "slope", "length": 10, "rise": 2}, {"piece": "floor", "length": 8, "bend": -30},
        {"piece": "ramp", "rise": 0.6}, {"piece": "floor", "length": 6, "gap": 2, "view": "normal"},
        {"piece": "floor", "length": 6, "view": "slow"}, {"piece": "pipe_bend", "turn": "left"},
        {"piece": "pipe"}, {"piece": "finish"})"));
    gameplay::LevelController::FireLevelInPlace(level);
    RunSeconds(0.1);
    const std::optional<CameraHorizontalFollowMode> expected[] = {
        fix, fix, fix, fix, fix, fix, std::nullopt, slow, std::nullopt, fix, fix};
    const auto& line = level->Get<level_elements::LevelRoute>()->mainLine;
    ASSERT_EQ(line.size(), std::size(expected));
    for (size_t i = 0; i < line.size(); ++i) {
        const std::vector<Vec3>& points = line[i].points;
        // A corner looks across its diagonal, between the ways in and out.
        const Vec3 onward = Normalized(Horizontal(Normalized(points[1] - points[0]) +
                                                  Normalized(points.back() - points[points.size() - 2])));
        for (size_t leg = 1; leg < points.size(); ++leg) {
            for (float share = 0; share <= 1; share += 0.02f) {
                const Vec3 ball = Lerp(points[leg - 1], points[leg], share) + 0.5f * kUp;
                std::vector<Ref<CameraViewTrigger>> views;
                for (const Ref<Collider>& volume :
                     Physics::OverlapSphere(ball, kProbe, LayerMask::Of({"Views"}), Triggers::Include)) {
                    if (const auto view = volume->object.Get<CameraViewTrigger>()) views.push_back(view);
                }
                ASSERT_LE(views.size(), 1u) << i << " at " << share;
                // Nor does it leave the views of two pieces that meet for more than a few centimetres, but
                // where they meet at a bend, which opens a wedge between their views.
                const float gapBefore = i == kBent ? 1.2f : kGap, gapAfter = i + 1 == kBent ? 1.2f : kGap;
                const bool isNearAJoint = (leg == 1 && share * Distance(points[0], points[1]) < gapBefore) ||
                                          (leg == points.size() - 1 &&
                                           (1 - share) * Distance(points[leg - 1], points[leg]) < gapAfter);
                if (expected[i] == fix && !isNearAJoint) {
                    EXPECT_EQ(views.size(), 1u) << i << " at " << share;
                }
                const bool isMiddle = leg == points.size() / 2 && std::abs(share - 0.5f) < 0.01f;
                if (isMiddle) {
                    EXPECT_EQ(views.empty() ? std::nullopt : std::optional{views[0]->cameraViewType},
                              expected[i])
                        << i;
                }
                if (views.empty() || views[0]->cameraViewType != fix) continue;
                // As the camera takes the view's way from where the ball comes in.
                const Object& trigger = views[0]->object;
                const Vec3 look = Dot(trigger.Forward(), ball - trigger.Position()) > 0 ? -trigger.Forward()
                                                                                        : trigger.Forward();
                EXPECT_GT(Dot(Normalized(Horizontal(look)), onward), 0.999f) << i << " at " << share;
            }
        }
    }
}

}  // namespace
}  // namespace test
