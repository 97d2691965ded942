#pragma once

#include "framework/prelude.h"

namespace gameplay {

// What can be tuned after release. A field's name is its key in the remote document.
struct BrolvexRemoteConfig {
    static void Describe(Fields<BrolvexRemoteConfig>& fields);
    // A new record from the latest document. It is parsed each time, so ask at a decision, not every frame.
    static BrolvexRemoteConfig Current();

    int LevelToShowRate = 6;  // levels between rating popups; 0 for never, -1 for every level
    int DeadTimesPerAd = 2;
    int IntervalLevelToShop = 50;
    bool IsEnableFirstDeadAd = false;
    bool IsEnableButtonFreeCoin = true;
    bool IsEnableButtonShop = true;
    bool IsEnableButtonSkip = true;
    int min_level_start_show_ads = 0;
    bool disable_splash_ad = true;
    int wait_time_interstitial = 20;  // seconds
    bool is_free_unlock_first_pack_story_mode = false;
    int min_level_unlock_story_mode = 6;
    bool is_enable_story_mode = false;
    bool is_enable_home_reward_buttons = false;
    bool is_enable_home_bottom_pannel = false;
    bool is_disable_game = false;
    bool is_disable_open_app_ad = false;
    int wait_time_interstitial_auto_show = 30;  // seconds
    bool is_enable_auto_show_ad = false;
    int inters_endgame_show_position = 0;  // 0 for an interstitial after the finish, else none
    bool is_enable_chest = true;
    bool is_enable_free_skybox = true;
    bool is_enable_vibration = false;
    bool is_enable_free_ball_progress = true;
    int times_per_ads_change_theme = 5;
    bool is_enable_inter_back_home = true;
    int times_show_free_ball = 3;   // finishes per offer of a free skin
    int times_show_popup_xmas = 5;  // starts of the game scene per seasonal popup
    bool is_enable_xmas = false;
};

}  // namespace gameplay
