/*
 * Builds small physics scenes from code, runs them for a set time and compares the outcome with
 * values worked out by hand. The fixture's helpers create colliders and bodies, and a probe
 * component lets a test act in each step or frame and records contacts by name. Step callbacks see
 * the true body pose, while between frames the object shows a smoothed one that lags behind, so
 * tests choose deliberately which of the two they read.
 */
#include "engine/physics/physics.h"

#include "engine/core/time.h"
#include "engine/physics/colliders.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;

// Runs what a test gives it, and notes its contacts.
struct Probe : Component, ContactListener {
    Callback onStep = [] {};
    Callback onFrame = [] {};
    // Does nothing by default, because calling an empty std::function throws.
    std::function<void(const Collision&)> onHit = [](const Collision&) {};
    std::vector<std::string> heard;
    // Counted apart from the names heard, since the number of steps inside a trigger depends on
    // timing.
    int stays = 0;

    void FixedUpdate() override { onStep(); }
    void Update() override { onFrame(); }
    void OnCollisionEnter(const Collision& collision) override {
        heard.push_back("hit " + collision.object.Name());
        // Called after the note is made, because a test may destroy this very object in it.
        onHit(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        heard.push_back("off " + collision.object.Name());
    }
    void OnTriggerEnter(Collider& other) override { heard.push_back("in " + other.object.Name()); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("out " + other.object.Name()); }
};

class PhysicsTest : public EngineTest {
protected:
    template <class T = BoxCollider>
    static Ref<T> Solid(std::string name, Vec3 position, Vec3 scale = Vec3{1}, Quat rotation = {}) {
        const Ref<Object> object = Object::Create(std::move(name));
        object->SetLocalPose(position, rotation, scale);
        return object->Add<T>();
    }
    // The centre lies half the height below zero, so the top surface is at y = 0.
    static Ref<BoxCollider> Floor() { return Solid("Floor", {0, -0.5f, 0}, {100, 1, 100}); }
    static Ref<RigidBody> Loose(Ref<Collider> collider) { return collider->object.Add<RigidBody>(); }
    static Ref<RigidBody> Kinematic(Ref<Collider> collider) {
        const Ref<RigidBody> body = Loose(collider);
        body->SetKinematic(true);
        return body;
    }
    static Ref<RigidBody> Ball(Vec3 position, Vec3 velocity = {}) {
        const Ref<RigidBody> ball = Loose(Solid<SphereCollider>("Ball", position));
        ball->mass = 5;
        ball->maxAngularVelocity = 53;
        ball->SetVelocity(velocity);
        // Gives the spin of rolling without slipping for radius 0.5: the angular speed is the
        // speed divided by 0.5. At 20 m/s that is 40 rad/s, within the limit of 53 set above. A
        // ball thrown straight down gets no spin, as the cross product is zero.
        ball->SetAngularVelocity(Cross(kUp, velocity) * 2.f);
        return ball;
    }

    // An open tube of radius 1 from z = 0 to 1, in 16 sides and 40 rings.
    static Asset<Mesh> Tube() {
        std::vector<Vec3> points;
        std::vector<std::uint32_t> triangles;
        // Each ring has 17 points for 16 sides, the last on top of the first. The remainder by 17
        // tells the place on the ring and the quotient tells the ring.
        for (std::uint32_t i = 0; i < 17 * 41; ++i) {
            // The half step puts a flat side, not an edge, at the very bottom. That side lies
            // cos(11.25 degrees) = 0.981 from the axis.
            points.push_back(Euler(0, 0, (i % 17 + 0.5f) * 22.5f) * kUp + kForward * (i / 17 / 40.f));
            // The last point of a ring and the whole last ring begin no quad, or the indices would
            // run past their neighbours.
            if (i % 17 < 16 && i / 17 < 40)
                triangles.insert(triangles.end(), {i, i + 1, i + 17, i + 1, i + 18, i + 17});
        }
        return std::make_shared<Mesh>(points, points, std::vector<Vec2>(points.size()), triangles);
    }

    // The greatest value that `measure` has in any step.
    float Peak(double seconds, const std::function<float()>& measure) {
        // Starts at 0, so a measure that stays negative reports 0.
        float peak = 0;
        const Ref<Object> watcher = Object::Create("Watcher");
        watcher->Add<Probe>()->onStep = [&] { peak = std::max(peak, measure()); };
        RunSeconds(seconds);
        // The callback refers to locals of this function, so the watcher must be gone before it
        // returns.
        watcher->DestroyNow();
        RecordProperty("peak", std::to_string(peak));
        return peak;
    }
};

TEST_F(PhysicsTest, AFastBallCrossesJointsAndTakesASlopeWithoutHopping) {
    // Neighbouring tiles differ by 1 mm in height, which gives a joint every 1.03 m. The last tile
    // is centred at z = 39 * 1.03 - 40.685 = -0.515 and so ends at 0, where the slope's surface
    // begins.
    for (int i = 0; i < 40; ++i)
        Solid("Tile", {0, -0.5f + i % 2 * 0.001f, i * 1.03f - 40.685f}, {4, 1, 1.03f});
    const Quat tilt = Euler(-20, 0, 0);
    Solid("Slope", tilt * Vec3{0, -0.5f, 50}, {4, 1, 100}, tilt);
    const Ref<RigidBody> ball = Ball({0, 0.5f, -40.5f}, {0, 0, 20});
    // The smaller of the two heights belongs to the surface the ball is on, floor or slope. Less
    // the radius, it is the gap under the ball.
    EXPECT_LT(Peak(3, [&] { return std::min(ball->Position().y, Dot(ball->Position(), tilt * kUp)) - 0.5f; }),
              0.005f);
    // Shows that the ball has climbed the slope and wasn't stopped by a joint.
    EXPECT_GT(ball->Position().y, 4);
}

TEST_F(PhysicsTest, AFastBallDoesNotPassThroughAThinPad) {
    Solid("Pad", {}, {200, 0.125f, 4});
    std::vector<Ref<RigidBody>> balls;
    // At 150 m/s a ball covers 2.5 m in a sixtieth of a second, twenty times the pad's thickness.
    // The staggered heights make the balls meet the pad at different moments within a step.
    for (int i = 0; i < 80; ++i)
        balls.push_back(Ball({i * 2 - 80, 3 + i * 0.021f, 0}, {0, i < 40 ? -40 : -150, 0}));
    RunSeconds(1);
    // Half the pad's thickness plus the ball's radius: 0.0625 + 0.5.
    for (const auto& ball : balls) EXPECT_NEAR(ball->Position().y, 0.5625f, 0.002f);
}

TEST_F(PhysicsTest, ABallRollsSmoothlyThroughAHollowMeshWhereABoxComesToRest) {
    Solid<MeshCollider>("Tube", {}, {1, 1, 50})->SetMesh(Tube());
    // The height of the ball's centre when it lies on the flat bottom side: 0.5 - 0.981 = -0.481.
    const float rest = 0.5f - std::cos(Radians(11.25f));
    const Ref<RigidBody> ball = Ball({0, rest, 3}, {0, 0, 20});
    const Ref<RigidBody> box = Loose(Solid("Box", {0, 0, 1}, Vec3{0.3f}));
    // Taking x and y alone leaves out the travel along the tube, so this is the distance from the
    // straight line.
    EXPECT_LT(Peak(2, [&] { return Distance(Vec2{ball->Position()}, Vec2{0, rest}); }), 0.001f);
    EXPECT_GT(ball->Velocity().z, 19);
    // The box is 0.3 high, so its centre lies 0.15 above the bottom where the ball's lies 0.5
    // above it, a difference of 0.35.
    EXPECT_THAT(box->Position(), IsNear({0, rest - 0.35f, 1}, 0.05f));
}

TEST_F(PhysicsTest, AConvexMeshIsSolid) {
    // The turn points the tube's axis downwards, from y = 0 to -2. The convex hull closes the open
    // ends, and the ball and the box land on that lid.
    const Ref<MeshCollider> drum = Solid<MeshCollider>("Drum", {}, {3, 3, 2}, Euler(90, 0, 0));
    drum->SetMesh(Tube());
    drum->SetConvex(true);
    const Ref<RigidBody> ball = Ball({0, 2, 0});
    const Ref<RigidBody> box = Loose(Solid("Box", {1.5f, 1, 0}));
    RunSeconds(2);
    EXPECT_THAT(ball->Position(), IsNear({0, 0.5f, 0}, 0.002f));
    EXPECT_THAT(box->Position(), IsNear({1.5f, 0.5f, 0}, 0.05f));
    // The sphere is far from the walls, which are about 3 m away, so it can touch nothing but a
    // filled inside.
    EXPECT_TRUE(Physics::CheckSphere({0, -1, 0}, 0.1f));
}

TEST_F(PhysicsTest, ABeltCarriesABoxAndIsSeenToStandStill) {
    const Ref<RigidBody> belt = Kinematic(Floor());
    const Vec3 home = belt->Position();
    belt->object.Add<Probe>()->onStep = [&] {
        // Each step puts the belt back by 3 m/s times the step and then moves it home. It ends
        // where it began, but the move gives it a forward speed that friction passes on to the
        // box.
        belt->SetPosition(home - kForward * 3.f * Time::Delta());
        belt->MovePosition(home);
    };
    const Ref<RigidBody> box = Loose(Solid("Box", {0, 0.5f, 0}));
    RunFrames(122);
    RecordProperty("speed", std::to_string(box->Velocity().z));
    EXPECT_THAT(box->Velocity(), IsNear({0, 0, 3}, 0.02f));
    EXPECT_THAT(belt->object.Position(), IsNear(home));
}

TEST_F(PhysicsTest, MovesMadeEveryFrameGiveSteadyMotion) {
    const Ref<RigidBody> lift = Kinematic(Floor());
    lift->object.Add<Probe>()->onFrame = [&] {
        lift->MovePosition(kRight * static_cast<float>(2 * Time::Now()));
        lift->MoveRotation(Euler(0, static_cast<float>(180 * Time::Now()), 0));
    };
    RunSeconds(0.5);
    // At 2 m/s each frame of a sixtieth of a second must advance the object by 1/30 m. The half
    // second before lets the motion settle first.
    for (int frame = 0; frame < 150; ++frame) {
        const Vec3 before = lift->object.Position();
        RunFrames();
        ASSERT_THAT(lift->object.Position() - before, IsNear(kRight / 30.f));
        ASSERT_THAT(lift->Velocity(), IsNear({2, 0, 0}, 0.01f));
        ASSERT_THAT(lift->AngularVelocity(), IsNear({0, kPi, 0}, 0.01f));
    }
}

TEST_F(PhysicsTest, StepsSeeTheTruePoseAndSettingTheObjectTeleports) {
    const Ref<RigidBody> ball = Ball({});
    ball->useGravity = false;
    ball->AddForce({30, 0, 0}, ForceMode::Impulse);
    // Inside a step the object stands exactly where its body does, hence a peak of exactly 0.
    EXPECT_EQ(Peak(0.55, [&] { return Distance(ball->Position(), ball->object.Position()); }), 0);
    // An impulse of 30 on a mass of 5 gives 6 m/s. After a frame the object trails its body by
    // 0.06 m, which is 10 ms of travel.
    EXPECT_NEAR(ball->Position().x - ball->object.Position().x, 0.06f, 0.001f);
    ball->object.SetPosition({0, 50, 0});
    RunSeconds(1);
    // The teleport keeps the velocity, so one second later the body is 6 m further along x.
    EXPECT_THAT(ball->Position(), IsNear({6, 50, 0}));
}

TEST_F(PhysicsTest, AHingeStopsAtItsLimitAndItsMotorTurnsItBack) {
    const Ref<RigidBody> plank = Loose(Solid("Plank", {}, {4, 0.2f, 3}, Euler(0, 90, 0)));
    const Ref<HingeJoint> hinge = plank->object.Add<HingeJoint>();
    hinge->useLimits = true;
    hinge->minAngle = -10;
    hinge->maxAngle = 15;
    // Rests off centre, so that it tips the plank towards the upper limit. It starts 1 cm above
    // the surface: 0.36 - 0.25 - 0.1.
    const Ref<RigidBody> weight = Loose(Solid("Weight", {1, 0.36f, 0}, Vec3{0.5f}));
    RunSeconds(2);
    EXPECT_NEAR(hinge->Angle(), 15, 0.2f);
    EXPECT_LT(Peak(1, [&] { return Degrees(Length(plank->AngularVelocity())); }), 0.5f);

    weight->object.DestroyNow();
    hinge->useMotor = true;
    hinge->motorVelocity = -10;
    hinge->motorForce = 20;
    // At 10 degrees a second the motor goes from 15 to 5 in one second. Three more would lead to
    // -25, so the lower limit has to stop it at -10.
    RunSeconds(1);
    EXPECT_NEAR(hinge->Angle(), 5, 0.5f);
    RunSeconds(3);
    EXPECT_NEAR(hinge->Angle(), -10, 0.2f);
    EXPECT_THAT(plank->Position(), IsNear({}, 0.002f));
}

TEST_F(PhysicsTest, TriggersSeeFreeAndKinematicBodiesAndLeaveNoStaleContact) {
    const Ref<Collider> gate = Solid<CapsuleCollider>("Gate", {});
    gate->isTrigger = true;
    const Ref<Probe> probe = gate->object.Add<Probe>();
    const Ref<Probe> ball = Ball({0, 3, 0})->object.Add<Probe>();
    RunSeconds(2);
    EXPECT_THAT(ball->heard, ElementsAre("in Gate", "out Gate"));
    EXPECT_GT(probe->stays, 5);

    const Ref<RigidBody> cart = Kinematic(Solid("Cart", {5, 0, 0}));
    cart->MovePosition({0.5f, 0, 0});
    RunFrames(6);
    // Switching the trigger off has to end the contact with the cart, and switching it on has to
    // report the cart anew.
    gate->SetEnabled(false);
    gate->SetEnabled(true);
    RunFrames(3);
    // No frame runs between this and the check, so the last "out Cart" must be reported at once.
    cart->object.DestroyNow();
    EXPECT_THAT(probe->heard,
                ElementsAre("in Ball", "out Ball", "in Cart", "out Cart", "in Cart", "out Cart"));
}

// A point that passes from one trigger volume straight into the next, within a step, is never in both: it
// leaves the one before it enters the next, though the next is the older. It may be a trigger itself, carried
// by a body.
TEST_F(PhysicsTest, APointCarriedThroughVolumesThatAlmostMeetLeavesEachBeforeItEntersTheNext) {
    constexpr int kGates = 10;
    constexpr float kGap = 0.01f;
    std::vector<std::string> expected;
    for (int gate = kGates - 1; gate >= 0; --gate) {
        // Created from last to first, so the gate ahead is always the older one. Each is 0.99
        // wide, and 100 high so that the falling point stays within its height.
        Solid(fmt::format("Gate{}", gate), {gate + 0.5f, 0, 0}, {1 - kGap, 100, 4})->isTrigger = true;
    }
    for (int gate = 0; gate < kGates; ++gate) {
        expected.push_back(fmt::format("in Gate{}", gate));
        expected.push_back(fmt::format("out Gate{}", gate));
    }
    const Ref<Object> carrier = Object::Create("Carrier");
    carrier->SetLocalPose({-0.5f, 0, 0}, {}, Vec3{1});
    // The point is 0.004 across, less than the gap of 0.01, so it can't touch two gates at once.
    // At 5.3 m/s it usually jumps the gap within one step.
    const Ref<SphereCollider> point = Solid<SphereCollider>("Point", {-0.5f, 0, 0}, Vec3{0.004f});
    point->isTrigger = true;
    point->object.SetParent(carrier);
    const Ref<Probe> probe = carrier->Add<Probe>();
    carrier->Add<RigidBody>()->SetVelocity({5.3f, 0, 0});
    // 5.3 * 2.5 = 13.25 m from x = -0.5 carries the point past the last gate, which ends just
    // before 10.
    RunSeconds(2.5);
    EXPECT_THAT(probe->heard, testing::ElementsAreArray(expected));
}

TEST_F(PhysicsTest, AnObjectMayDestroyItselfInItsCollisionCallback) {
    const Ref<Probe> glass = Floor()->object.Add<Probe>();
    // The floor vanishes in the middle of its own callback, yet the ball must still hear of the
    // hit and of the end of the contact.
    glass->onHit = [&](const Collision&) { glass->object.DestroyNow(); };
    const Ref<Probe> ball = Ball({0, 1, 0}, {0, -10, 0})->object.Add<Probe>();
    ball->onHit = [](const Collision& collision) {
        EXPECT_THAT(collision.normal, IsNear(kUp));
        EXPECT_THAT(collision.point, IsNear({}));
        // The ball starts at 10 m/s with half a metre to fall, so it lands at the root of 100 + 2
        // * 9.81 * 0.5, about 10.5.
        EXPECT_NEAR(collision.relativeVelocity.y, 10.5f, 0.2f);
    };
    RunSeconds(1);
    EXPECT_THAT(ball->heard, ElementsAre("hit Floor", "off Floor"));
    EXPECT_LT(ball->object.Position().y, -1);
}

TEST_F(PhysicsTest, CollidersUnderABodyFormItsCompoundUntilTheyLeave) {
    Floor();
    const Ref<Object> table = Object::Create("Table");
    const Ref<Probe> probe = table->Add<Probe>();
    for (float x : {-2, 2}) Solid("Leg", {x, 1, 0})->object.SetParent(table);
    const Ref<RigidBody> body = table->Add<RigidBody>();
    RunSeconds(2);
    // The legs' undersides start at y = 0.5, so the table falls by that much and its origin ends
    // at -0.5. Each leg reports its own hit on the floor.
    EXPECT_THAT(body->Position(), IsNear({0, -0.5f, 0}, 0.01f));
    EXPECT_THAT(probe->heard, ElementsAre("hit Floor", "hit Floor"));

    // Without the legs the body has no collider and falls through the floor. The legs stay behind,
    // their inner faces 1.5 m from the axis and so within the sphere of 1.6, which also reaches
    // the floor.
    for (const Ref<Object>& leg : table->Children()) leg->SetParent({});
    RunSeconds(1);
    EXPECT_LT(body->Position().y, -4);
    EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 1.6f).size(), 3u);
}

TEST_F(PhysicsTest, QueriesFollowMovedAndScaledColliders) {
    const Ref<Collider> floor = Floor();
    const Ref<Collider> eye = Solid<SphereCollider>("Eye", {0, 10, 0});
    // Starts at the centre of the eye, which must not count as a hit.
    const Ray down{{0, 10, 0}, -kUp};
    EXPECT_NEAR(Physics::Raycast(down, 50).value().distance, 10, 0.001f);
    // The top is now at 1 + 4 / 2 = 3, 7 m below the ray's start, so a ray of 6 m misses. No frame
    // runs before the queries, which must see the new pose all the same.
    floor->object.SetLocalPose({0, 1, 0}, {}, {2, 4, 2});
    const RaycastHit hit = Physics::Raycast(down, 50).value();
    EXPECT_EQ(hit.collider, floor);
    EXPECT_THAT(hit.point, IsNear({0, 3, 0}, 0.001f));
    EXPECT_THAT(hit.normal, IsNear(kUp, 0.001f));
    EXPECT_FALSE(Physics::Raycast(down, 6));

    EXPECT_THAT(Physics::OverlapSphere({0, 6, 0}, 4), ElementsAre(floor, eye));
    floor->object.SetLayer(1);
    eye->isTrigger = true;
    // The mask is a set of bits, so 1 admits layer 0 and shuts out the floor on layer 1. The eye
    // is on layer 0, but as a trigger it counts only when asked for.
    EXPECT_FALSE(Physics::CheckSphere({0, 6, 0}, 4, LayerMask{1}));
    EXPECT_TRUE(Physics::CheckSphere({0, 6, 0}, 4, LayerMask{1}, Triggers::Include));
}

TEST_F(PhysicsTest, TwoRunsGiveIdenticalStates) {
    // Returns copied values, so they outlive the scene, which is cleared to let the second run
    // start from nothing. Tilted boxes dropped close together make many contacts, where a
    // difference in order would soon show.
    const auto run = [this] {
        Floor();
        std::vector<Ref<RigidBody>> bodies;
        for (int i = 0; i < 12; ++i) {
            bodies.push_back(
                Loose(Solid("Box", {i % 3 * 0.4f, 1 + i * 1.8f, 0}, Vec3{1}, Euler(i * 9, i * 20, 0))));
            bodies.push_back(Ball({0.3f, 1 + i * 1.5f, -4}, {0, 0, 5}));
        }
        RunSeconds(3);
        std::vector<Vec3> state;
        for (const auto& body : bodies)
            state.insert(state.end(), {body->Position(), body->AngularVelocity()});
        World::Current().DestroySceneObjects();
        return state;
    };
    const std::vector<Vec3> first = run();
    // Compared exactly, without a tolerance.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace test
