#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "economy/economy_settings.h"

namespace economy {

// What the player has achieved on one level of the arena game.
struct LevelData {
    using Attempts = std::array<int, EconomySettings::maxPointsForLevel + 1>;

    static constexpr char valueSeperator = ';';
    static constexpr char arraySeperator = '|';
    static constexpr int kNotReached = -1;

    int id = 0;        // the level's number less 1
    float record = 0;  // the best time in seconds; 0 before the first finish
    int currentPoints = 0;
    // The starts it took to reach each number of points. The entry after the points held (entry 0 before the
    // first finish) is still counting.
    Attempts attemptsPerPoint{};
    bool visited = false;

    // The record of a level that was never played.
    static LevelData Fresh(int index);

    LevelData Copy() const { return *this; }
    bool HasFullPoints() const { return currentPoints == EconomySettings::maxPointsForLevel; }
    std::string ToString() const;

    // "0;18.25;2;0,0,3,-1,-1,-1;True".
    std::string Encode() const;
    // A text may end early. A damaged one changes nothing and gives false.
    bool Decode(std::string_view encoded);

    static std::string Encode(const std::vector<LevelData>& ldArray);
    // A damaged record comes back fresh, and costs the others nothing. False for an empty text.
    static bool Decode(std::string_view encoded, std::vector<LevelData>& ldArray);

    bool operator==(const LevelData&) const = default;
};

// A level of the tutorial that earlier versions had. Each that was finished is worth a point.
struct TutorialLevelData {
    static constexpr char valueSeperator = LevelData::valueSeperator;
    static constexpr char arraySeperator = LevelData::arraySeperator;

    int id = 0;
    bool started = false;
    bool finished = false;
    bool startedVideo = false;
    bool finishedVideo = false;

    static TutorialLevelData Fresh(int index) { return {.id = index}; }

    TutorialLevelData Copy() const { return *this; }
    std::string ToString() const;

    // These four work as LevelData's do.
    std::string Encode() const;
    bool Decode(std::string_view encoded);
    static std::string Encode(const std::vector<TutorialLevelData>& ldArray);
    static bool Decode(std::string_view encoded, std::vector<TutorialLevelData>& ldArray);
};

}  // namespace economy
