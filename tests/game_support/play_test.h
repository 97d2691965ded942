#pragma once

#include "app/components/components.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/camera/orbit_camera.h"
#include "gameplay/game.h"
#include "support/engine_test.h"

namespace test {

// The ball and its camera on a level, without any menus.
class PlayTest : public EngineTest {
protected:
    PlayTest() { app::RegisterGameComponents(); }

    static gameplay::BallBehaviour& Ball() { return *gameplay::BallBehaviour::GetInstance(); }
    static gameplay::OrbitCamera& View() { return *gameplay::OrbitCamera::GetInstance(); }
    static Vec3 BallPosition() { return Ball().rigidbody->Position(); }
    static Vec3 BallVelocity() { return Ball().rigidbody->Velocity(); }

    static void PlaceGame() {
        Template{"Audio"}.Instantiate()->SetName("Audio");
        Template{"_GAME_"}.Instantiate()->SetName("_GAME_");
    }

    // The plank, 4 m wide with a checkpoint at 20 m and the finish at 76 m, changed by the given keys. The
    // ball then rests on its start.
    void StartPlank(const std::string& changes = R"("name": "Plank")") {
        Place(R"({"template": "levels/dev/plank", )" + changes + "}");
        PlaceGame();
        RunSeconds(1.5);
    }

    // From the middle of the screen, by so many pixels.
    void Swipe(Vec2 travel, int frames = 9) {
        const Vec2 from = Screen::Size() / 2.f;
        Finger(TouchPhase::Began, from);
        for (int frame = 1; frame <= frames; ++frame)
            Finger(TouchPhase::Moved, from + travel * (static_cast<float>(frame) / frames));
        Finger(TouchPhase::Ended, from + travel);
    }
    void Tap() { Swipe({}, 0); }
    void Finger(TouchPhase phase, Vec2 position) {
        InputFeed::FingerChanged(0, phase, position);
        RunFrames();
    }

    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double limitSeconds = 15) {
        for (int frames = RoundToInt(limitSeconds * 60); frames > 0 && !condition(); --frames) RunFrames();
        return condition();
    }
};

}  // namespace test
