/*
 * Turns taps, the Back key, pauses of the app and events from the game and the economy into
 * dialogs and display changes. After loading, Init lays out the menu, and DoAfterLoadingFinished
 * leads to LoadWithConsent, directly or by way of the consent dialog. LoadWithConsent starts the
 * economy's services and chooses the first dialog. Globals::appState and the stack in
 * currentModalDialogs then decide what Back and a pause of the app do.
 */
#include "ui/dialogs/user_interface.h"

#include "economy/economy.h"
#include "engine/core/application.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio.h"
#include "framework/behaviours/sprite_manager.h"
#include "gameplay/game.h"
#include "platform/services.h"
#include "services/analytics/custom_analytics.h"
#include "services/consent/qeld_gdpr.h"
#include "services/remote_config/remote_variables.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/hud/level_displays.h"
#include "ui/dialogs/map/arena.h"
#include "ui/dialogs/map/scroll_area_controller.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/menu/dialog_cross_promo.h"
#include "ui/dialogs/menu/dialog_help.h"
#include "ui/dialogs/play/dialog_finish.h"
#include "ui/dialogs/play/dialog_pause.h"
#include "ui/dialogs/play/lives_dialogs.h"
#include "ui/dialogs/play/play_dialogs.h"
#include "ui/dialogs/play/unlock_dialogs.h"
#include "ui/dialogs/rewards/button_notifications.h"

namespace ui {
namespace {

using economy::Economy;
using economy::GameMode;
using gameplay::Game;
using gameplay::GameState;
using services::CustomAnalytics;
using services::QeldGDPR;

// In real seconds, between the end of loading and the consent dialog.
constexpr float kConsentDelay = 0.5f;

// ReadyToStart is left out: leaving the app before the start needs no pause. OnButtonPause accepts
// that state separately.
bool IsUnderWay() {
    return Game::gameState == GameState::Playing || Game::gameState == GameState::ReadyToContinue;
}

void SetGlyph(Button& button, const Asset<Sprite>& sprite) {
    // The glyph is the image on the first child; a button without one stays as it is.
    if (button.object.ChildCount() == 0) return;
    if (const Ref<Image> glyph = button.object.Child(0).Get<Image>()) glyph->sprite = sprite;
}

std::string_view PlaceInLevel() {
    if (Game::gameState == GameState::ReadyToStart) return "start";
    if (Game::gameState == GameState::Finished) return "finish";
    // Paused also ends here. OnApplicationPause may pause the game just before it logs, and the
    // ball still tells where the player was.
    return Game::ballAirborne() ? "on air" : "on floor";
}

}  // namespace

void UserInterface::Describe(Fields<UserInterface>& fields) {
    fields.Add("eventSystem", &UserInterface::eventSystem);
    fields.Add("scrollLevels", &UserInterface::scrollLevels);
    fields.Add("topLine", &UserInterface::topLine);
    fields.Add("background", &UserInterface::background);
    fields.Add("blackScreen", &UserInterface::blackScreen);
    fields.Add("loadingImage", &UserInterface::loadingImage);
    fields.Add("dialogsTouchCatcher", &UserInterface::dialogsTouchCatcher);
    fields.Add("outsideCloserDialogs", &UserInterface::outsideCloserDialogs);
    fields.Add("outsideCloserInGame", &UserInterface::outsideCloserInGame);
    fields.Add("buttonSound", &UserInterface::buttonSound);
    fields.Add("buttonMusic", &UserInterface::buttonMusic);
    fields.Add("buttonMenu", &UserInterface::buttonMenu);
    fields.Add("buttonPause", &UserInterface::buttonPause);
    fields.Add("buttonReset", &UserInterface::buttonReset);
    fields.Add("buttonNotifications", &UserInterface::buttonNotifications);
    fields.Add("dialogNotifications", &UserInterface::dialogNotifications);
    fields.Add("buttonHelp", &UserInterface::buttonHelp);
    fields.Add("dialogHelp", &UserInterface::dialogHelp);
    fields.Add("dialogCrossPromo", &UserInterface::dialogCrossPromo);
    fields.Add("dialogRateOurApp", &UserInterface::dialogRateOurApp);
    fields.Add("displayAllWildcards", &UserInterface::displayAllWildcards);
    fields.Add("displayAllLives", &UserInterface::displayAllLives);
    fields.Add("displayAllPoints", &UserInterface::displayAllPoints);
    fields.Add("displayGameBestTime", &UserInterface::displayGameBestTime);
    fields.Add("displayGameTime", &UserInterface::displayGameTime);
    fields.Add("displayGamePoints", &UserInterface::displayGamePoints);
    fields.Add("displayWildcardGame", &UserInterface::displayWildcardGame);
    fields.Add("dialogPause", &UserInterface::dialogPause);
    fields.Add("dialogNoLives", &UserInterface::dialogNoLives);
    fields.Add("dialogNoLivesWildcard", &UserInterface::dialogNoLivesWildcard);
    fields.Add("dialogLowLives", &UserInterface::dialogLowLives);
    fields.Add("dialogLockedArena", &UserInterface::dialogLockedArena);
    fields.Add("dialogLockedLevel", &UserInterface::dialogLockedLevel);
    fields.Add("dialogPlayPoints", &UserInterface::dialogPlayPoints);
    fields.Add("dialogPlayRecord", &UserInterface::dialogPlayRecord);
    fields.Add("dialogNoWildcards", &UserInterface::dialogNoWildcards);
    fields.Add("dialogGameAlreadyWildcard", &UserInterface::dialogGameAlreadyWildcard);
    fields.Add("dialogPlayWildcardActivate", &UserInterface::dialogPlayWildcardActivate);
    fields.Add("dialogFinish", &UserInterface::dialogFinish);
    fields.Add("dialogFinish5Points", &UserInterface::dialogFinish5Points);
    fields.Add("dialogDataUpdated", &UserInterface::dialogDataUpdated);
    fields.Add("dialogWildcardAwarded", &UserInterface::dialogWildcardAwarded);
    fields.Add("dialogConsent", &UserInterface::dialogConsent);
    fields.Add("dialogConsentError", &UserInterface::dialogConsentError);
    fields.Add("labelCheckpoint", &UserInterface::labelCheckpoint);
    fields.Add("isAnimating", &UserInterface::isAnimating);
    fields.Handler("OnButtonConsent", &UserInterface::OnButtonConsent);
    fields.Handler("OnButtonHelp", &UserInterface::OnButtonHelp);
    fields.Handler("OnButtonNotifications", &UserInterface::OnButtonNotifications);
    fields.Handler("OnButtonPause", &UserInterface::OnButtonPause);
    fields.Handler("OnButtonMenu", &UserInterface::OnButtonMenu);
    fields.Handler("OnButtonReset", &UserInterface::OnButtonReset);
    fields.Handler("OnButtonDialogsOutsideCloser", &UserInterface::OnButtonDialogsOutsideCloser);
    // The handlers take no argument, while OnButtonSound and OnButtonMusic need the button whose
    // glyph to change, so the OnTap methods supply the menu's own.
    fields.Handler("OnButtonSound", &UserInterface::OnTapSound);
    fields.Handler("OnButtonMusic", &UserInterface::OnTapMusic);
}

void UserInterface::SetTouchActive(bool active) {
    isTouchActive = active;
    // Before the interface exists, just the flag is kept.
    if (GetInstance()) instance->eventSystem->SetEnabled(active);
}

void UserInterface::Start() {
    Game::WillDieEvent.Add(this, &UserInterface::OnWillDie);
    Game::WillRespawnEvent.Add(this, &UserInterface::OnWillRespawn);
    Game::GameWillFinishEvent.Add(this, &UserInterface::OnGameWillFinish);
    Game::GameFinishEvent.Add(this, &UserInterface::OnGameFinish);
    Game::CheckpointActivatedEvent.Add(this, &UserInterface::OnCheckpointActivated);
    Economy::FinishedWatchingAdEvent.Add(this, &UserInterface::OnAdFinished);
    Economy::FinishedWatchingRewardedAdEvent.Add(this, &UserInterface::OnRewardedAdFinished);
    Economy::LivesChangedEvent.Add(this, &UserInterface::OnLivesChanged);
    // A scroll that arrives and a drag that ends share one handler.
    ScrollAreaController::ScrollArrivedEvent.Add(this, &UserInterface::OnScrollingFinish);
    ScrollAreaController::ScrollDragEndEvent.Add(this, &UserInterface::OnScrollingFinish);
}

void UserInterface::Init() {
    HideLevelDisplays();
    ShowMenuControls(true);
    SyncDisplays(true);
    // The map opens at the arena of the highlighted level; with no such level it stays where it
    // is.
    if (const auto next = scrollLevels->GetHighlightLevel()) JumpToArena(next->arenaNumber);
}

void UserInterface::ShowMenuControls(bool shown) {
    // These belong to the menu alone and disappear in a level.
    for (Object* control : {&topLine->object, &background->object, &buttonHelp->object, &buttonSound->object,
                            &buttonMusic->object})
        control->SetActive(shown);
    // The counters stay visible in a level, but their buttons work only in the menu.
    for (DisplayCounter* counter : Counters()) {
        counter->object.SetActive(true);
        counter->button->SetEnabled(shown);
    }
    // In a level the pause button has the corner.
    displayAllPoints->layoutRect().SetAnchoredPosition({shown ? 175 : 360, -80});
    // OnButtonSound and OnButtonMusic redraw just the button they are given, so the menu's two are
    // brought up to date here.
    UpdateImageButtonMusic(*buttonMusic);
    UpdateImageButtonSound(*buttonSound);
}

void UserInterface::JumpToArena(int arenaNumber) {
    // The arena number is used directly as an index into arenas, and at throws when it is out of
    // range.
    scrollLevels->scrollController->ScrollHorizontalToChild(
        *scrollLevels->arenas.at(arenaNumber)->rectTransform, false);
}

void UserInterface::DoAfterLoadingFinished() {
    // With consent already given, touch comes on at once and no dialog is needed.
    if (QeldGDPR::haveConsent()) {
        SetTouchActive(true);
        LoadWithConsent();
        QeldGDPR::UpdateConsent();
        return;
    }
    Timers::AfterRealTime(kConsentDelay, this, [this] {
        // Touch comes on together with the dialog, so that nothing in the menu can be tapped
        // during the delay.
        SetTouchActive(true);
        OpenModalDialog(dialogConsent);
    });
}

void UserInterface::OnButtonConsent() {
    // Touch stays off until the response, so that the request can't be sent twice.
    SetTouchActive(false);
    ShowLoading(0, 0.3f);
    QeldGDPR::GetConsent({this, &UserInterface::OnConsentResponse});
}

void UserInterface::OnConsentResponse(services::ConsentStatus status) {
    HideLoading(0.2f);
    SetTouchActive(true);
    // The consent dialog isn't closed here and loading doesn't go on, so the player can try again
    // after the error.
    if (status == services::ConsentStatus::fail) return OpenModalDialog(dialogConsentError);
    // Closed before LoadWithConsent, which may open a dialog of its own.
    CloseModalDialog(false);
    LoadWithConsent();
}

void UserInterface::LoadWithConsent() {
    // The platform's own reports of use wait for the player's consent.
    platform::Services::Analytics().SetUsageReporting(true);
    Economy::InitServices();
    // Updated data with bonus points is announced in a dialog, and the highlight and the greeting
    // are passed over. Without such points the new settings are applied and saved silently.
    if (Economy::gameDataUpdated() && Economy::totalBonusPoints() > 0) {
        OpenModalDialog(dialogDataUpdated);
    } else {
        if (Economy::gameDataUpdated()) {
            Economy::ApplyNewSettings();
            Economy::Save();
        }
        scrollLevels->StartHighlightNextLevel();
        OpenGreeting();
    }
    // The badge counts the active notifications, so they are refreshed first.
    Economy::RefreshActiveNotifications();
    buttonNotifications->RefreshBadge();
}

void UserInterface::OpenGreeting() {
    // The help comes before the promotion, and at most one of them opens.
    if (!DialogHelp::WasViewed()) return OpenModalDialog(dialogHelp);
    // With a threshold of 10, having finished level 9 isn't enough and level 10 is.
    const bool isFarEnough =
        Economy::GetHighestFinishedLevel(false) >= services::RemoteVariables::crossPromoThresholdLevel();
    // WillShow is asked only once the player is far enough.
    if (isFarEnough && DialogCrossPromo::WillShow()) OpenModalDialog(dialogCrossPromo);
}

void UserInterface::OnLevelTap(int levelNumber, GameMode gameMode) {
    Audio::PlaySoundButton();
    // Other taps get the click and nothing more.
    if (levelNumber < 1 || gameMode != GameMode::Normal) return;

    const auto openFor = [&](const auto& dialog) {
        // The level is set before the dialog opens, so that it is there when the dialog reads it.
        // The lambda is generic because the dialogs differ in type.
        dialog->levelNumber = levelNumber;
        OpenModalDialog(dialog);
    };
    const int arena = ScrollLevels::GetArenaNumber(levelNumber);
    // The arena is checked before the level, so a level in a locked arena reports the missing
    // points and not the unfinished level before it.
    if (Economy::totalPoints() < economy::EconomySettings::GetUnlockPointsForArena(arena)) {
        dialogLockedArena->arenaNumber = arena;
        OpenModalDialog(dialogLockedArena);
    } else if (levelNumber > Economy::GetHighestFinishedLevel(false) + 1) {
        // If level 7 is the highest finished, 8 can be played and 9 comes here.
        openFor(dialogLockedLevel);
    } else if (Economy::GetLevelData(levelNumber)->HasFullPoints()) {
        // With full points already earned, what remains is to beat the time.
        openFor(dialogPlayRecord);
    } else {
        openFor(dialogPlayPoints);
    }
}

void UserInterface::OnButtonSound(Button& button) {
    // Toggled before the click, so that the click is played under the new setting.
    Audio::ToggleSound();
    UpdateImageButtonSound(button);
    Audio::PlaySoundButton();
}

void UserInterface::OnButtonMusic(Button& button) {
    Audio::PlaySoundButton();
    Audio::ToggleMusic();
    UpdateImageButtonMusic(button);
}

void UserInterface::OnTapSound() {
    OnButtonSound(*buttonSound);
}

void UserInterface::OnTapMusic() {
    OnButtonMusic(*buttonMusic);
}

void UserInterface::UpdateImageButtonSound(Button& button) {
    const Ref<SpriteManager> sprites = SpriteManager::GetInstance();
    SetGlyph(button, Audio::isEnabledSound() ? sprites->spriteSoundOn : sprites->spriteSoundOff);
}

void UserInterface::UpdateImageButtonMusic(Button& button) {
    const Ref<SpriteManager> sprites = SpriteManager::GetInstance();
    SetGlyph(button, Audio::isEnabledMusic() ? sprites->spriteMusicOn : sprites->spriteMusicOff);
}

void UserInterface::OnButtonHelp() {
    CustomAnalytics::LogUIEvent("Help", "Help Button");
    OpenModalDialog(dialogHelp);
}

void UserInterface::OnButtonPause() {
    // Resuming restores the state before the pause, which has to be one that play goes on from.
    if (Game::dying() || !(IsUnderWay() || Game::gameState == GameState::ReadyToStart)) return;
    Audio::PlaySoundButton();
    // The game is paused before the dialog begins to fade in, so play doesn't run on behind it.
    Game::Pause();
    dialogPause->FadeIn();
}

std::array<DisplayCounter*, 3> UserInterface::Counters() const {
    // The pointers aren't owned, and the three references must be set before this is called.
    return {&*displayAllPoints, &*displayAllLives, &*displayAllWildcards};
}

void UserInterface::SyncDisplays(bool state) {
    // With false the counters stop following the economy, which PayOut uses while lives are on
    // their way to the counter.
    for (DisplayCounter* counter : Counters()) counter->SetSyncWithEconomy(state);
}

void UserInterface::SyncDisplaysOnce() {
    for (DisplayCounter* counter : Counters()) counter->SyncWithEconomyOnce();
}

void UserInterface::Update() {
    // Like a tap, the key waits for a transition to end.
    if (Input::Keyboard(Key::Back).began && touchActive()) OnBackKey();
}

void UserInterface::OnBackKey() {
    // While loading, neither branch applies and the key does nothing.
    if (Globals::appState == AppState::menu) {
        // There is no way past the consent dialog but its button.
        if (currentModalDialogs.empty() || currentModalDialogs.back() == dialogConsent)
            return Application::Quit();
        // With several dialogs open, one press closes just one of them.
        CloseModalDialog(true);
    } else if (Globals::appState == AppState::game) {
        // OnButtonPause makes its own checks, so the key has no effect while the ball is dying.
        if (Game::gameState != GameState::Paused) return OnButtonPause();
        // A dialog on top of the pause is closed first; the next press closes the pause itself.
        if (!currentModalDialogs.empty()) return CloseModalDialog(false);
        dialogPause->CloseDialog();
    }
}

void UserInterface::OnApplicationPause(bool paused) {
    // Play that isn't under way, or a ball that is dying, is left alone, because resuming needs a
    // state to go on from.
    if (paused && IsArenaPlay(Game::currentGameMode) && IsUnderWay() && !Game::dying()) {
        Game::Pause();
        // Shown at once instead of fading in, because the app is leaving the foreground.
        dialogPause->Show();
    }
    if (paused) LogQuit();

    // What follows concerns the bare menu; in a level or under a dialog the highlight and the
    // badge are left as they are.
    if (Globals::appState != AppState::menu || !currentModalDialogs.empty()) return;
    if (paused) return scrollLevels->StopHighlightNextLevel();
    buttonNotifications->RefreshBadge(0.3f);
    // The highlight may still be running, and it mustn't be started a second time.
    if (!IsHighlighting()) scrollLevels->StartHighlightNextLevel();
}

void UserInterface::LogQuit() const {
    const bool isForAd = Globals::appBackgroundReason == AppBackgroundReason::Ad;
    // Leaving for a known reason other than an ad isn't logged as a quit.
    if (!isForAd && Globals::appBackgroundReason != AppBackgroundReason::Unknown) return;

    const bool isInLevel = Globals::appState == AppState::game;
    // Level 7 becomes "level 007".
    const std::string screen = isInLevel ? fmt::format("level {:03}", Game::currentLevelNumber) : "menu";
    // A dialog that has almost faded out no longer counts as open.
    const std::string_view placeInMenu = dialogLockedArena->alpha > 0.1f ? "locked arena" : "normal";
    // An ad takes precedence over the place in the level or the menu. Leaving level 7 in mid-air
    // logs "level 007:on air", and leaving it for an ad logs "level 007:ad".
    const std::string_view place = isForAd ? "ad" : isInLevel ? PlaceInLevel() : placeInMenu;
    CustomAnalytics::LogUIEvent("Quit from", fmt::format("{}:{}", screen, place));
}

}  // namespace ui
