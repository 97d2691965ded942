/*
 * Runs the round trip between map and level as routines that swap the scene only while the screen
 * is black. StartLevelCo turns input off, snapshots the points and the level's record, loads the
 * level and respawns the ball. ExitCo compares the economy with those snapshots, unloads the level
 * and hands an Exit to ReturnToMap, which plays the gains on the map, and then to FollowUpExit,
 * which picks a dialog, an ad or a rating request. Input stays off until the last of these steps
 * turns it on again.
 */
#include <chrono>

#include "economy/economy.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio.h"
#include "gameplay/game.h"
#include "services/consent/qeld_gdpr.h"
#include "services/social/ask_for_rating.h"
#include "ui/dialogs/hud/counters.h"
#include "ui/dialogs/hud/level_displays.h"
#include "ui/dialogs/map/arena.h"
#include "ui/dialogs/map/scroll_area_controller.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/play/dialog_finish.h"
#include "ui/dialogs/rewards/button_notifications.h"
#include "ui/dialogs/user_interface.h"

// From the map into a level, and back.
namespace ui {
namespace {

using economy::Economy;
using economy::EconomySettings;
using economy::GameMode;
using gameplay::Game;

// Slightly below 1, so that the waiting loops do not depend on a fade reaching exactly 1.
constexpr float kOpaque = 0.99f;
constexpr int kPointsWithoutAds = 5;
constexpr int kPointsForRating = 60;

// The name serves as both folder and file, with the number padded to two digits: arena level 7
// gives levels/arena/Level.07/Level.07.
std::string LevelPath(int levelNumber, GameMode gameMode) {
    return fmt::format("levels/arena/{0}{1:02}/{0}{1:02}", IsArenaPlay(gameMode) ? "Level." : "Tutorial.",
                       levelNumber);
}

// A copy, so that later changes to the economy's record leave the snapshot as it was. Empty
// outside arena play and for a level without data.
std::optional<economy::LevelData> CopyOfRecord(int levelNumber, GameMode gameMode) {
    const economy::LevelData* record = IsArenaPlay(gameMode) ? Economy::GetLevelData(levelNumber) : nullptr;
    return record ? std::optional{record->Copy()} : std::nullopt;
}

Routine Frames(int count) {
    while (count-- > 0) co_await NextFrame{};
}

void SaveAndLogDuration() {
    // The steady clock is not affected by changes to the system time, so the difference cannot be
    // negative.
    const auto start = std::chrono::steady_clock::now();
    Economy::Save();
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    Log::Info("Economy.Save took:{:.5f}", taken.count());
}

}  // namespace

// The play that is being left, and what may follow it on the map.
struct UserInterface::Exit {
    int levelNumber;
    GameMode gameMode;
    // Set by NoteGains when the play earned points; FollowUpExit drops it if a dialog or an ad
    // comes first.
    bool canAskForReview = false;
    bool canShowAd = true;
};

void UserInterface::StartLevel(int levelNumber, GameMode gameMode) {
    StartRoutine(StartLevelCo(levelNumber, gameMode));
}

Routine UserInterface::StartLevelCo(int levelNumber, GameMode gameMode) {
    SetTouchActive(false);
    buttonNotifications->SlideOut();
    co_await Frames(2);
    co_await Seconds{0.06};
    co_await NextFrame{};

    Audio::StopMusic(kMusicFadeSpeed);
    FadeBlackScreen(1, 0.3f);
    scrollLevels->FadeOut(0.25f);
    co_await UntilBlack();

    ShowMenuControls(false);
    onLevelStartTotalPoints = Economy::totalPoints();
    // Both snapshots start out equal. A restart renews only levelDataOnLevelStart, so the gains
    // counted on exit cover all attempts since the map was left.
    levelDataOnGameStart = levelDataOnLevelStart = CopyOfRecord(levelNumber, gameMode);
    // MenuAnimationsCo does not clear what it has played, so the last exit's animations would run
    // again if they were not dropped here.
    animateUnlockArenas.clear();
    animatePointsLevelNumber = 0;
    Globals::appState = AppState::loading;
    co_await NextFrame{};

    Game::currentGameMode = gameMode;
    Game::LoadLevel(LevelPath(levelNumber, gameMode), levelNumber);
    while (Game::IsLevelLoading()) co_await NextFrame{};
    co_await NextFrame{};
    if (Game::gameState != gameplay::GameState::LevelReady) {
        // The game has logged why there is no level.
        Game::SetGameState(gameplay::GameState::NoGame);
        // The mode is reset before the return, so ReturnToMap gets it from this routine's own
        // parameter instead.
        Game::currentGameMode = GameMode::Unknown;
        co_await ReturnToMap({levelNumber, gameMode});
        // This path skips FollowUpExit, which otherwise turns input back on.
        SetTouchActive(true);
        co_return;
    }

    buttonPause->object.SetActive(true);
    buttonReset->object.SetActive(true);
    ShowLevelDisplays();
    Audio::StartMusic(MusicMode::game, kMusicFadeSpeed);
    co_await Frames(3);

    Game::Respawn(false, 0);
    Globals::appState = AppState::game;
    SetTouchActive(true);
}

// Ends only if a fade towards opaque is under way or done; another fade that replaced it could
// leave the caller waiting for good.
Routine UserInterface::UntilBlack() const {
    while (blackScreen->color.a < kOpaque) co_await NextFrame{};
}

// A level at full points is played against its record, and any other for points.
void UserInterface::ShowLevelDisplays() {
    // Without a snapshot, as in a tutorial, the level displays are left as they are.
    if (!levelDataOnLevelStart) return;
    displayGameTime->Show();
    displayGameTime->Reset();
    displayGamePoints->Reset();
    displayGameBestTime->Reset();
    if (levelDataOnLevelStart->HasFullPoints()) {
        displayGamePoints->Hide();
        displayGameBestTime->Show();
        displayGameBestTime->SetTime(levelDataOnLevelStart->record);
    } else {
        displayGameBestTime->Hide();
        displayGamePoints->Show();
    }
    if (Game::currentGameMode == GameMode::NormalWildcard) {
        displayWildcardGame->Show();
    } else {
        displayWildcardGame->Hide();
    }
}

void UserInterface::HideLevelDisplays() {
    for (const Ref<Button>& button : {buttonPause, buttonReset, buttonMenu}) button->object.SetActive(false);
    displayGameTime->Hide();
    displayGamePoints->Hide();
    displayGameBestTime->Hide();
    displayWildcardGame->Hide();
}

void UserInterface::SwitchToFreePlay() {
    Game::currentGameMode = GameMode::NormalWildcard;
    displayWildcardGame->Show();
}

void UserInterface::OnRestartGame() {
    // A fresh snapshot lets the displays change sides: if the last attempt reached full points,
    // this one is played against the record.
    levelDataOnLevelStart = CopyOfRecord(Game::currentLevelNumber, Game::currentGameMode);
    ShowLevelDisplays();
    // Undoes the freeze from OnGameWillFinish, so the counters follow the economy again.
    SyncDisplays(true);
    Game::Unpause(false);
    Game::StopBall();
    RespawnBehindBlack(true, 0.25f);
}

// The counters keep their old values, so that the finish dialog can count up the gains.
void UserInterface::OnGameWillFinish() {
    SetTouchActive(false);
    SyncDisplays(false);
}

void UserInterface::OnGameFinish() {
    if (IsArenaPlay(Game::currentGameMode)) dialogFinish->FadeIn();
}

void UserInterface::OnButtonMenu() {
    Audio::PlaySoundButton();
    ExitLevel(0, {});
}

void UserInterface::ExitLevel(float delay, Ref<GenericDialog> openAfter) {
    StartRoutine(ExitCo(delay, openAfter));
}

// Input is turned off only after the delay. The level number and mode are stored before the
// unload, and the later steps work from that copy.
Routine UserInterface::ExitCo(float delay, Ref<GenericDialog> openAfter) {
    if (delay > 0) co_await Seconds{delay};
    SetTouchActive(false);
    Globals::appState = AppState::loading;
    Economy::RefreshHighestFinishedLevel();
    Exit exit{Game::currentLevelNumber, Game::currentGameMode};
    NoteGains(exit);

    // The black takes over from the dialog's backdrop, without a flash.
    HideInGameDarken();
    // HideInGameDarken leaves the image's colour alone, so its alpha can still be read. With a
    // backdrop at 0.6, the black starts at 0.6 and needs only the rest of the way to 1.
    FadeBlackScreen(outsideCloserInGame->object.Get<Image>()->color.a, 0);
    FadeBlackScreen(1, 0.2f);
    Audio::StopMusic(kMusicFadeSpeed);
    SyncDisplays(false);
    co_await UntilBlack();

    Game::Unpause(false);
    Game::UnloadLevel();
    co_await NextFrame{};
    co_await ReturnToMap(exit);
    co_await FollowUpExit(exit, openAfter);
}

// Fills in what the map will animate. It relies on points rising only in arena play: value()
// throws when no snapshot was taken on entry.
void UserInterface::NoteGains(Exit& exit) {
    const int totalPoints = Economy::totalPoints();
    if (totalPoints <= onLevelStartTotalPoints) return;
    exit.canAskForReview = true;
    animatePointsLevelNumber = exit.levelNumber;
    animatePointsFrom = levelDataOnGameStart.value().currentPoints;
    animatePointsTo = Economy::GetLevelData(exit.levelNumber)->currentPoints;
    for (int arena = 1; arena <= Globals::arenaCount; ++arena) {
        const int needed = EconomySettings::GetUnlockPointsForArena(arena);
        // The lower bound is strict and the upper one inclusive. Going from 18 to 22 points
        // unlocks an arena that needs 20 or 22, but not one that needs 18, which was open before.
        if (onLevelStartTotalPoints < needed && needed <= totalPoints) animateUnlockArenas.push_back(arena);
    }
    // A new arena takes precedence over an ad.
    exit.canShowAd = animateUnlockArenas.empty();
}

// Both callers arrive with the screen black, so the displays and the map page can change unseen
// before the fade. Exit is passed by value, so it lives in the routine's own frame across the
// waits. Turning input on is left to the caller.
Routine UserInterface::ReturnToMap(Exit exit) {
    Globals::appState = AppState::menu;
    HideLevelDisplays();
    ShowMenuControls(true);
    if (IsArenaPlay(exit.gameMode)) {
        JumpToArena(ScrollLevels::GetArenaNumber(exit.levelNumber));
        ShowLevelAsFinished(exit.levelNumber);
    }
    displayAllLives->StopMinusOne();
    FadeBlackScreen(0, 0.25f);
    scrollLevels->FadeIn(0.4f);
    Audio::StartMusic(MusicMode::menu, kMusicFadeSpeed);
    while (scrollLevels->alpha < kOpaque) co_await NextFrame{};
    co_await Seconds{0.1};

    DoMenuAnimations();
    // The counters are synced and the economy is saved only once the map's animations are over.
    do co_await NextFrame{};
    while (isAnimating);

    scrollLevels->UpdateAspect();
    SyncDisplays(true);
    SaveAndLogDuration();
    scrollLevels->StartHighlightNextLevel();
    Economy::RefreshActiveNotifications();
    buttonNotifications->HideBadge();
    buttonNotifications->SlideIn();
}

// Makes room on the level's tile for the points that are about to land.
void UserInterface::ShowLevelAsFinished(int levelNumber) {
    if (Economy::GetLevelData(levelNumber)->record <= 0) return;
    Arena& page = *scrollLevels->arenas.at(ScrollLevels::GetArenaNumber(levelNumber));
    // Level numbers start at 1 and slots at 0: level 1 has slot 0, and so does the first level of
    // the next page.
    const int slot = (levelNumber - 1) % Arena::kSlotCount;
    page.levelsTitle[slot]->GetLayoutRect().SetAnchoredPosition(page.levelsTitleInitialPositions[slot]);
    // A record of 0 on entry means the level has just been finished for the first time, so its
    // points are not on the tile yet.
    if (levelDataOnGameStart.value().record == 0) page.levelsPoints[slot]->object.SetActive(true);
}

// At most one thing follows an exit: a dialog rules out both ad and rating request, and an ad
// rules out the request.
Routine UserInterface::FollowUpExit(Exit exit, Ref<GenericDialog> openAfter) {
    const bool areLivesLow = Economy::lives() > 0 && Economy::lives() <= EconomySettings::lowLivesAmount;
    // The low lives dialog gives way to one the caller asked for and to any already open, such as
    // the wildcard award from the map's animations. It does not show at zero lives.
    if (!openAfter && areLivesLow && !shownLowLivesDialog && currentModalDialogs.empty()) {
        shownLowLivesDialog = true;
        openAfter = dialogLowLives;
        co_await Seconds{0.2};
    }
    if (openAfter) {
        exit.canAskForReview = exit.canShowAd = false;
        OpenModalDialog(openAfter);
    }

    constexpr auto kLocation = Economy::AdLocationName::BackToMenu;
    // The comparison is strict, so 6 points is the first total that allows an ad. CanShowAd is
    // asked only when the other conditions hold.
    if (exit.canShowAd && Economy::totalPoints() > kPointsWithoutAds && IsArenaPlay(exit.gameMode) &&
        Economy::CanShowAd(kLocation)) {
        exit.canAskForReview = false;
        co_await Seconds{0.5};
        Audio::StopMusic(kMusicFadeSpeed);
        Economy::ShowAd(kLocation);
    }

    Game::UnloadResources();
    services::QeldGDPR::UpdateConsent();
    co_await NextFrame{};
    SetTouchActive(true);
    if (exit.canAskForReview && Economy::totalPoints() >= kPointsForRating &&
        services::AskForRating::CanAskForRating())
        OpenModalDialog(dialogRateOurApp);
}

void UserInterface::DoMenuAnimations() {
    if (!animateUnlockArenas.empty() || animatePointsLevelNumber != 0) StartRoutine(MenuAnimationsCo());
}

// Points are counted up first, then arenas are unlocked one by one in ascending order. isAnimating
// must be cleared at the end, because ReturnToMap waits on it without a time limit.
Routine UserInterface::MenuAnimationsCo() {
    isAnimating = true;
    if (animatePointsLevelNumber != 0)
        scrollLevels->ShowLevelPoints(animatePointsLevelNumber, animatePointsFrom, animatePointsTo);
    do co_await NextFrame{};
    while (scrollLevels->isAnimating);

    if (!animateUnlockArenas.empty()) {
        co_await Seconds{0.3};
        for (const int arena : animateUnlockArenas) {
            const bool isFirst = arena == animateUnlockArenas.front();
            // Only the first arena of the batch gets true for the two flags.
            scrollLevels->ShowUnlockArena(arena, isFirst, isFirst);
            do co_await NextFrame{};
            while (scrollLevels->scrollController->isScrolling);
        }
        while (scrollLevels->isAnimating) co_await NextFrame{};
        co_await NextFrame{};
        if (Economy::GetWildcardsForArenaUnlock() >= 1) OpenModalDialog(dialogWildcardAwarded);
    }
    isAnimating = false;
}

void UserInterface::OnLivesChanged(int /*deltaLives*/) {
    // Arms the low lives dialog again once lives rise above the limit. With a limit of 3, it can
    // return only after the player has had at least 4.
    if (Economy::lives() > EconomySettings::lowLivesAmount) shownLowLivesDialog = false;
}

}  // namespace ui
