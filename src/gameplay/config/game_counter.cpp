/*
 * Turns running counts into yes-or-no answers through one shared step, with the interval read from
 * the remote record at each question. Asking changes the count, so ask once per occasion and keep
 * the answer.
 */
#include "gameplay/config/game_counter.h"

#include "gameplay/config/brolvex_remote_config.h"

namespace gameplay {
namespace {

// In an ad's count: the very next occasion is due, whatever the interval.
constexpr int kDueAtOnce = -1;

// With an interval of 3 the answers run false, false, true, and then start over. An interval of 1
// or less is true every time.
bool Count(int& count, int interval) {
    if (++count < interval) return false;
    count = 0;
    return true;
}

// The mark is read before Count raises it: -1 becomes 0, which is not below 0, so the answer is
// true and normal counting follows. With an interval of 2, deaths 1, 3 and 5 are due after
// kDueAtOnce, but 2, 4 and 6 after a reset to 0.
bool CountTowardsAd(int& count, int interval) {
    return Count(count, count == kDueAtOnce ? 0 : interval);
}

}  // namespace

bool GameCounter::IsDeadOver() {
    return CountTowardsAd(countDead, BrolvexRemoteConfig::Current().DeadTimesPerAd);
}

void GameCounter::ResetCounterDead() {
    countDead = BrolvexRemoteConfig::Current().IsEnableFirstDeadAd ? kDueAtOnce : 0;
}

// The count starts at -2, so an interval of 50 is first reached at the 52nd question and then at
// every 50th. It passes through -1 on the way, which CountTowardsAd would take for kDueAtOnce.
bool GameCounter::IsForceGoShop() {
    return Count(countForceGoShop, BrolvexRemoteConfig::Current().IntervalLevelToShop);
}

bool GameCounter::IsThemeOverAd() {
    return CountTowardsAd(countChangeSkyBox, BrolvexRemoteConfig::Current().times_per_ads_change_theme);
}

bool GameCounter::IsReadyToFreeBall() {
    return Count(ReadyToFreeBall, BrolvexRemoteConfig::Current().times_show_free_ball);
}

bool GameCounter::IsReadyToShowPopupXmas() {
    return Count(ReadyToShowPopupXmas, BrolvexRemoteConfig::Current().times_show_popup_xmas);
}

}  // namespace gameplay
