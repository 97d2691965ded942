#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "gameplay/level/level_controller.h"
#include "level_elements/element_play_test.h"
#include "level_elements/level_file/level_file.h"

namespace test {
namespace {

using gameplay::Game;

// A piece of a level file that the ball meets, on the real physics.
struct Meeting {
    std::string name;
    // One line of a level file. The piece begins 4 m from the start, and the track runs along z.
    std::string piece;
    Vec3 ball, velocity;
    // A ball that rides rolls only with what carries it.
    bool riding = false;
    // It ends up at least this far from there, along this direction.
    Vec3 displacement;
    // Whether it moves when nothing touches it.
    bool moves = false;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.piece;
}

// A level of a start, the piece, a floor and a finish.
class PieceTest : public ElementPlayTest, public testing::WithParamInterface<Meeting> {
protected:
    void Start(std::string_view piece) {
        const std::unique_ptr<Object> level = level_elements::BuildLevel(Json::Parse(
            fmt::format(
                R"({{"pieces": [{{"piece": "start", "length": 4}}, {}, {{"piece": "floor", "length": 8}},
                            {{"piece": "finish"}}]}})",
                piece),
            "piece.level.json"));
        Play(*level);
        start = Poses();
        ASSERT_TRUE(RunUntil([] { return !Ball().rigidbody->IsKinematic(); }));
    }
    static void PutBall(Vec3 position, Vec3 velocity, bool riding) {
        Ball().rigidbody->SetPosition(position);
        Ball().rigidbody->SetVelocity(velocity);
        Ball().rigidbody->SetAngularVelocity(riding ? Vec3{} : Cross(kUp, velocity) * 2.f);
    }
    // Of what the ball can touch.
    std::vector<Mat4> Poses() const override {
        std::vector<Mat4> poses;
        for (const Object* piece : FindObject("LEVEL")->Subtree())
            if (piece->Get<Collider>()) poses.push_back(piece->LocalToWorld());
        return poses;
    }

    // At the moment the level was ready.
    std::vector<Mat4> start;
};

TEST_P(PieceTest, MovesTheBallFreezesInAPauseAndReturnsAtAReset) {
    const Meeting& meeting = GetParam();
    Start(meeting.piece);
    PutBall(meeting.ball, meeting.velocity, meeting.riding);
    EXPECT_TRUE(RunUntilDisplaced(meeting.ball, meeting.displacement))
        << testing::PrintToString(BallPosition());
    ExpectStillInAPause(meeting.moves, 0.5);
    ExpectResetTo(start);
}

// A ball gains only two sevenths of a sudden speed underneath it, as the rest goes into its spin, and it
// rolls down whatever slope it is carried on.
const Meeting kMeetings[] = {
    {"belt", R"({"piece": "belt", "set": {"speed": 3}})", {0, 0.5f, 6}, {}, false, {0, 0, 3}},
    {"belt_backwards", R"({"piece": "belt", "set": {"speed": -3}})", {0, 0.5f, 12}, {}, false, {0, 0, -3}},
    {"belt_slope",
     R"({"piece": "belt_slope", "rise": 0.5, "set": {"speed": 3}})",
     {0, 0.7f, 6},
     {},
     false,
     {0, 0.05f, 0.8f}},
    {"ferry", R"({"piece": "ferry", "travel": [0, 0, 6]})", {0, 0.5f, 6}, {0, 0, 1}, true, {0, 0, 4}, true},
    {"ferry_slope",
     R"({"piece": "ferry_slope", "rise": 0.5, "travel": [0, 0, 6]})",
     {0, 0.9f, 8.5f},
     {0, 0, 1},
     true,
     {0, 0, 0.7f},
     true},
    {"vanishing", R"({"piece": "vanishing"})", {0, 0.5f, 6}, {}, false, {0, -2, 0}},
    {"pipe", R"({"piece": "pipe"})", {0, 0.5f, 3}, {0, 0, 5}, false, {0, 0, 10}},
    {"pipe_slope", R"({"piece": "pipe_slope", "rise": -3})", {0, 0.5f, 3}, {0, 0, 3}, false, {0, -3, 10}},
    {"pipe_bend", R"({"piece": "pipe_bend", "turn": "right"})", {0, 0.5f, 3}, {0, 0, 4}, false, {3, 0, 3}},
};
INSTANTIATE_TEST_SUITE_P(Pieces, PieceTest, testing::ValuesIn(kMeetings),
                         [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace test
