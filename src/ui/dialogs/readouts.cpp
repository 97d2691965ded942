/*
 * Turns times, points and rewards into label texts and colors, so that the dialogs show them
 * alike.
 */
#include "ui/dialogs/readouts.h"

#include "economy/economy.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/utils/utils.h"

namespace ui {

void ShowTime(Text& minSec, Text& hundreds, float seconds, std::string_view sign) {
    const Utils::SplitTime time = Utils::GetSplitedTime(seconds);
    // The widths are minimums, so 100 minutes show three digits. The sign is only text: callers
    // pass the size of a difference without its own sign.
    minSec.text = fmt::format("{}{:02}:{:02}.", sign, time.minutes, time.seconds);
    hundreds.text = fmt::format("{:02}", time.hundredths);
}

void SetTimeVisible(Text& minSec, Text& hundreds, bool visible) {
    minSec.object.SetActive(visible);
    hundreds.object.SetActive(visible);
}

void ShowPoints(std::span<const Ref<Image>> marks, int earned) {
    // With 2 earned, marks 0 and 1 light up. A count above the number of marks simply lights them
    // all.
    for (int i = 0; i < std::ssize(marks); ++i)
        marks[i]->color = i < earned ? Color::White() : kMissingPointColor;
}

std::string LevelTitle(int levelNumber) {
    return fmt::format("关卡 {}", levelNumber);
}

std::string RecordRewardText() {
    return fmt::format("+{}", economy::Economy::livesForRecord());
}

}  // namespace ui
