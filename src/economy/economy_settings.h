/*
 * Holds the economy's compile-time constants and the lookups that turn 1-based level and arena
 * numbers into table entries. A number outside a table gives -1 or an empty span instead of
 * reading past the end. The stored settings build on these values: missing amounts start from
 * them, loaded amounts are capped by them, and levels without stored times take their row from
 * here.
 */
#pragma once

#include <array>
#include <span>

#include "framework/globals.h"

namespace economy {

// The fixed rules of the arena game's economy. Levels and arenas are numbered from 1.
struct EconomySettings {
    // The two caps are applied when saved amounts are loaded, so lowering one also cuts what
    // existing players hold at their next start.
    static constexpr int maxLives = 9999;
    static constexpr int maxWildcards = 999;
    static constexpr int livesFromTimer = 1;
    // The starting amounts apply when nothing is stored. A player who has spent down to 0 stays at
    // 0.
    static constexpr int startingLives = 100;
    static constexpr int startingWildcards = 5;
    static constexpr int lowLivesAmount = 20;
    // The built-in value; the settings in force hold the one that is paid.
    static constexpr int livesForRecord = 5;
    static constexpr int wildcardsForArenaUnlock = 1;
    // The row width of the table below, and also the number of times a stored level entry must
    // have to be accepted. After a change, saved entries of the old length are ignored and the
    // built-in rows are used.
    static constexpr int timesCountForEachLevel = 5;
    // One point for each time in a row, so this must stay equal to timesCountForEachLevel. On
    // level 1, a finish in 20 seconds is within 31 and 24 but not 18, and earns 2 points.
    static constexpr int maxPointsForLevel = 5;

    // The total points that open each arena.
    static constexpr std::array arenaUnlockValues{0, 15, 30, 60, 90, 120, 160, 190, 220, 250};

    // The seconds within which a finish earns 1, 2, 3, 4 and 5 points. The courses are fitted to these.
    static constexpr float timesForLevel[Globals::levelsCount][timesCountForEachLevel] = {
        {31, 24, 18, 12, 9},        // 1
        {66, 52, 37, 25, 18},       // 2
        {121, 91, 60, 35, 20},      // 3
        {113, 86, 58, 36, 22},      // 4
        {166, 123, 81, 45, 24},     // 5
        {199, 150, 100, 59, 34},    // 6
        {163, 126, 88, 57, 38},     // 7
        {182, 139, 96, 60, 38},     // 8
        {162, 127, 91, 62, 44},     // 9
        {146, 115, 83, 57, 41},     // 10
        {176, 139, 101, 70, 51},    // 11
        {147, 115, 83, 56, 40},     // 12
        {210, 164, 117, 78, 55},    // 13
        {172, 133, 95, 62, 43},     // 14
        {125, 100, 74, 53, 40},     // 15
        {149, 119, 90, 65, 50},     // 16
        {173, 134, 96, 63, 44},     // 17
        {187, 143, 99, 62, 40},     // 18
        {95, 75, 55, 38, 28},       // 19
        {98, 79, 60, 44, 34},       // 20
        {171, 132, 92, 60, 40},     // 21
        {160, 122, 84, 52, 33},     // 22
        {205, 156, 107, 66, 42},    // 23
        {170, 133, 95, 64, 45},     // 24
        {154, 123, 93, 67, 52},     // 25
        {191, 149, 108, 73, 52},    // 26
        {198, 153, 108, 71, 48},    // 27
        {196, 154, 112, 77, 56},    // 28
        {296, 231, 166, 112, 79},   // 29
        {294, 230, 167, 114, 82},   // 30
        {239, 184, 129, 83, 55},    // 31
        {261, 200, 139, 88, 58},    // 32
        {442, 340, 238, 153, 102},  // 33
        {434, 336, 238, 157, 108},  // 34
        {276, 218, 159, 110, 81},   // 35
        {329, 253, 177, 113, 75},   // 36
        {211, 162, 112, 71, 46},    // 37
        {321, 247, 173, 111, 74},   // 38
        {317, 246, 175, 116, 81},   // 39
        {477, 358, 238, 139, 79},   // 40
        {319, 245, 170, 108, 71},   // 41
        {204, 159, 114, 77, 54},    // 42
        {336, 260, 185, 122, 84},   // 43
        {307, 238, 169, 112, 77},   // 44
        {269, 208, 148, 97, 67},    // 45
        {362, 280, 199, 131, 90},   // 46
        {336, 260, 185, 122, 84},   // 47
        {374, 290, 206, 136, 94},   // 48
        {264, 205, 145, 96, 66},    // 49
        {308, 239, 169, 112, 77},   // 50
        {352, 273, 194, 128, 88},   // 51
        {286, 222, 158, 104, 72},   // 52
        {242, 188, 133, 88, 61},    // 53
        {220, 171, 121, 80, 55},    // 54
    };

    // -1 for a number without an entry.
    static constexpr int GetUnlockPointsForArena(int arenaNumber) {
        // Arena 4 reads index 3 and needs 60 points, while 0 and 11 give -1. std::ssize is signed,
        // which keeps the comparison with an int free of sign conversion.
        const bool isListed = arenaNumber >= 1 && arenaNumber <= std::ssize(arenaUnlockValues);
        return isListed ? arenaUnlockValues[arenaNumber - 1] : -1;
    }

    // Empty for a number that is no level's.
    static constexpr std::span<const float> GetTimesForLevel(int levelNumber) {
        // The span views the static table, so it stays valid for the whole run. Level 3 gives 121,
        // 91, 60, 35, 20.
        if (levelNumber < 1 || levelNumber > Globals::levelsCount) return {};
        return timesForLevel[levelNumber - 1];
    }

    // Rows run from slowest to fastest, so the last entry is the limit for full points: 9 seconds
    // on level 1. The number must be a real level's, because back() on an empty span is undefined.
    static constexpr float GetFullPointsTime(int levelNumber) { return GetTimesForLevel(levelNumber).back(); }
};

}  // namespace economy
