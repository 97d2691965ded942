#include "drive/pilot/pilot.h"

#include <deque>

#include "drive/pilot/finger.h"
#include "drive/pilot/navigator.h"
#include "engine/physics/physics.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/config_params.h"
#include "gameplay/game.h"

namespace drive {
namespace {

using gameplay::ConfigParams;
using gameplay::Game;
using gameplay::GameState;

// A solid ball that starts to roll keeps this share of a push at its centre.
constexpr float kRollingShare = 5.f / 7;
constexpr float kStep = 0.02f;
// Smaller corrections aren't worth a stroke.
constexpr float kTolerance = 0.14f;
constexpr double kLongestLoad = 5;  // seconds

bool IsSteerable() {
    const GameState state = Game::gameState;
    return state == GameState::Playing || state == GameState::ReadyToStart ||
           state == GameState::ReadyToContinue;
}

// The speed that one swipe unit gives at that force factor.
float SpeedPerUnit(float forcePower) {
    return forcePower * ConfigParams::touchSensitivity * kStep / ConfigParams::ballMass;
}

// What the pilot sees in a frame.
struct Sight {
    bool isSteerable = false;
    bool isInAir = false;
    int deaths = 0;
    SeenBall ball;
    Vec3 angularVelocity;
    struct Ground {
        Vec3 normal;
        Vec3 carrierVelocity;
    };
    std::optional<Ground> ground;
    Finger::View view;
};

// One play of one level.
class Pilot : public Entity {
public:
    Pilot(Driver& driver, const PilotOrders& orders, RigidBody& ball, const Object& level)
        : driver(driver),
          orders(orders),
          ball(ball),
          level(level),
          seen{.ball = {ball.Position(), ball.Velocity()}},
          believed(seen.ball),
          navigator(Course::Plan(level, orders.takesShortCuts), believed, orders.hands.reactionSeconds),
          delayFrames(RoundToInt(orders.hands.reactionSeconds * Driver::kFramesPerSecond)) {
        Game::WillDieEvent.Add(this, [this] { report.falls.push_back(lastGrounded); });
    }

    PilotReport Run() {
        while (report.seconds < orders.limitSeconds && std::ssize(report.falls) < orders.mostDeaths) {
            Look();
            Steer();
            driver.RunFrame();
            report.seconds = static_cast<double>(++frames) / Driver::kFramesPerSecond;
            if (orders.onFrame) orders.onFrame(report.seconds);
            if (!level) break;
            if ((report.finished = Game::gameState == GameState::Finished)) break;
        }
        finger.Lift();
        driver.RunFrame();
        return report;
    }

private:
    // Notes what there is to see now, and brings the sight that the pilot acts on up to date.
    void Look() {
        Sight now{.isSteerable = IsSteerable() && !ball.IsKinematic() && Time::Scale() != 0,
                  .isInAir = Game::ballAirborne(),
                  .deaths = static_cast<int>(report.falls.size()),
                  .ball = {ball.Position(), ball.Velocity()},
                  .angularVelocity = ball.AngularVelocity()};
        if (now.isSteerable) {
            if (!now.isInAir) lastGrounded = ball.Position();
            if (const auto ground = Physics::Raycast({ball.Position(), -kUp}, 1.8f * kBallRadius)) {
                const Ref<RigidBody> carrier = ground->collider->AttachedBody();
                now.ground = Sight::Ground{ground->normal, carrier ? carrier->Velocity() : Vec3{}};
            }
            now.view = Finger::Look();
        }
        sights.push_back(now);
        while (std::ssize(sights) > delayFrames + 1) sights.pop_front();
        // Until the reaction time has passed, nothing has been seen.
        seen = std::ssize(sights) > delayFrames ? sights.front() : Sight{.ball = sights.front().ball};
        std::erase_if(strokes, [&](const Stroke& stroke) {
            return stroke.frame + stroke.frames < frames - delayFrames;
        });
        believed = {seen.ball.position + Unseen(seen.ball.velocity), seen.ball.velocity + Unseen({})};
    }

    // What the ball has done since it was seen, as the pilot imagines it from its own strokes. Adds to
    // `velocity` as it was then, and gives the way covered; with none, the change of velocity.
    Vec3 Unseen(std::optional<Vec3> velocity) const {
        Vec3 covered, change;
        for (int frame = frames - delayFrames + 1; frame <= frames; ++frame) {
            for (const Stroke& stroke : strokes) {
                // A stroke acts in the frames after its press.
                if (frame > stroke.frame && frame <= stroke.frame + stroke.frames)
                    change += stroke.change / static_cast<float>(stroke.frames);
            }
            if (velocity) covered += (*velocity + change) / static_cast<float>(Driver::kFramesPerSecond);
        }
        return velocity ? covered : change;
    }

    void Steer() {
        if (!seen.isSteerable) {
            finger.Lift();
            return finger.Advance();
        }
        if (seen.deaths != deathsSeen) {
            deathsSeen = seen.deaths;
            navigator.Relocate();
        }
        navigator.Follow(ball);

        const bool wasInAir = std::exchange(isInAir, seen.isInAir);
        // A stroke meant for the air would be far too strong on the ground.
        if (wasInAir && (!isInAir || seen.ground) && orders.hands.correctsMidStroke) finger.Lift();
        if (finger.IsReady()) isInAir ? SteerInAir() : SteerOnGround();
        finger.Advance();
    }

    void SteerOnGround() {
        if (!seen.ground) return;
        const Vec3 velocity = Horizontal(RollingVelocity(*seen.ground) + Unseen({}));
        const Navigator::Wish wish = navigator.OnGround(velocity);

        // What gravity and the game's downforce will add before the next stroke: along the way by the slope
        // ahead, and across it by the ground's tilt.
        const float speed = Length(velocity);
        const float strokeSeconds = finger.SecondsPerStroke();
        const Vec3 across = Cross(kUp, Normalized(wish.velocity));
        const Vec3 tilt = Horizontal(seen.ground->normal);
        const Vec3 downhill =
            wish.isWaiting ? tilt : across * Dot(tilt, across) - navigator.SlopeAhead(speed * strokeSeconds);
        const float weight = -Physics::gravity.y + 2 * std::min(speed, 10.f);
        const Vec3 drift =
            downhill * (weight * kRollingShare * strokeSeconds * (wish.isWaiting ? 0.6f : 0.9f));
        Correct(wish.velocity - velocity - drift, SpeedPerUnit(ConfigParams::forcePower) * kRollingShare,
                wish);
    }

    void SteerInAir() {
        if (seen.ground) return;
        const Navigator::Wish wish = navigator.InAir();
        Correct(wish.velocity - Horizontal(believed.velocity), SpeedPerUnit(ConfigParams::forcePowerAir),
                wish);
    }

    void Correct(Vec3 change, float speedPerUnit, const Navigator::Wish& wish) {
        if (Length(change) < kTolerance) return;
        const Vec3 push = change / speedPerUnit;
        const int strokeFrames = finger.Begin(push, seen.view);
        if (strokeFrames == 0) return;
        if (delayFrames > 0)
            strokes.push_back({frames, strokeFrames, change * std::min(1.f, Finger::Reach() / Length(push))});
        if (!orders.traces) return;
        const Vec3 position = level->InverseTransformPoint(believed.position);
        fmt::print(stderr, "{:6.2f} s  at ({:.1f}, {:.1f}, {:.1f})  speed {:.1f}, wanted {:.1f}{}\n",
                   report.seconds, position.x, position.y, position.z, Length(Horizontal(believed.velocity)),
                   Length(wish.velocity),
                   isInAir          ? "  in the air"
                   : wish.isWaiting ? "  waiting"
                                    : "");
    }

    // The velocity that the ball will have once it has stopped skidding.
    Vec3 RollingVelocity(const Sight::Ground& ground) const {
        const Vec3 atContact = seen.ball.velocity + Cross(seen.angularVelocity, -ground.normal * kBallRadius);
        const Vec3 skid = atContact - ground.carrierVelocity;
        return seen.ball.velocity - skid * (1 - kRollingShare);
    }

    Driver& driver;
    const PilotOrders& orders;
    RigidBody& ball;
    const Ref<const Object> level;
    // What the pilot acts on: what there was to see the reaction time ago, and what it makes of it.
    Sight seen;
    SeenBall believed;
    Navigator navigator;
    const int delayFrames;
    std::deque<Sight> sights;
    // Those that the pilot made since what it acts on was seen.
    struct Stroke {
        int frame;
        int frames;
        Vec3 change;  // of the ball's velocity, as meant
    };
    std::vector<Stroke> strokes;
    Finger finger{driver, orders.hands, orders.noise, orders.seed};

    PilotReport report;
    int frames = 0;
    int deathsSeen = 0;
    bool isInAir = false;
    Vec3 lastGrounded;
};

}  // namespace

PilotReport RunPilot(Driver& driver, const PilotOrders& orders) {
    // While the home screen loads a scene, the last level's state lingers without a level.
    const auto isReady = [] {
        return IsSteerable() && Game::ballActive() && Game::GetInstance() &&
               Game::GetInstance()->CurrentLevel();
    };
    if (!driver.WaitUntil(isReady, kLongestLoad)) throw std::runtime_error{"no level is in progress"};
    RigidBody& ball = *gameplay::BallBehaviour::GetInstance()->object.Get<RigidBody>();
    return Pilot{driver, orders, ball, *Game::GetInstance()->CurrentLevel()}.Run();
}

}  // namespace drive
