#pragma once

#include <array>
#include <optional>
#include <vector>

#include "economy/game_mode.h"
#include "economy/level_data.h"
#include "engine/tween/tween.h"
#include "framework/singletons.h"

namespace engine {
class Button;
class EventSystem;
class Image;
class LayoutRect;
class Text;
}  // namespace engine

namespace services {
enum class ConsentStatus;
}

namespace ui {

class ButtonNotifications;
class DialogFinish;
class DialogFinish5Points;
class DialogLockedArena;
class DialogLockedLevel;
class DialogNoLivesWildcard;
class DialogPause;
class DialogPlayPoints;
class DialogPlayRecord;
class DialogPlayWildcardActivate;
class DisplayAllLives;
class DisplayAllPoints;
class DisplayAllWildcards;
class DisplayCounter;
class DisplayGameBestTime;
class DisplayGamePoints;
class DisplayGameTime;
class GenericDialog;
class ScrollLevels;

// The arena game's interface: it holds every panel, and decides which of them shows when. The main game plays
// without one. Each topic below has a source file of its own.
class UserInterface : public Component {
public:
    static constexpr float kMusicFadeSpeed = 2;

    static void Describe(Fields<UserInterface>& fields);
    static Ref<UserInterface> GetInstance() { return FindInstance(instance, "UI"); }

    // The interface holds the present touch, so the ball must not follow it.
    static inline bool touchCatched = false;
    void TouchCatch(bool catched) { touchCatched = catched; }
    // The one switch for all of the interface's input. A transition turns it off, and on again at its end.
    static bool touchActive() { return isTouchActive; }
    static void SetTouchActive(bool active);

    Ref<EventSystem> eventSystem;
    Ref<ScrollLevels> scrollLevels;
    std::vector<Ref<GenericDialog>> currentModalDialogs;  // the last is on top
    Ref<Image> topLine, background, blackScreen, loadingImage, dialogsTouchCatcher;
    Ref<Button> outsideCloserDialogs, outsideCloserInGame;
    Ref<Button> buttonSound, buttonMusic, buttonMenu, buttonPause, buttonReset, buttonHelp;
    Ref<ButtonNotifications> buttonNotifications;
    Ref<DisplayAllWildcards> displayAllWildcards;
    Ref<DisplayAllLives> displayAllLives;
    Ref<DisplayAllPoints> displayAllPoints;
    Ref<DisplayGameBestTime> displayGameBestTime;
    Ref<DisplayGameTime> displayGameTime;
    Ref<DisplayGamePoints> displayGamePoints;
    Ref<GenericDialog> displayWildcardGame;
    Ref<DialogPause> dialogPause;
    Ref<DialogNoLivesWildcard> dialogNoLivesWildcard;
    Ref<DialogLockedArena> dialogLockedArena;
    Ref<DialogLockedLevel> dialogLockedLevel;
    Ref<DialogPlayPoints> dialogPlayPoints;
    Ref<DialogPlayRecord> dialogPlayRecord;
    Ref<DialogPlayWildcardActivate> dialogPlayWildcardActivate;
    Ref<DialogFinish> dialogFinish;
    Ref<DialogFinish5Points> dialogFinish5Points;
    // These are only ever opened and closed.
    Ref<GenericDialog> dialogNotifications, dialogHelp, dialogCrossPromo, dialogRateOurApp, dialogNoLives,
        dialogLowLives, dialogNoWildcards, dialogGameAlreadyWildcard, dialogDataUpdated,
        dialogWildcardAwarded, dialogConsent, dialogConsentError;
    Ref<Text> labelCheckpoint;

    // True while the map or a counter is animating; the return to the map waits for it.
    bool isAnimating = false;
    // The level's record as it was when the level was entered, and at the last restart.
    std::optional<economy::LevelData> levelDataOnGameStart, levelDataOnLevelStart;
    // What the map animates after a level. Level 0 is none.
    std::vector<int> animateUnlockArenas;
    int animatePointsLevelNumber = 0;
    int animatePointsFrom = 0;
    int animatePointsTo = 0;

    // Start-up and the menu: user_interface.cpp

    void Init();
    void DoAfterLoadingFinished();
    void OnButtonConsent();
    void OnLevelTap(int levelNumber, economy::GameMode gameMode);
    void OnButtonSound(Button& button);
    void OnButtonMusic(Button& button);
    static void UpdateImageButtonSound(Button& button);
    static void UpdateImageButtonMusic(Button& button);
    void OnButtonHelp();
    void OnButtonNotifications() { OpenModalDialog(dialogNotifications); }
    void OnButtonPause();
    // Whether the three counters follow the economy.
    void SyncDisplays(bool state);
    void SyncDisplaysOnce();

    // The modal stack: user_interface_modal.cpp

    // A dialog always opens on top, whatever the flag says.
    void OpenModalDialog(Ref<GenericDialog> dialog, bool overCurrentDialog = false);
    void CloseModalDialog(bool startHighlight);
    void OnButtonDialogsOutsideCloser() { CloseModalDialog(true); }

    // Into a level and out of it: user_interface_level.cpp

    void StartLevel(int levelNumber, economy::GameMode gameMode);
    void OnRestartGame();
    // The running play goes on without costing lives.
    void SwitchToFreePlay();
    void ExitLevel(float delay, Ref<GenericDialog> openAfter);
    void OnButtonMenu();
    void DoMenuAnimations();

    // Death and respawn: user_interface_respawn.cpp

    void OnWillRespawn();
    void FinishRespawn();
    void OnButtonReset();
    void OnResetGame();

    // Screen effects, all on real time: user_interface_effects.cpp

    void FadeBlackScreen(float alpha, float duration);
    void StopFadeBlackScreen() { std::exchange(tweenFadeBlackScreen, {}).Kill(); }
    void FadeBlackScreenDelayed(float alpha, float duration, float delay);
    void ShowLoading(float fadeDuration, float alpha);
    void HideLoading(float fadeDuration);
    // Without a call the backdrop only swallows taps.
    void ShowInGameDarken(Delegate<> call, float alpha);
    void HideInGameDarken();
    void StartHighlighting(Ref<LayoutRect> targetRect, float scaleTo, float scaleInit);
    void StopHighlighting(float scaleInit);
    bool IsHighlighting() const { return highlightSequence.IsActive(); }
    void ShowCheckpointLabel();
    void HideCheckpointLabel() {}

private:
    struct Exit;

    // user_interface.cpp
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnBackKey();
    void OnConsentResponse(services::ConsentStatus status);
    void LoadWithConsent();
    void OpenGreeting();
    void LogQuit() const;
    void ShowMenuControls(bool shown);
    std::array<DisplayCounter*, 3> Counters() const;
    void JumpToArena(int arenaNumber);
    void OnTapSound();
    void OnTapMusic();

    // user_interface_modal.cpp
    void PlaceOutsideCloser();

    // user_interface_level.cpp
    Routine StartLevelCo(int levelNumber, economy::GameMode gameMode);
    Routine ExitCo(float delay, Ref<GenericDialog> openAfter);
    Routine ReturnToMap(Exit exit);
    Routine FollowUpExit(Exit exit, Ref<GenericDialog> openAfter);
    Routine MenuAnimationsCo();
    Routine UntilBlack() const;
    void NoteGains(Exit& exit);
    void ShowLevelDisplays();
    void HideLevelDisplays();
    void ShowLevelAsFinished(int levelNumber);
    void OnGameWillFinish();
    void OnGameFinish();
    void OnLivesChanged(int deltaLives);

    // user_interface_respawn.cpp
    void OnWillDie() { RespawnBehindBlack(false, 0.5f); }
    void RespawnBehindBlack(bool restart, float seconds);
    bool HoldRespawnForAd();
    void HoldRespawnForLives();
    void OnAdFinished();
    void OnRewardedAdFinished(bool /*success*/) { ResumeAfterAd(); }
    void ResumeAfterAd();

    // user_interface_effects.cpp
    Routine FadeBlackScreenDelayedCo(float alpha, float duration, float delay);
    void OnScrollingFinish();
    void FadeTopMenu(float alpha, float speed);
    void StopFadeTopMenu() { std::exchange(tweenFadeTopMenu, {}).Kill(); }
    void SetTopMenuAlpha(float alpha);
    void SetTopMenuInteractable(bool interactable);
    void FadeOutTopMenu();
    void FadeInTopMenu();
    void SetHightlightScale(float scale);
    void OnCheckpointActivated(int /*checkpointNumber*/) { ShowCheckpointLabel(); }

    static inline Ref<UserInterface> instance;
    static inline bool isTouchActive = true;

    Tween tweenFadeTopMenu, tweenFadeBlackScreen, highlightSequence;
    RoutineHandle delayedBlackFade;
    float alphaTopMenu = 1;
    Ref<LayoutRect> highlightRect;
    bool shownLowLivesDialog = false;
    int onLevelStartTotalPoints = 0;
};

// Whether a mode is that of an arena level, whether or not it costs lives.
constexpr bool IsArenaPlay(economy::GameMode mode) {
    return mode == economy::GameMode::Normal || mode == economy::GameMode::NormalWildcard;
}

}  // namespace ui
