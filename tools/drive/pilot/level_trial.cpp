#include "drive/pilot/level_trial.h"

#include "economy/economy_settings.h"
#include "engine/scene/world.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/game.h"
#include "gameplay/level/check_point_on_contact.h"
#include "gameplay/level/checkpoint_instant.h"
#include "gameplay/level/level_controller.h"

namespace drive {
namespace {

constexpr double kSettlingSeconds = 0.5;
// Long enough for whatever swings or flies by to come round.
constexpr double kRestingSeconds = 6;
constexpr float kMostDrift = 0.75f;

}  // namespace

std::string TrackSceneFor(const std::filesystem::path& levelFile) {
    return FivePointTime(levelFile) ? "arena_track" : "track";
}

std::optional<float> FivePointTime(const std::filesystem::path& levelFile) {
    const std::vector<std::string> parts = Split(levelFile.filename().string(), ".");
    const int number = parts.size() > 1 && parts[0] == "Level" ? ParseNumber<int>(parts[1]).value_or(0) : 0;
    if (number < 1 || number > framework::Globals::levelsCount) return std::nullopt;
    return economy::EconomySettings::timesForLevel[number - 1]
                                                  [economy::EconomySettings::maxPointsForLevel - 1];
}

std::vector<int> FindUnsafeCheckpoints(Driver& driver) {
    using namespace gameplay;
    const Object& ball = BallBehaviour::GetInstance()->object;
    driver.Wait(kSettlingSeconds);
    // The ones that a ball sets off by touching them, in the order of the course, and then the zones that
    // count once it has stayed up inside them for a moment.
    std::vector<std::function<void()>> activations;
    for (const Ref<CheckpointInstant>& checkpoint :
         Game::GetInstance()->CurrentLevel()->Get<LevelController>()->CheckPoints)
        activations.emplace_back([checkpoint] { checkpoint->Activate(); });
    for (const Ref<CheckPointOnContact>& zone : FindComponents<CheckPointOnContact>())
        activations.emplace_back([zone] { zone->Activate(); });

    std::vector<int> unsafe;
    for (size_t i = 0; i < activations.size(); ++i) {
        activations[i]();
        Game::Respawn(false, 0);
        driver.Wait(kSettlingSeconds);
        const Vec3 start = ball.Position();
        if (driver.WaitUntil([&] { return Distance(ball.Position(), start) > kMostDrift; }, kRestingSeconds))
            unsafe.push_back(static_cast<int>(i) + 1);
    }
    return unsafe;
}

}  // namespace drive
