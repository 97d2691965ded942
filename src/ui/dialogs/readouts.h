#pragma once

#include <span>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

// How the arena game's panels write times, points and levels.
namespace ui {

inline constexpr Color kMissingPointColor{0.118f, 0.118f, 0.118f, 1};

// "01:07." in the first label, after the sign, and "25" in the second.
void ShowTime(Text& minSec, Text& hundreds, float seconds, std::string_view sign = "");
void SetTimeVisible(Text& minSec, Text& hundreds, bool visible);
// Lights the first `earned` marks and darkens the others.
void ShowPoints(std::span<const Ref<Image>> marks, int earned);
std::string LevelTitle(int levelNumber);
// The lives for beating a record, as "+5".
std::string RecordRewardText();

}  // namespace ui
