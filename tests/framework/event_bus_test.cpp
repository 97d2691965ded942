/*
 * Sends events, scene changes and work from other threads through the framework's shared services
 * and counts what arrives. The fixture gives each test a listener and one delegate for it, which
 * the tests register with the bus in different ways. Ping carries the number that OnPing adds up,
 * so the sum shows how often it was heard. The last two tests check date and time texts without
 * the fixture.
 */
#include <future>
#include <thread>

#include "engine/scene/scenes.h"
#include "framework/events/event_manager.h"
#include "framework/game_ultilities.h"
#include "framework/thread_dispatcher.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace framework;

struct Ping : IEventParameterBase {
    int amount = 1;
};
struct LoudPing : Ping {};

struct Listener : SingletonDontDestroyMono<Listener> {
    void PostAwake() override { ++hooks; }
    void PostStart() override { ++hooks; }
    void OnPing(const Ping& ping) { heard += ping.amount; }

    // Shared by all listeners, so the fixture's own and a duplicate count into the same number.
    static inline int hooks = 0;
    int heard = 0;
};

class FrameworkTest : public EngineTest {
protected:
    EventManager& bus = EventManager::Instance();
    Ref<Listener> listener = Object::Create("Listener")->Add<Listener>();
    // Must stay below listener: members are initialized in the order of their declaration, and
    // this one takes the pointer.
    EventDelegate<Ping> onPing{listener.Get(), &Listener::OnPing};
};

TEST_F(FrameworkTest, AListenerRegisteredAtEveryEnableLeavesOneRemovalStep) {
    // Each round registers twice and may leave one removal step, which disabling runs and clears.
    // If steps piled up, a component switched on and off often would carry more of them each time.
    for (int enabling = 0; enabling < 3; ++enabling) {
        bus.AddListener(onPing, listener->OnObjectDisable);
        bus.AddListener(onPing, listener->OnObjectDisable);
        EXPECT_EQ(listener->OnObjectDisable.Count(), 1u);
        listener->SetEnabled(false);
        EXPECT_EQ(listener->OnObjectDisable.Count(), 0u);
        listener->SetEnabled(true);
    }
    bus.AddListener(onPing, listener->OnObjectDisable);
    bus.TriggerEvent(Ping{});
    EXPECT_EQ(listener->heard, 1);
}

TEST_F(FrameworkTest, AListenerHearsItsExactClassOnceUntilItsOwnerIsDisabled) {
    bus.AddListener(onPing, listener->OnObjectDisable);
    // A newly built delegate for the same object and method equals the registered one, so the
    // event is still heard once: 5 and not 10.
    bus.AddListener(EventDelegate{listener.Get(), &Listener::OnPing});
    bus.TriggerEvent(Ping{.amount = 5});
    // LoudPing derives from Ping but is another class to the bus; if it were heard, the sum would
    // be 6.
    bus.TriggerEvent(LoudPing{});
    listener->SetEnabled(false);
    bus.TriggerEvent(Ping{});

    EXPECT_EQ(listener->heard, 5);
    EXPECT_FALSE(bus.IsListenerRegistered(onPing));
}

TEST_F(FrameworkTest, OnlyPersistentListenersSurviveASceneUnload) {
    WriteAsset("scenes/empty.json", "{}");
    // Loads a scene first, so that the second load has one to unload.
    Scenes::Load("empty");
    bus.AddListener(onPing, false);
    bus.AddListener(onPing, true);
    bus.TriggerEvent(Ping{});
    Scenes::Load("empty");
    bus.TriggerEvent(Ping{});
    // The two registrations count separately, so the first event is heard twice. After the unload
    // the persistent one remains, and 2 + 1 = 3.
    EXPECT_EQ(listener->heard, 3);
}

TEST_F(FrameworkTest, ADuplicateSingletonDestroysItselfAndSilencesTheHooks) {
    const Ref<Object> duplicate = Object::Create("Duplicate");
    duplicate->Add<Listener>();
    RunFrames();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(Listener::Instance(), listener);
    EXPECT_EQ(Listener::hooks, 1);
}

TEST_F(FrameworkTest, WorkFromAnotherThreadRunsInOrderInOneDrain) {
    Object::Create("Dispatcher")->Add<ThreadDispatcher>();
    std::string order;
    std::jthread{[&] {
        // This work queues more work while the queue is being drained. It lands behind b and still
        // runs in the same drain; the empty callback in between is skipped.
        ThreadDispatcher::Enqueue([&] { ThreadDispatcher::Enqueue([&] { order += "c"; }); });
        ThreadDispatcher::Enqueue([&] { order += "a"; });
        ThreadDispatcher::Enqueue(Callback{});
        ThreadDispatcher::Enqueue([&] { order += "b"; });
    }}.join();
    RunFrames();
    EXPECT_EQ(order, "abc");
}

TEST_F(FrameworkTest, AProducerNeverWaitsForTheWorkOfADrain) {
    using namespace std::chrono_literals;
    Object::Create("Dispatcher")->Add<ThreadDispatcher>();
    // Lives outside the callback because the destructor of a future from std::async waits for its
    // thread. Inside, it would hang the drain if the queue were locked, instead of letting the
    // wait time out.
    std::future<void> producer;
    bool wasFree = false;
    ThreadDispatcher::Enqueue([&] {
        producer = std::async(std::launch::async, [] { ThreadDispatcher::Enqueue(Callback{}); });
        wasFree = producer.wait_for(5s) == std::future_status::ready;
    });
    RunFrames();
    EXPECT_TRUE(wasFree);
}

TEST(TimeStamps, GoOnPast2038) {
    // The dates lie on both sides of 2^31 - 1, the largest signed 32-bit number, and at 2^32,
    // where an unsigned one would start again at 0.
    const std::pair<const char*, std::int64_t> cases[] = {{"1970-01-01 00:00:00", 0},
                                                          {"2038-01-19 03:14:07", 2147483647},
                                                          {"2038-01-19 03:14:08", 2147483648},
                                                          {"2106-02-07 06:28:16", 4294967296}};
    for (const auto& [date, stamp] : cases)
        EXPECT_EQ(GameUltilities::Instance().GetTimeStamp(*ParseDate(date)), stamp) << date;
}

TEST(Countdown, ShowsHoursAndDaysOnlyWhenThereAreAny) {
    // The values sit at the limits of an hour and a day; 90061 is 86400 + 3600 + 60 + 1, one of
    // each unit.
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"}, {3599, "59:59"}, {3600, "01:00:00"}, {86399, "23:59:59"}, {90061, "1d, 01:01:01"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(GameUltilities::Instance().GetTextTime(seconds), text);
}

}  // namespace
}  // namespace test
