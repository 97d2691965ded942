#pragma once

#include <filesystem>

#include "framework/prelude.h"

namespace gameplay {

// A recorded play: the ball in every physics step, and the swipes that steered it.
struct GameRecord {
    struct Step {
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
    };
    struct Swipe {
        int frame;        // the step in which it began
        Vec3 start, end;  // in fractions of the screen
        float duration;
    };

    // Where the present level's recording is kept.
    static std::filesystem::path FileOfLevel();
    // The asset that holds the present level's tutorial.
    static std::string TutorialOfLevel();

    // Throws when the text is cut short, or an attribute is missing or not a number.
    static GameRecord FromXml(std::string_view text);
    std::string ToXml() const;

    std::vector<Step> steps;
    std::vector<Swipe> swipes;  // in the order of their ends
};

}  // namespace gameplay
