/*
 * Runs small worlds frame by frame through the fixture's loop and checks the order and the number
 * of the callbacks, routines, events and touches that result. Witness writes its callbacks to a
 * shared list, Actor counts what its routines and handlers do, and Author adds children while a
 * stage is being authored. Time passes only as the tests run frames, so the expected counts are
 * exact.
 */
#include "engine/core/event.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/authoring_stage.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Filled by each Witness in the order of its callbacks. Only the fixed step test clears it, so the
// tests that compare the whole list need it to be empty when they start.
std::vector<std::string> calls;

struct Witness : Component {
    void Note(const char* what) { calls.push_back(object.Name() + " " + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

struct Actor : Component {
    // Counts at once and then every half second, so one second gives 3: at 0, 0.5 and 1.
    Routine Count() {
        while (true) {
            ++count;
            co_await Seconds{0.5};
        }
    }
    Routine Throw() {
        co_await NextFrame{};
        throw std::runtime_error{"out of luck"};
    }
    // The first exception is caught and counted; the second leaves the routine with no one
    // awaiting it.
    Routine Survive() {
        try {
            co_await Throw();
        } catch (const std::runtime_error&) {
            ++count;
        }
        co_await Throw();
    }
    // The shared steps outlive the actor, so the test can still read them after the object is
    // gone.
    Routine Vanish(std::shared_ptr<int> steps) {
        co_await FixedStep{};
        object.DestroyNow();
        *steps = ++count;
        co_await NextFrame{};
        // Must not be reached: the routine ends with its object at the wait before, which leaves
        // steps at 2, one from the event and one from the routine.
        ++*steps;
    }
    void Tick() { ++count; }

    int count = 0;
};

struct Author : Component {
    static constexpr bool kRunsInAuthoring = true;
    void Update() override {
        // One child for each authoring frame. The check keeps a baked copy from building again in
        // the game.
        if (World::IsAuthoring()) Object::Create("Built", object);
    }
};

using SceneTest = EngineTest;

TEST_F(SceneTest, CallbacksComeInOrderParentsFirst) {
    ComponentClasses::Register<Witness>();
    const Ref<Object> parent =
        Place(R"({"name": "A", "Witness": {}, "children": [{"name": "B", "Witness": {}}]})");
    // Destruction waits for the end of the frame, so the frame still makes its calls from start to
    // late first. At 0.02 seconds it holds exactly one fixed step.
    parent->Destroy();
    loop.RunFrame(0.02);

    EXPECT_THAT(calls, ElementsAre("A awake", "A enable", "B awake", "B enable", "A start", "B start",
                                   "A fixed", "B fixed", "A update", "B update", "A late", "B late",
                                   "A disable", "B disable", "A destroy", "B destroy"));
    EXPECT_THAT(ErrorOf([&] { parent->Name(); }), HasSubstr("destroyed engine::Object"));
    EXPECT_EQ(World::Current().ObjectCount(), 0);
}

TEST_F(SceneTest, FixedStepsFollowScaledTimeAndALongFrameIsCapped) {
    Object::Create("A")->Add<Witness>();
    const auto stepsIn = [&](const Callback& frames) {
        calls.clear();
        frames();
        return std::ranges::count(calls, "A fixed");
    };
    EXPECT_EQ(stepsIn([&] { RunSeconds(2); }), 100);
    // A frame of 60 seconds would need 3000 steps of 0.02 seconds, but no more than 5 are run.
    EXPECT_EQ(stepsIn([&] { loop.RunFrame(60); }), 5);
    // A step of zero length switches fixed steps off instead of looping without end.
    Time::SetFixedDelta(0);
    EXPECT_EQ(stepsIn([&] { RunSeconds(1); }), 0);
    Time::SetFixedDelta(0.02f);
    EXPECT_EQ(stepsIn([&] { RunSeconds(1); }), 50);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAScaledAndTurnedParent) {
    const Ref<Object> parent =
        Place(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 3, 4]})");
    const Ref<Object> child =
        Place(R"({"position": [5, 0, 0], "rotation": [-90, 0, 0], "scale": [1, 2, 3]})");
    // The first pass attaches the child, the second sets it free. The point (1, 1, 1) is scaled to
    // (1, 2, 3), turned to (1, 3, -2) and moved by 5 to (6, 3, -2), and has to stay there both
    // times.
    for (const Ref<Object>& next : {parent, Ref<Object>{}}) {
        child->SetParent(next);
        EXPECT_THAT(child->TransformPoint({1, 1, 1}), IsNear({6, 3, -2}));
        EXPECT_THAT(child->WorldScale(), IsNear({1, 2, 3}));
    }
    EXPECT_THAT(parent->Forward(), IsNear(kRight));
    EXPECT_THAT(ToEuler(Euler(-30, 200, 45)), IsNear({330, 200, 45}, 0.001f));
}

TEST_F(SceneTest, RoutinesStopOnDeactivationButDelayedCallsDoNot) {
    const Ref<Actor> actor = Object::Create("A")->Add<Actor>();
    actor->StartRoutine(actor->Count());
    RunSeconds(1);
    EXPECT_EQ(actor->count, 3);

    // The call falls due while the object is inactive and brings the count from 3 to 4. Count
    // doesn't resume on reactivation, or the total would be higher.
    actor->Invoke(&Actor::Tick, 1);
    actor->object.SetActive(false);
    RunSeconds(2);
    actor->object.SetActive(true);
    RunSeconds(2);
    EXPECT_EQ(actor->count, 4);
}

TEST_F(SceneTest, AnExceptionReachesTheAwaitingRoutineThenTheLog) {
    const Ref<Actor> actor = Object::Create("B", Object::Create("A"))->Add<Actor>();
    actor->StartRoutine(actor->Survive());
    RunFrames(3);
    expectedFaults = 1;
    EXPECT_EQ(actor->count, 1);
    EXPECT_THAT(LogText(), HasSubstr("A/B (Actor): out of luck"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInsideItsRoutineAndItsSubscriptionsEnd) {
    const Ref<Actor> actor = Object::Create("A")->Add<Actor>();
    Event<> event;
    event.Add(actor.Get(), &Actor::Tick);
    event();
    const auto steps = std::make_shared<int>();
    actor->StartRoutine(actor->Vanish(steps));
    RunFrames(5);
    event();

    EXPECT_EQ(*steps, 2);
    // Only the test's own pointer is left, so the copy held by the routine has been freed.
    EXPECT_EQ(steps.use_count(), 1) << "the routine's frame is released";
    EXPECT_FALSE(event.HasHandlers());
}

TEST_F(SceneTest, AnAuthoringStageIsApartFromTheGameAndRunsOnlyAuthors) {
    Object::Create("InPlay");
    std::unique_ptr<Object> baked;
    {
        // While the stage lives, lookups see its world; when it goes, the game's world is back.
        // The baked object is declared outside so that it outlasts the stage.
        AuthoringStage stage;
        const Ref<Object> level = Object::Create("Level");
        level->Add<Witness>();
        level->Add<Author>();
        stage.RunFrame();
        EXPECT_FALSE(FindObject("InPlay"));
        baked = stage.Bake(*level);
    }
    // Witness doesn't ask to run in authoring, so not even its Awake was noted. This is checked
    // before the baked copy is placed in the game.
    EXPECT_TRUE(calls.empty() && FindObject("InPlay") && !FindObject("Level"));
    EXPECT_EQ(Instantiate(*baked)->ChildCount(), 1);
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenAsAPressThenARelease) {
    // Both changes arrive before a frame has run, so they must be spread over two frames, or the
    // press would be lost.
    InputFeed::FingerChanged(3, TouchPhase::Began, {10, 20});
    InputFeed::FingerChanged(3, TouchPhase::Ended, {11, 20});
    RunFrames();
    EXPECT_TRUE(Input::Mouse().began && Input::Touches()[0].phase == TouchPhase::Began);
    RunFrames();
    EXPECT_TRUE(Input::Mouse().ended && Input::Touches()[0].position == Vec2(11, 20));
    RunFrames();
    EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace test
