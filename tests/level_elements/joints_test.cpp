#include <fmt/format.h>

#include "app/components/components.h"
#include "engine/physics/colliders.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "level_elements/level_file/level_file.h"
#include "support/engine_test.h"

namespace test {
namespace {

constexpr float kRadius = 0.5f;
constexpr float kMass = 5;
// Before and after a joint, where its pieces are straight again.
constexpr float kReach = 1.5f;
constexpr float kRun = 6;

// A sloped piece with a run of `neighbour` before and after it, along z.
struct Shape {
    std::string piece, neighbour;
    float length, rise;
};

void PrintTo(const Shape& shape, std::ostream* out) {
    *out << fmt::format("{} of {} over {} between {}s", shape.piece, shape.rise, shape.length,
                        shape.neighbour);
}

// What the ball met at one joint.
struct Crossing {
    // The speed that a rolling ball would lose on level ground with the energy lost there.
    float speedLoss = 0;
    // The most that it rose above both of the surfaces that meet there.
    float hop = 0;
    // What a ball that slid into the second surface and kept only its speed along it would lose.
    float sharpCornerLoss = 0;
};

// A ball of the game's size and weight, without drag or grip, rolled over the joints of level pieces. The
// physics keeps its energy, so whatever it loses, a joint took.
class JointsTest : public EngineTest {
protected:
    JointsTest() { app::RegisterGameComponents(); }

    // The four joints, from the start to the finish: a level one, two of the piece and a level one again.
    std::vector<Crossing> Roll(const Shape& shape, float speed) {
        // A belt that stands still, so that it gives the ball nothing.
        const std::string line = fmt::format(R"("piece": "{}"{})", shape.piece,
                                             shape.piece == "belt_slope" ? R"(, "set": {"speed": 0})" : "");
        const std::unique_ptr<Object> level = level_elements::BuildLevel(
            Json::Parse(fmt::format(R"({{"pieces": [{{"piece": "start", "length": 4, "width": 4}},
                                       {{"piece": "{0}", "length": {1}}},
                                       {{{2}, "length": {3}, "rise": {4}}},
                                       {{"piece": "{0}", "length": {1}}}, {{"piece": "finish"}}]}})",
                                    shape.neighbour, kRun, line, shape.length, shape.rise),
                        "joints.level.json"));
        const Ref<Object> placed = Instantiate(*level);
        RunFrames();

        const float joints[] = {4, 4 + kRun, 4 + kRun + shape.length, 4 + 2 * kRun + shape.length};
        // The height of the running surface along the middle of the track.
        const auto ground = [&](float z) { return shape.rise * Clamp((z - joints[1]) / shape.length, 0, 1); };
        struct Surface {
            Vec3 point, normal;
        };
        const auto surfaceAt = [&](float z) {
            const Ray down{{0, ground(z) + kRadius, z}, -kUp};
            const std::optional<RaycastHit> hit = Physics::Raycast(down, 2);
            EXPECT_TRUE(hit) << z;
            return hit ? Surface{hit->point, hit->normal} : Surface{{0, ground(z), z}, kUp};
        };
        const auto gap = [](const Surface& surface, Vec3 center) {
            return Dot(center - surface.point, surface.normal) - kRadius;
        };

        const Ref<Object> object = Object::Create("Ball");
        object->SetPosition({0, kRadius, 1});
        object->Add<SphereCollider>();
        const Ref<RigidBody> ball = object->Add<RigidBody>();
        ball->mass = kMass;
        ball->drag = ball->angularDrag = 0;
        ball->maxAngularVelocity = 100;
        ball->SetVelocity({0, 0, speed});
        ball->SetAngularVelocity(Cross(kUp, kForward) * speed / kRadius);
        const auto energy = [&] {
            const float spin = Length(ball->AngularVelocity()) * kRadius;
            return kMass * (SquaredLength(ball->Velocity()) / 2 + spin * spin / 5 -
                            Dot(Physics::gravity, ball->Position()));
        };

        std::vector<Crossing> crossings;
        for (const float joint : joints) {
            const Surface before = surfaceAt(joint - kReach), after = surfaceAt(joint + kReach);
            Crossing crossing;
            if (!RunUntil([&] { return ball->Position().z > joint - kReach; })) break;
            const float speedBefore = Length(ball->Velocity());
            const float energyBefore = energy();
            const bool crossed = RunUntil([&] {
                const Vec3 center = ball->Position();
                crossing.hop = std::max(crossing.hop, std::min(gap(before, center), gap(after, center)));
                return center.z > joint + kReach;
            });
            const float lost = (energyBefore - energy()) / (0.7f * kMass);
            crossing.sharpCornerLoss = speedBefore * (1 - Dot(before.normal, after.normal));
            crossing.speedLoss = speedBefore - std::sqrt(std::max(0.f, speedBefore * speedBefore - lost));
            crossings.push_back(crossing);
            if (!crossed) break;
        }
        object->DestroyNow();
        placed->DestroyNow();
        return crossings;
    }

    // Frames until `condition` holds, for up to 10 s.
    bool RunUntil(const std::function<bool()>& condition) {
        for (int frame = 0; frame < 10 * 60 && !condition(); ++frame) RunFrames();
        return condition();
    }
};

// Floors, pipes and belts alike: a ball loses no more at a joint than a sharp corner takes, and follows the
// surfaces. A pipe that falls by less than its width still meets the pieces on either side.
TEST_F(JointsTest, ABallCrossesTheJointsOfSlopesWithoutStoppingOrHopping) {
    std::vector<Shape> shapes;
    for (const float length : {8.f, 16.f}) {
        for (const float rise : {-0.5f, -1.f, -1.5f, -3.f, 1.f, 2.f}) {
            shapes.push_back({"pipe_slope", "floor", length, rise});
            shapes.push_back({"pipe_slope", "pipe", length, rise});
            shapes.push_back({"slope", "floor", length, rise});
            shapes.push_back({"belt_slope", "floor", length, rise});
        }
    }
    Crossing worst;
    for (const Shape& shape : shapes) {
        for (const float speed : {4.f, 8.f}) {
            // Too slow to climb that high.
            if (shape.rise > 1.5f && speed < 5) continue;
            SCOPED_TRACE(fmt::format("{} at {} m/s", testing::PrintToString(shape), speed));
            const std::vector<Crossing> crossings = Roll(shape, speed);
            EXPECT_EQ(crossings.size(), 4u);
            for (size_t i = 0; i < crossings.size(); ++i) {
                const Crossing& crossing = crossings[i];
                EXPECT_LT(crossing.speedLoss, crossing.sharpCornerLoss + 0.02f) << "joint " << i;
                EXPECT_LT(crossing.hop, 0.002f) << "joint " << i;
                worst.speedLoss = std::max(worst.speedLoss, crossing.speedLoss - crossing.sharpCornerLoss);
                worst.hop = std::max(worst.hop, crossing.hop);
            }
        }
    }
    RecordProperty("speed lost beyond a sharp corner's", std::to_string(worst.speedLoss));
    RecordProperty("hop", std::to_string(worst.hop));
}

}  // namespace
}  // namespace test
