/*
 * Shows what a finished run earned and animates it. OnOpen turns touch off and calls
 * UpdateDialogData, which sets the old values against the new, fills both time columns and queues
 * one sequence: new points or a record bonus, then OnAnimationFinish, which turns touch back on.
 * Replay and menu go through Dismiss before they hand over to the interface. Sharing runs as a
 * routine behind a loading screen, which stays until the economy's sharing event arrives. OnClose
 * ends the subscription, the endless blink and the backdrop.
 */
#include "ui/dialogs/play/dialog_finish.h"

#include "engine/tween/animate.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/social/share_screenshot.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/play/dialog_actions.h"

namespace ui {

namespace {

constexpr int kFullPoints = economy::EconomySettings::maxPointsForLevel;

}  // namespace

// The other methods use these references without null checks, so they have to be bound before the
// dialog opens. The blink tween and the screenshot flag are run-time state and are not registered.
void DialogFinish::Describe(Fields<DialogFinish>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("levelNumber", &DialogFinish::levelNumber);
    fields.Add("oldPoints", &DialogFinish::oldPoints);
    fields.Add("oldTime", &DialogFinish::oldTime);
    fields.Add("newTime", &DialogFinish::newTime);
    fields.Add("newPoints", &DialogFinish::newPoints);
    fields.Add("titleLabel", &DialogFinish::titleLabel);
    fields.Add("titlePoints", &DialogFinish::titlePoints);
    fields.Add("leftTimeMinSec", &DialogFinish::leftTimeMinSec);
    fields.Add("leftTimeHundreds", &DialogFinish::leftTimeHundreds);
    fields.Add("leftTimeMinSecDif", &DialogFinish::leftTimeMinSecDif);
    fields.Add("leftTimeHundredsDif", &DialogFinish::leftTimeHundredsDif);
    fields.Add("rightTimeImageBg", &DialogFinish::rightTimeImageBg);
    fields.Add("rightTimeLabel", &DialogFinish::rightTimeLabel);
    fields.Add("rightTimeLabelPoint", &DialogFinish::rightTimeLabelPoint);
    fields.Add("rightTimeImagePoint", &DialogFinish::rightTimeImagePoint);
    fields.Add("rightTimeMinSec", &DialogFinish::rightTimeMinSec);
    fields.Add("rightTimeHundreds", &DialogFinish::rightTimeHundreds);
    fields.Add("rightTimeMinSecDif", &DialogFinish::rightTimeMinSecDif);
    fields.Add("rightTimeHundredsDif", &DialogFinish::rightTimeHundredsDif);
    fields.Add("parentTimeDisplay", &DialogFinish::parentTimeDisplay);
    fields.Add("parentFreePlayDescription", &DialogFinish::parentFreePlayDescription);
    fields.Add("parentNewRecord", &DialogFinish::parentNewRecord);
    fields.Add("textQuantityRecordReward1", &DialogFinish::textQuantityRecordReward1);
    fields.Add("textNewRecord", &DialogFinish::textNewRecord);
    fields.Add("recordAnimationOrigin", &DialogFinish::recordAnimationOrigin);
    fields.Add("buttonReplay", &DialogFinish::buttonReplay);
    fields.Add("buttonMenu", &DialogFinish::buttonMenu);
    fields.Add("buttonShareFacebook", &DialogFinish::buttonShareFacebook);
    fields.Add("buttonShareTwitter", &DialogFinish::buttonShareTwitter);
    fields.Add("buttonShareOther", &DialogFinish::buttonShareOther);
    fields.Handler("OnButtonReplay", &DialogFinish::OnButtonReplay);
    fields.Handler("OnButtonMenu", &DialogFinish::OnButtonMenu);
    fields.Handler("OnButtonShareFacebook", &DialogFinish::OnButtonShareFacebook);
    fields.Handler("OnButtonShareTwitter", &DialogFinish::OnButtonShareTwitter);
    fields.Handler("OnButtonShareOther", &DialogFinish::OnButtonShareOther);
}

void DialogFinish::OnOpen() {
    parentTimeDisplay->SetAnchoredPosition({0, 520});
    for (const Ref<Button>& button : {buttonShareFacebook, buttonShareTwitter, buttonShareOther})
        button->object.SetActive(false);
    Economy::SharingFinishedEvent.Add(this, &DialogFinish::OnSharingFinishedEvent);
    // Has to come before UpdateDialogData, whose sequence ends by turning touch on again.
    UserInterface::SetTouchActive(false);
    // Each opening shows another result, so the first share after it takes a new screenshot.
    shareScreenShotReady = false;
    UpdateDialogData();
    Interface().ShowInGameDarken({}, 0.5f);
    Report("Game", "Finish");
}

void DialogFinish::OnClose() {
    Economy::SharingFinishedEvent.RemoveAll(this);
    // The blink loops without end and has to be stopped explicitly.
    sequenceNewRecord.Kill();
    if (UserInterface::GetInstance()) Interface().HideInGameDarken();
}

// Only a level that was at full points before the run can give a record, so the run that first
// reaches full points is none. An equal time is none either: 12.5 against 12.5 fails the strict
// comparison.
bool DialogFinish::IsNewRecord() const {
    return oldPoints == kFullPoints && newTime < oldTime;
}

void DialogFinish::UpdateDialogData() {
    // The run is already booked, so the economy's current data could hold the new time as the
    // record. The copy from the level's start keeps the old values, and it has to be filled before
    // this dialog opens.
    const economy::LevelData& before = Interface().levelDataOnLevelStart.value();
    levelNumber = Game::currentLevelNumber;
    oldPoints = before.currentPoints;
    oldTime = before.record;
    newTime = Game::levelTime();
    newPoints = Economy::GetNumberOfPointsForTime(levelNumber, newTime);
    // True if the level had full points before or reached them now, so a slow run on a completed
    // level still gets the full-points layout.
    const bool hasFullPoints = std::max(oldPoints, newPoints) == kFullPoints;

    layoutRect().SetSize({layoutRect().Size().x, hasFullPoints ? 1040 : 920});
    titleLabel->text = fmt::format("Level {}", levelNumber);
    // AppendPoints animates these scales, so they are put back before the marks are shown again.
    for (const Ref<Image>& mark : titlePoints) mark->object.SetLocalScale(Vec3{1});
    // Lights the old points only; the sequence lights the new ones one by one.
    ShowPoints(titlePoints, oldPoints);
    textQuantityRecordReward1->text = RecordRewardText();
    ShowTime(*leftTimeMinSec, *leftTimeHundreds, newTime);
    SetTimeVisible(*leftTimeMinSecDif, *leftTimeHundredsDif, false);
    ShowComparison(hasFullPoints);
    parentFreePlayDescription->SetActive(hasFullPoints && !IsNewRecord());
    parentNewRecord->SetActive(IsNewRecord());
    Economy::Save();

    const Sequence sequence = Animate(this).InSequence();
    // At most one of the two parts is added: gaining points needs an old count below the maximum,
    // and a record needs it at the maximum.
    if (newPoints > oldPoints) AppendPoints(sequence);
    if (IsNewRecord()) AppendRecordBonus(sequence);
    // Added even when nothing was earned, since its callback is what gives touch back; such a run
    // waits just the 0.25 seconds.
    sequence.AppendInterval(0.25f).AppendCallback([this] { OnAnimationFinish(); }).SetUnscaled();
}

// The right column: the best time at full points, and else the time that earns one point more.
void DialogFinish::ShowComparison(bool hasFullPoints) {
    const int points = std::max(oldPoints, newPoints);
    // The old time counts only if the level already had full points. Before that it may be 0,
    // which stands for no record, and the minimum would pick it.
    const float best = oldPoints == kFullPoints ? std::min(oldTime, newTime) : newTime;
    // The table is indexed by points already held: with 3 points, entry 3 is the time for the
    // fourth. At full points there is no next entry to look up, so the best time is used.
    const float time = hasFullPoints ? best : Economy::GetPointTimesForLevel(levelNumber).at(points);

    rightTimeLabel->text = hasFullPoints ? "BEST" : "TIME FOR";
    rightTimeLabel->GetLayoutRect().SetAnchoredPosition({hasFullPoints ? 290 : 240, 80});
    rightTimeLabelPoint->text = std::to_string(points + 1);
    rightTimeLabelPoint->object.SetActive(!hasFullPoints);
    rightTimeImagePoint->object.SetActive(!hasFullPoints);
    ShowTime(*rightTimeMinSec, *rightTimeHundreds, time);

    // With a best time of 20 and a new time of 22.5 this is -2.5, shown as "-00:02." and "50". If
    // the new time is itself the best, it is 0 and the labels are hidden.
    const float difference = time - newTime;
    SetTimeVisible(*rightTimeMinSecDif, *rightTimeHundredsDif, !hasFullPoints || difference != 0);
    ShowTime(*rightTimeMinSecDif, *rightTimeHundredsDif, std::abs(difference), difference > 0 ? "+" : "-");
}

void DialogFinish::AppendPoints(const Sequence& sequence) {
    sequence.AppendInterval(0.4f);
    // Going from 2 to 4 points lights marks 2 and 3, counted from 0. That takes 0.4 seconds of
    // delay and 0.2 for each mark, 0.8 in all.
    for (int i = oldPoints; i < newPoints; ++i) {
        const Ref<Image> mark = titlePoints.at(i);
        // Runs after this method has returned, so it holds its own copy of the reference. The
        // total goes up by one with each mark and so keeps pace with them.
        sequence.AppendCallback([mark] {
            Audio::PlaySoundPoint();
            Interface().displayAllPoints->Add(1);
            mark->color = Color::White();
        });
        const auto scale = [mark](float next) { mark->object.SetLocalScale(Vec3{next}); };
        sequence.Append(Animate(this).FromTo(1.5f, 1.f, 0.2f, scale).SetEase(Ease::OutCubic));
    }
    if (newPoints != kFullPoints) return;
    // The position is set right away, but the dialog opens only after the last mark. As this
    // method runs only on a gain, that happens just when the level first reaches full points.
    Interface().dialogFinish5Points->layoutRect().SetAnchoredPosition({0, 23});
    sequence.AppendCallback([] { Interface().OpenModalDialog(Interface().dialogFinish5Points); });
}

// The callback only starts the counter's animation, so an interval of the same bonus follows to
// keep touch off while it plays. The blink stays outside the sequence, because an endless part
// would keep OnAnimationFinish from being reached.
void DialogFinish::AppendRecordBonus(const Sequence& sequence) {
    const Ref<DisplayAllLives> counter = Interface().displayAllLives;
    const int bonus = Economy::livesForRecord();
    sequence.AppendCallback(
        [this, counter, bonus] { counter->AddAnimated(bonus, recordAnimationOrigin, 60, false); });
    sequence.AppendInterval(counter->GetAddAnimationDuration(bonus, true, true));
    BlinkNewRecord();
}

void DialogFinish::BlinkNewRecord() {
    constexpr float kStep = 0.2f;
    const Animate animate{this};
    const auto fade = [this](float next) { textNewRecord->color.a = next; };
    fade(1);
    // One round fades out, waits, fades in and waits, 0.2 seconds each, so the text blinks every
    // 0.8 seconds.
    sequenceNewRecord = animate.InSequence()
                            .Append(animate.FromTo(1.f, 0.f, kStep, fade))
                            .AppendInterval(kStep)
                            .Append(animate.FromTo(0.f, 1.f, kStep, fade))
                            .AppendInterval(kStep)
                            .SetLoops(Tween::kForever)
                            .SetUnscaled();
}

void DialogFinish::OnAnimationFinish() {
    UserInterface::SetTouchActive(true);
}

void DialogFinish::OnButtonReplay() {
    Dismiss("Finish - Replay");
    // Has to be set before the restart. A run that earned full points is replayed as free play,
    // the mode in which DialogPlayRecord starts such levels; otherwise the mode stays as it was.
    if (newPoints == kFullPoints) Game::currentGameMode = GameMode::NormalWildcard;
    Interface().OnRestartGame();
}

void DialogFinish::OnButtonMenu() {
    Dismiss("Finish - Next");
    Interface().ExitLevel(0, {});
}

void DialogFinish::Dismiss(std::string_view action) {
    Click("Game", action);
    FadeOut();
    Interface().dialogsTouchCatcher->object.SetActive(false);
}

void DialogFinish::Share(std::string_view action, SharePlatform platform) {
    Click("Game", action);
    Interface().ShowLoading(0, 0.8f);
    StartRoutine(StartShare(platform));
}

Routine DialogFinish::StartShare(SharePlatform platform) {
    co_await NextFrame{};
    // The exchange sets the flag and returns its old value, so only the first share of an opening
    // takes the screenshot and then lets two more frames pass. Later shares go straight on.
    if (!std::exchange(shareScreenShotReady, true)) {
        services::ShareScreenshot::TakeScreenshotInstant(levelNumber, newTime, IsNewRecord());
        co_await NextFrame{};
        co_await NextFrame{};
    }
    Economy::Share(platform, false, "");
}

// Takes the loading screen down on failure as well as success, or the player would be stuck behind
// it.
void DialogFinish::OnSharingFinishedEvent(bool /*success*/) {
    Interface().HideLoading(0.2f);
}

void DialogFinish5Points::Describe(Fields<DialogFinish5Points>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("textQuantityRecordReward", &DialogFinish5Points::textQuantityRecordReward);
}

void DialogFinish5Points::OnOpen() {
    textQuantityRecordReward->text = RecordRewardText();
}

}  // namespace ui
