/*
 * Ties the name of each remote setting to the field that holds it, and hands out the current
 * values through the remote config manager. Describe is the list of names, and Current is the way
 * for callers to read them.
 */
#include "gameplay/config/brolvex_remote_config.h"

#include "services/remote_config/game_remote_config_manager.h"

namespace gameplay {

void BrolvexRemoteConfig::Describe(Fields<BrolvexRemoteConfig>& fields) {
    using Config = BrolvexRemoteConfig;
    // Each string repeats its member's name letter for letter, but the two are separate: renaming
    // a member leaves the string as it was. A new setting needs its own line here as well as a
    // member.
    fields.Add("LevelToShowRate", &Config::LevelToShowRate);
    fields.Add("DeadTimesPerAd", &Config::DeadTimesPerAd);
    fields.Add("IntervalLevelToShop", &Config::IntervalLevelToShop);
    fields.Add("IsEnableFirstDeadAd", &Config::IsEnableFirstDeadAd);
    fields.Add("IsEnableButtonFreeCoin", &Config::IsEnableButtonFreeCoin);
    fields.Add("IsEnableButtonShop", &Config::IsEnableButtonShop);
    fields.Add("IsEnableButtonSkip", &Config::IsEnableButtonSkip);
    // From here on the names are in lower case with underscores, and the strings must keep that
    // style to go on matching.
    fields.Add("min_level_start_show_ads", &Config::min_level_start_show_ads);
    fields.Add("disable_splash_ad", &Config::disable_splash_ad);
    fields.Add("wait_time_interstitial", &Config::wait_time_interstitial);
    fields.Add("is_free_unlock_first_pack_story_mode", &Config::is_free_unlock_first_pack_story_mode);
    fields.Add("min_level_unlock_story_mode", &Config::min_level_unlock_story_mode);
    fields.Add("is_enable_story_mode", &Config::is_enable_story_mode);
    fields.Add("is_enable_home_reward_buttons", &Config::is_enable_home_reward_buttons);
    // The spelling is part of the name, in the string and in the member alike.
    fields.Add("is_enable_home_bottom_pannel", &Config::is_enable_home_bottom_pannel);
    fields.Add("is_disable_game", &Config::is_disable_game);
    fields.Add("is_disable_open_app_ad", &Config::is_disable_open_app_ad);
    fields.Add("wait_time_interstitial_auto_show", &Config::wait_time_interstitial_auto_show);
    fields.Add("is_enable_auto_show_ad", &Config::is_enable_auto_show_ad);
    fields.Add("inters_endgame_show_position", &Config::inters_endgame_show_position);
    fields.Add("is_enable_chest", &Config::is_enable_chest);
    fields.Add("is_enable_free_skybox", &Config::is_enable_free_skybox);
    fields.Add("is_enable_vibration", &Config::is_enable_vibration);
    fields.Add("is_enable_free_ball_progress", &Config::is_enable_free_ball_progress);
    fields.Add("times_per_ads_change_theme", &Config::times_per_ads_change_theme);
    fields.Add("is_enable_inter_back_home", &Config::is_enable_inter_back_home);
    fields.Add("times_show_free_ball", &Config::times_show_free_ball);
    fields.Add("times_show_popup_xmas", &Config::times_show_popup_xmas);
    fields.Add("is_enable_xmas", &Config::is_enable_xmas);
}

// Asks the manager on every call and returns a value, so a caller that changes its result changes
// just its own copy.
BrolvexRemoteConfig BrolvexRemoteConfig::Current() {
    return services::GameRemoteConfigManager::GetConfig<BrolvexRemoteConfig>();
}

}  // namespace gameplay
