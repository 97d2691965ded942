/*
 * Spells out keys for looking up clips, which must match a clip's name exactly once its blanks
 * have become underscores. A clip named "sfx coin" is thus found under sfx_coin.
 */
#pragma once

#include <string_view>

namespace framework {

// The keys of the main game's clips in its GameSoundData.
struct BrolvexSoundNames {
    static constexpr std::string_view bg01 = "bg01";
    static constexpr std::string_view bmg_xmas_2 = "bmg_xmas_2";
    static constexpr std::string_view checkpoint = "checkpoint";
    static constexpr std::string_view click = "click";
    // This key and the next differ by the underscore alone, and the lookup treats them as two
    // separate clips.
    static constexpr std::string_view collect_coin = "collect_coin";
    static constexpr std::string_view collectcoin = "collectcoin";
    static constexpr std::string_view enter_level_end = "enter_level_end";
    static constexpr std::string_view key = "key";
    static constexpr std::string_view lose = "lose";
    static constexpr std::string_view money = "money";
    static constexpr std::string_view prize_collect = "prize_collect";
    static constexpr std::string_view purchased = "purchased";
    static constexpr std::string_view respawn = "respawn";
    static constexpr std::string_view sfx_coin = "sfx_coin";
    static constexpr std::string_view sfx_congrat = "sfx_congrat";
    // Keeps its capital letter, since the lookup tells upper from lower case.
    static constexpr std::string_view Trampoline = "Trampoline";
    static constexpr std::string_view victory = "victory";
};

}  // namespace framework
