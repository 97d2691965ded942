/*
 * Runs two rating dialogs that share one stored flag, so an answer to either silences both. The
 * star dialog plays an intro, then accepts a choice, which in turn enables the submit button; the
 * plain one has just a rate and a close button. Answers are logged and stored together by
 * RecordAnswer.
 */
#include "services/social/popup_rate.h"

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "engine/tween/animate.h"
#include "engine/ui/canvas.h"
#include "platform/services.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/social/android_in_app_review_controller.h"

namespace services {
namespace {

constexpr std::string_view kRatedKey = "is_rated";
constexpr int kBestRating = 5;
constexpr float kIntroDelay = 0.5f;    // seconds
constexpr float kIntroPerStar = 0.1f;  // seconds

bool IsRated() {
    return Preferences::GetInt(kRatedKey) == 1;
}

void RecordAnswer(bool isGood) {
    GameAnalyticsController::Instance()->LogEvent(isGood ? "RATE_GOOD" : "RATE_BAD");
    // A bad answer sets the flag as well. Cancelling the star dialog doesn't come through here, so
    // that player can be asked again.
    Preferences::SetInt(kRatedKey, 1);
}

}  // namespace

void PopupRate::Describe(Fields<PopupRate>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonCancel", &PopupRate::buttonCancel);
    fields.Add("buttonSubmit", &PopupRate::buttonSubmit);
    fields.Add("buttonStars", &PopupRate::buttonStars);
    fields.Add("starsClaimed", &PopupRate::starsClaimed);
    fields.Add("isInited", &PopupRate::isInited);
    fields.Add("starActives", &PopupRate::starActives);
}

void PopupRate::Show() {
    if (!IsRated()) ShowNoCapping();
}

void PopupRate::Start() {
    buttonCancel->onClick.Add(this, &PopupRate::OnClickCancel);
    buttonSubmit->onClick.Add(this, &PopupRate::OnClickSubmit);
    SetSubmitActive(false);
    for (int index = 0; const Ref<Button>& star : buttonStars) {
        starActives.push_back(star->object.Child(0));
        // Each handler captures its own copy of the index, which matches the star's place in
        // starActives.
        star->onClick.Add(this, [this, own = index++] { ActiveStars(own); });
    }
    LightStars(0, 0);
    PlayIntro();
}

void PopupRate::PlayIntro() {
    // Lights one star at a time from left to right in list order. With five stars it lasts 0.5 + 5
    // × 0.1 = 1 second.
    const Sequence intro = Animate(this).InSequence().AppendInterval(kIntroDelay);
    for (int index = 0; index < std::ssize(starActives); ++index) {
        intro.AppendCallback([this, index] { LightStars(index, index + 1); }).AppendInterval(kIntroPerStar);
    }
    // Unscaled time lets the intro finish even while the game's time is stopped. Then the stars go
    // out and choosing is allowed.
    intro.SetUnscaled().OnComplete([this] {
        LightStars(0, 0);
        isInited = true;
    });
}

void PopupRate::ActiveStars(int index) {
    // A press during the intro is ignored, as the running sequence would overwrite the lit stars.
    if (!isInited) return;
    // Index 2 claims 3 stars and lights 0, 1 and 2. A later press replaces the choice, and may
    // lower it.
    starsClaimed = index + 1;
    LightStars(0, starsClaimed);
    SetSubmitActive(true);
}

void PopupRate::LightStars(int first, int end) {
    for (int index = 0; index < std::ssize(starActives); ++index) {
        starActives[index]->SetActive(index >= first && index < end);
    }
}

void PopupRate::SetSubmitActive(bool active) {
    // The group is added on first use, so the button needn't carry one beforehand.
    FadeGroup& group = *buttonSubmit->object.GetOrAdd<FadeGroup>();
    group.alpha = active ? 1 : 0.5f;
    group.interactable = active;
}

void PopupRate::OnClickRate() {
    // Four stars are logged as RATE_BAD and just close the dialog; five are logged as RATE_GOOD
    // and also ask for the review sheet.
    const bool isGood = starsClaimed >= kBestRating;
    RecordAnswer(isGood);
    if (isGood) AndroidInAppReviewController::Instance()->ShowInAppRate();
    Hide();
}

void MenuRate::Describe(Fields<MenuRate>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("buttonRate", &MenuRate::buttonRate);
    fields.Add("buttonClose", &MenuRate::buttonClose);
}

void MenuRate::Show() {
    // The base must be named here, because a plain Show() would call this method again.
    if (!IsRated()) SimpleMenu::Show();
}

void MenuRate::Start() {
    buttonRate->onClick.Add(this, &MenuRate::OnRate);
    buttonClose->onClick.Add(this, &MenuRate::OnClose);
}

void MenuRate::OnRate() {
    // Pressing the button counts as a good answer, whatever the player then does in the store.
    RecordAnswer(true);
    platform::Services::Links().Open("market://details?id=" + Application::identifier);
    Hide();
}

void MenuRate::OnClose() {
    RecordAnswer(false);
    Hide();
}

}  // namespace services
