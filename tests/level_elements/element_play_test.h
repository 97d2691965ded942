#pragma once

#include <vector>

#include "game_support/play_test.h"
#include "gameplay/level/level_controller.h"

namespace test {

// A play with level elements, and what is checked of each of them.
class ElementPlayTest : public PlayTest {
protected:
    // Places the level and the game, and runs until the level is ready.
    void Play(const Object& level) {
        Instantiate(level)->SetName("LEVEL");
        PlaceGame();
        bool isReady = false;
        gameplay::LevelController::LevelReadyEvent.Add(&listener, [&](auto&&) { isReady = true; });
        ASSERT_TRUE(RunUntil([&] { return isReady; }));
        gameplay::LevelController::LevelReadyEvent.RemoveAll(&listener);
    }

    // Those of the pieces that a check looks at: by default, everything in the level.
    virtual std::vector<Mat4> Poses() const {
        std::vector<Mat4> poses;
        for (const Object* piece : FindObject("LEVEL")->Subtree()) poses.push_back(piece->LocalToWorld());
        return poses;
    }

    // Runs up to that many seconds, until the ball has gone at least that far in that direction.
    bool RunUntilDisplaced(Vec3 from, Vec3 displacement, double seconds = 8) {
        return RunUntil(
            [&] { return Dot(BallPosition() - from, displacement) > SquaredLength(displacement); }, seconds);
    }

    // Nothing moves in a pause; after it, the pieces move again within those seconds if `moves` says so.
    void ExpectStillInAPause(bool moves, double secondsAfter) {
        gameplay::Game::Pause();
        RunFrames();
        const std::vector<Mat4> frozen = Poses();
        RunSeconds(1);
        EXPECT_TRUE(Poses() == frozen);
        gameplay::Game::Unpause(true);
        RunSeconds(secondsAfter);
        EXPECT_EQ(Poses() != frozen, moves);
    }

    // A world reset puts every piece back as it was.
    void ExpectResetTo(const std::vector<Mat4>& start) {
        gameplay::Game::ResetLevel();
        const std::vector<Mat4> reset = Poses();
        ASSERT_EQ(reset.size(), start.size());
        for (size_t i = 0; i < start.size(); ++i) {
            for (int column = 0; column < 4; ++column)
                EXPECT_THAT(Vec3{reset[i][column]}, IsNear(Vec3{start[i][column]}, 1e-3f)) << i;
        }
    }

    Entity listener;
};

}  // namespace test
