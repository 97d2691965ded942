#include "drive/pilot/pilot.h"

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

// One play of one level.
class Pilot : public Entity {
public:
    Pilot(Driver& driver, const PilotOrders& orders, RigidBody& ball, const Object& level)
        : driver(driver),
          orders(orders),
          ball(ball),
          level(level),
          navigator(Course::Plan(level, orders.takesShortCuts), ball) {
        Game::WillDieEvent.Add(this, [this] {
            report.falls.push_back(lastGrounded);
            isLost = true;
        });
    }

    PilotReport Run() {
        while (report.seconds < orders.limitSeconds && std::ssize(report.falls) < orders.mostDeaths) {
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
    void Steer() {
        if (!IsSteerable() || ball.IsKinematic() || Time::Scale() == 0) {
            finger.Lift();
            return finger.Advance();
        }
        if (std::exchange(isLost, false)) navigator.Relocate();
        navigator.Follow();

        const bool wasInAir = std::exchange(isInAir, Game::ballAirborne());
        if (!isInAir) lastGrounded = ball.Position();
        // A stroke meant for the air would be far too strong on the ground.
        if (wasInAir && (!isInAir || GroundBelow())) finger.Lift();
        if (finger.IsReady()) isInAir ? SteerInAir() : SteerOnGround();
        finger.Advance();
    }

    void SteerOnGround() {
        const std::optional<RaycastHit> ground = GroundBelow();
        if (!ground) return;
        const Vec3 velocity = Horizontal(RollingVelocity(*ground));
        const Navigator::Wish wish = navigator.OnGround(velocity);

        // What gravity and the game's downforce will add before the next stroke: along the way by the slope
        // ahead, and across it by the ground's tilt.
        const float speed = Length(velocity);
        const Vec3 across = Cross(kUp, Normalized(wish.velocity));
        const Vec3 tilt = Horizontal(ground->normal);
        const Vec3 downhill = wish.isWaiting ? tilt
                                             : across * Dot(tilt, across) -
                                                   navigator.SlopeAhead(speed * Finger::kSecondsPerStroke);
        const float weight = -Physics::gravity.y + 2 * std::min(speed, 10.f);
        const Vec3 drift =
            downhill * (weight * kRollingShare * Finger::kSecondsPerStroke * (wish.isWaiting ? 0.6f : 0.9f));
        Correct(wish.velocity - velocity - drift, SpeedPerUnit(ConfigParams::forcePower) * kRollingShare,
                wish);
    }

    void SteerInAir() {
        if (GroundBelow()) return;
        const Navigator::Wish wish = navigator.InAir();
        Correct(wish.velocity - Horizontal(ball.Velocity()), SpeedPerUnit(ConfigParams::forcePowerAir), wish);
    }

    void Correct(Vec3 change, float speedPerUnit, const Navigator::Wish& wish) {
        if (Length(change) < kTolerance) return;
        finger.Begin(change / speedPerUnit);
        if (!orders.traces) return;
        const Vec3 position = level->InverseTransformPoint(ball.Position());
        fmt::print(stderr, "{:6.2f} s  at ({:.1f}, {:.1f}, {:.1f})  speed {:.1f}, wanted {:.1f}{}\n",
                   report.seconds, position.x, position.y, position.z, Length(Horizontal(ball.Velocity())),
                   Length(wish.velocity),
                   isInAir          ? "  in the air"
                   : wish.isWaiting ? "  waiting"
                                    : "");
    }

    std::optional<RaycastHit> GroundBelow() const {
        return Physics::Raycast({ball.Position(), -kUp}, 1.8f * kBallRadius);
    }

    // The velocity that the ball will have once it has stopped skidding.
    Vec3 RollingVelocity(const RaycastHit& ground) const {
        const Ref<RigidBody> carrier = ground.collider->AttachedBody();
        const Vec3 atContact = ball.Velocity() + Cross(ball.AngularVelocity(), -ground.normal * kBallRadius);
        const Vec3 skid = atContact - (carrier ? carrier->Velocity() : Vec3{});
        return ball.Velocity() - skid * (1 - kRollingShare);
    }

    Driver& driver;
    const PilotOrders& orders;
    RigidBody& ball;
    const Ref<const Object> level;
    Navigator navigator;
    Finger finger{driver, orders.noise, orders.seed};

    PilotReport report;
    int frames = 0;
    bool isInAir = false;
    bool isLost = false;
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
