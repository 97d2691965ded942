/*
 * Places particle systems from JSON, lets game time pass and compares particle counts, positions
 * and lifetimes with values worked out by hand. Frames last a sixtieth of a second, so the tests
 * choose times that fall between two emissions or deaths rather than on one. The last test also
 * checks that particles leave the shared random stream untouched.
 */
#include "engine/render/particles/particle_system.h"

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace test {
namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Registered before a test body runs, so that the JSON can name the class.
    ParticleSystemTest() { ComponentClasses::Register<ParticleSystem>(); }

    static Ref<ParticleSystem> PlaceSystem(const std::string& fields) {
        return Place(R"({"ParticleSystem": {)" + fields + "}}")->Get<ParticleSystem>();
    }
    static Billboard FirstOf(const ParticleSystem& system) {
        std::vector<Billboard> billboards;
        system.AddBillboards(billboards);
        return billboards.at(0);
    }
};

TEST_F(ParticleSystemTest, EmitsWhatIsDue) {
    // After 2.55 seconds a rate of 10 has emitted at 0, 0.1 and so on to 2.5, which makes 26. The
    // looping bursts come to 3 * 3 + 2 * 4 = 17. Prewarming starts with a full lifetime's worth, 5
    // * 10 = 50. The lifetime of 5 keeps the others from losing particles.
    const std::pair<std::string, int> cases[] = {
        {R"("rate": 10, "duration": 0.95)", 10},
        {R"("rate": 10, "loop": true)", 26},
        {R"("rate": 10, "loop": true, "maxParticles": 7)", 7},
        {R"("rate": 10, "loop": true, "prewarm": true)", 50},
        {R"("rate": 10, "playOnAwake": false)", 0},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 4}])", 7},
        {R"("bursts": [{"count": 3}, {"time": 0.75, "count": 4}], "loop": true)", 17},
    };
    for (const auto& [fields, count] : cases) {
        const Ref<ParticleSystem> system = PlaceSystem(R"("startLifetime": 5, )" + fields);
        RunSeconds(2.55);
        EXPECT_EQ(system->ParticleCount(), count) << fields;
    }
}

TEST_F(ParticleSystemTest, ParticlesFlyChangeAndFollowTheirSpace) {
    // After one second at speed 3 the height is 3 - 4 / 2 = 1. With drag 2 it is 2.5 * (1 - e^-2)
    // - 2 = 0.1617. Unless the space is World, the particle also moves with its object to x = 5.
    const std::pair<std::string, Vec3> cases[] = {
        {R"("gravity": 4)", {5, 1, 0}},
        {R"("gravity": 4, "space": "World")", {0, 1, 0}},
        {R"("gravity": 4, "drag": 2)", {5, 0.1617f, 0}},
    };
    for (const auto& [fields, position] : cases) {
        const Ref<ParticleSystem> system =
            PlaceSystem(fields + R"(, "bursts": [{"count": 1}], "startSpeed": 3,
            "startLifetime": 2, "sizeOverLife": [0, 4], "colorOverLife": ["#ffffff", "#ffffff00"])");
        // Set before the first frame, so the burst is born with it. At half its life the size
        // factor is 2, which gives 1.
        system->startSize *= 0.5f;
        RunFrames();
        system->object.SetPosition({5, 0, 0});
        RunFrames(59);
        const Billboard drawn = FirstOf(*system);
        EXPECT_THAT(drawn.position, IsNear(position, 0.001f)) << fields;
        EXPECT_NEAR(drawn.size.y, 1, 0.001f);
        EXPECT_NEAR(drawn.color.a, 0.5f, 0.001f);
        EXPECT_TRUE(system->WorldBounds().Contains(drawn.position + 0.5f));
    }
}

TEST_F(ParticleSystemTest, AnEffectGoesWhenItsLastChildHasPlayedOut) {
    const Ref<Object> effect = Place(R"({"ParticleSystem": {"duration": 0.1, "destroyWhenDone": true},
        "children": [{"ParticleSystem": {"rate": 20, "loop": true}}]})");
    RunSeconds(3);
    effect->Get<ParticleSystem>()->Stop();
    // The child's last particles live for about a second after the stop, so the effect is still
    // there after 0.9 seconds and gone after 1.1.
    RunSeconds(0.9);
    EXPECT_TRUE(effect);
    RunSeconds(0.2);
    EXPECT_FALSE(effect);
}

TEST_F(ParticleSystemTest, OnlyUnscaledSystemsRunInAPauseAndNoneTouchesTheGamesLuck) {
    // A copy of the shared stream. If a particle had drawn from the original, the two would differ
    // in the last line.
    RandomStream luck = Random();
    const Ref<ParticleSystem> scaled = PlaceSystem(R"("duration": 0)");
    const Ref<ParticleSystem> unscaled = PlaceSystem(R"("duration": 0, "unscaledTime": true)");
    scaled->Emit(2);
    unscaled->Emit(2);
    Time::SetScale(0);
    RunSeconds(2);
    EXPECT_EQ(scaled->ParticleCount(), 2);
    EXPECT_FALSE(unscaled->IsAlive());
    scaled->Clear();
    EXPECT_EQ(scaled->ParticleCount(), 0);
    EXPECT_EQ(Random().Bits(), luck.Bits());
}

}  // namespace
}  // namespace test
