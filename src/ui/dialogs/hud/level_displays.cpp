#include "ui/dialogs/hud/level_displays.h"

#include "economy/economy.h"
#include "engine/tween/animate.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/game.h"

namespace ui {

using gameplay::Game;

void DisplayGameTime::Describe(Fields<DisplayGameTime>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("minsecText", &DisplayGameTime::minsecText);
    fields.Add("hundredsText", &DisplayGameTime::hundredsText);
}

void DisplayGameTime::UpdateTime(float seconds) {
    ShowTime(*minsecText, *hundredsText, seconds);
}

void DisplayGameTime::LateUpdate() {
    UpdateTime(Game::levelTime());
}

void DisplayWithBar::Describe(Fields<DisplayWithBar>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("slider", &DisplayWithBar::slider);
    fields.Add("sliderBg", &DisplayWithBar::sliderBg);
}

void DisplayWithBar::Show() {
    GenericDialog::Show();
    SetBarVisible(true);
}

void DisplayWithBar::Hide() {
    GenericDialog::Hide();
    SetBarVisible(false);
}

void DisplayWithBar::SetBarVisible(bool visible) {
    slider->object.SetActive(visible);
    sliderBg->object.SetActive(visible);
}

void DisplayWithBar::RunDown(float start, float limit) {
    slider->fillAmount = limit == start ? 1 : Clamp01((limit - Game::levelTime()) / (limit - start));
}

void DisplayGameBestTime::Describe(Fields<DisplayGameBestTime>& fields) {
    fields.Inherit<DisplayWithBar>();
    fields.Add("minsecText", &DisplayGameBestTime::minsecText);
    fields.Add("hundredsText", &DisplayGameBestTime::hundredsText);
    fields.Add("displayTime", &DisplayGameBestTime::displayTime);
}

void DisplayGameBestTime::Reset() {
    UpdateTime(0);
    slider->fillAmount = 1;
}

void DisplayGameBestTime::SetTime(float seconds) {
    displayTime = seconds;
    UpdateTime(seconds);
}

void DisplayGameBestTime::UpdateTime(float seconds) {
    ShowTime(*minsecText, *hundredsText, seconds);
}

void DisplayGameBestTime::LateUpdate() {
    if (displayTime != 0) RunDown(0, displayTime);
}

void DisplayGamePoints::Describe(Fields<DisplayGamePoints>& fields) {
    fields.Inherit<DisplayWithBar>();
    fields.Add("points", &DisplayGamePoints::points);
    fields.Add("timesForLevel", &DisplayGamePoints::timesForLevel);
    fields.Add("currentPoints", &DisplayGamePoints::currentPoints);
    fields.Add("pointStartTime", &DisplayGamePoints::pointStartTime);
}

void DisplayGamePoints::Reset() {
    currentPoints = economy::EconomySettings::maxPointsForLevel;
    pointStartTime = 0;
    timesForLevel = Game::currentLevelNumber > 0
                        ? economy::Economy::GetPointTimesForLevel(Game::currentLevelNumber)
                        : std::vector<float>(currentPoints);
    Tweens::Kill(Id());
    ShowPoints(points, currentPoints);
    slider->fillAmount = 1;
}

void DisplayGamePoints::LateUpdate() {
    if (currentPoints == 0) return;
    const float limit = timesForLevel.at(currentPoints - 1);
    RunDown(pointStartTime, limit);
    if (Game::levelTime() <= limit) return;
    --currentPoints;
    pointStartTime = limit;
    Animate(this)
        .Field(*points.at(currentPoints), &Image::color, kMissingPointColor, 0.1f)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .SetId(Id());
}

void DisplayWildcardGame::Describe(Fields<DisplayWildcardGame>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("image", &DisplayWildcardGame::image);
}

}  // namespace ui
