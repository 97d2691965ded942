/*
 * Runs tweens against simulated time and compares the result with values worked out by hand. The
 * easing test samples the curves alone. The fixture tests start tweens on a fresh box, step the
 * clock with RunSeconds or RunFrames, and read the pose between steps.
 */
#include "engine/core/time.h"
#include "engine/tween/animate.h"
#include "support/engine_test.h"

namespace test {
namespace {

class TweenTest : public EngineTest {
protected:
    Ref<Object> box = Object::Create("Box");
};

TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
    for (Ease ease = Ease::Linear; ease <= Ease::InOutBounce;
         ease = static_cast<Ease>(static_cast<int>(ease) + 1)) {
        for (int i = 0; i < 1000; ++i) {
            // Neighbouring samples lie 0.001 apart, so a steep bounce still passes while a jump of
            // more than 0.05 fails.
            ASSERT_NEAR(Evaluate(ease, i / 1000.f), Evaluate(ease, (i + 1) / 1000.f), 0.05) << EnumName(ease);
        }
    }
}

TEST_F(TweenTest, TheStartValueIsReadWhenTheDelayEnds) {
    Animate(box).Move(box, {4, 0, 0}, 1).SetDelay(0.5f).SetRelative();
    RunSeconds(0.25);
    // This falls inside the delay, so the move starts from x = 10. Half a second into it, out-quad
    // gives 0.75, and 10 + 4 * 0.75 = 13.
    box->SetPosition({10, 0, 0});
    RunSeconds(0.75);
    EXPECT_THAT(box->Position(), IsNear({13, 0, 0}));  // out-quad, half way
    RunSeconds(0.5);
    EXPECT_EQ(box->Position(), Vec3(14, 0, 0));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunInAPause) {
    Time::SetScale(0);
    Animate(box).Move(box, kUp, 0.1f);
    Animate(box).Scale(box, 2, 0.1f).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(box->Position(), Vec3{});
    EXPECT_EQ(box->LocalScale(), Vec3{2});
}

TEST_F(TweenTest, ALoopingSequenceReplaysItsStepsAndCalls) {
    int calls = 0, completions = 0;
    const Animate animate{box};
    animate.InSequence()
        .Append(animate.Move(box, kRight, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++calls; })
        .Append(animate.Move(box, kUp, 0.5f))
        .SetLoops(2)
        .OnComplete([&] { ++completions; });
    RunSeconds(1.25);
    // A quarter second into the second pass, y is 0 again: a replay begins at the first start
    // value and not at kUp.
    EXPECT_THAT(box->Position(), IsNear({0.5f, 0, 0}));
    RunSeconds(1);
    EXPECT_EQ(box->Position(), kUp);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoPathsAndTurnsTakeTheExpectedWay) {
    const Animate animate{box};
    // The path is 4 long. At 1.5 s the yoyo is half way back, 2 from the start.
    animate
        .Path([&] { return box->Position(); }, [&](Vec3 point) { box->SetPosition(point); },
              {{3, 0, 0}, {3, 1, 0}}, 1)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Loop::Yoyo)
        .SetId(7);
    // The turn takes the short way, 20 degrees backwards, so half way is -10, read as 350.
    animate.Rotate(box, {0, 340, 0}, 3).SetEase(Ease::Linear);
    RunSeconds(1.5);
    EXPECT_THAT(box->Position(), IsNear({2, 0, 0}));
    EXPECT_THAT(box->EulerAngles(), IsNear({0, 350, 0}, 0.01f));
    Tweens::Kill(7);
    RunSeconds(1);
    EXPECT_THAT(box->Position(), IsNear({2, 0, 0}));
}

TEST_F(TweenTest, AnObjectMayDestroyItselfInsideItsTween) {
    bool completed = false;
    Animate(box).Move(box, kUp, 0).OnUpdate([&] { box->DestroyNow(); }).OnComplete([&] { completed = true; });
    RunFrames(2);
    EXPECT_FALSE(box || completed);
}

}  // namespace
}  // namespace test
