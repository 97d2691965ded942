#pragma once

#include <optional>
#include <string>
#include <vector>

#include "economy/economy_variable_settings.h"
#include "economy/game_mode.h"
#include "economy/level_data.h"
#include "services/social/social_manager.h"

namespace economy {

class EconomyPlayTimeTimer;
class EconomyTimer;

// The arena game's lives, wildcards and level records, and its door to offers, ads and sharing. The main game
// plays without one, so every static function has an answer for that: 0, false or empty unless it says
// otherwise. Each topic below has a source file of its own.
class Economy : public Component {
public:
    using LevelData = economy::LevelData;
    using TutorialLevelData = economy::TutorialLevelData;
    using AdLocationName = services::AdManager::AdLocationName;
    using SharePlatform = services::SocialManager::SharePlatform;

    static void Describe(Fields<Economy>& fields);

    // Events. They outlive any one economy.

    // The first two carry the change that was asked for, also when a limit cut it short.
    using LivesChangedEventHandler = Event<int>;
    using WildcardsChangedEventHandler = Event<int>;
    using NotificationsEventHandler = Event<>;
    using SharingFinishedEventHandler = Event<bool>;
    using FinishedWatchingAdEventHandler = Event<>;
    using FinishedWatchingRewardedAdEventHandler = Event<bool>;

    static inline LivesChangedEventHandler LivesChangedEvent;
    static inline WildcardsChangedEventHandler WildcardsChangedEvent;
    static inline NotificationsEventHandler ActiveNotificationsChangedEvent;
    static inline SharingFinishedEventHandler SharingFinishedEvent;
    static inline FinishedWatchingAdEventHandler FinishedWatchingAdEvent;
    static inline FinishedWatchingRewardedAdEventHandler FinishedWatchingRewardedAdEvent;

    static void FireLivesChangedEvent(int deltaLives) { LivesChangedEvent(deltaLives); }
    static void FireWildcardsChangedEvent(int deltaWildcards) { WildcardsChangedEvent(deltaWildcards); }
    static void FireActiveNotificationsChangedEvent() { ActiveNotificationsChangedEvent(); }
    static void FireSharingFinishedEvent(bool success) { SharingFinishedEvent(success); }
    static void FireFinishedWatchingAdEvent() { FinishedWatchingAdEvent(); }
    static void FireFinishedWatchingRewardedAdEvent(bool success) {
        FinishedWatchingRewardedAdEvent(success);
    }

    // Lives and wildcards.

    static bool hasInstance() { return static_cast<bool>(instance); }
    static int lives() { return instance ? instance->_lives : -1; }
    static int wildcards() { return instance ? instance->_wildcards : 0; }
    // These four are false when there wasn't enough to take, and true without an economy. Adding no wildcards
    // is always false.
    static bool AddLives(int livesToAdd);
    static bool AddWildcards(int wildcardsToAdd);
    static bool ConsumeLife() { return !instance || instance->ConsumeLifeI(); }
    static bool ConsumeWildcard() { return !instance || instance->ConsumeWildcardI(); }

    static int totalLivesSpent() { return instance ? instance->_totalLivesSpent : 0; }
    static int totalLivesRewarded() { return instance ? instance->_totalLivesRewarded : 0; }
    static int totalWildcardsSpent() { return instance ? instance->_totalWildcardsSpent : 0; }
    static int totalWildcardsRewarded() { return instance ? instance->_totalWildcardsRewarded : 0; }
    static int livesSpentPerWildcard() { return instance ? instance->_livesSpentPerWildcard : 0; }
    static int livesForRecord() { return instance ? instance->currentSettings.livesForRecord : 0; }

    // The store.

    // Writes everything, and waits for the disk.
    static void Save();
    static bool applicationVersionChanged() { return instance && instance->_applicationVersionChanged; }

    // Records and points. Levels are numbered from 1.

    // The live record; null for a number without one.
    static LevelData* GetLevelData(int levelNumber);
    static int totalPoints();
    // Slowest first. The built-in times serve where the economy has none.
    static std::vector<float> GetPointTimesForLevel(int levelNumber);
    // Both give -1 for a time of 0 or an unknown level, and the first also without an economy.
    static int GetNumberOfPointsForTime(int levelNumber, float timeInSeconds);
    static int GetNumberOfPointsForTimeI(int levelNumber, float timeInSeconds,
                                         const EconomyVariableSettings& settings);
    static void RefreshHighestFinishedLevel();
    static int GetHighestFinishedLevel(bool refresh);
    // The wildcards that wait for newly opened arenas, and their granting.
    static int GetWildcardsForArenaUnlock() { return instance ? instance->GetWildcardsForArenaUnlockI() : 0; }
    static void AddWildcardsForArenaUnlock();

    // The flow of the game.

    // In seconds.
    static int GetTotalPlayTime();

    // Services. Ads and sharing are unavailable until InitServices, which waits for the player's consent.

    static void InitServices();

    // True when the list changed.
    static bool RefreshActiveNotifications();
    static std::vector<NotificationName> GetActiveNotifications();
    static int GetActiveNotificationsCount();
    static bool IsNotificationReadyAndAvailable(NotificationName name);
    // Negative once the wait is over; -1 without an economy.
    static int GetNotificationRemainingSeconds(NotificationName name);
    static int GetNotificationReward(NotificationName name);
    // Pays the offer's lives, starts its next wait and saves.
    static void CompleteNotification(NotificationName name);
    static void DismissNotification(NotificationName name);
    static void ResetOSNotificationBadgeIcon() {}
    static void ScheduleOSNotificationForDailyReward() {}

    static services::AdManager* GetAdManager();
    static bool CanShowAd(AdLocationName adLocation);
    static void ShowAd(AdLocationName adLocation);
    static bool isRewardedAdAvailable();
    static void ShowRewardedAd();

    static bool isFacebookAvailable();
    static bool isTwitterAvailable();
    // The picture is never `imagePath`: a share for a reward has none, and any other has the share card.
    static void Share(SharePlatform platform, bool withReward, std::string_view imagePath);
    void ShareI(SharePlatform platform, bool withReward, std::string_view imagePath);
    void SharingResult(SharePlatform platform, bool success);

    // Newer settings.

    // Whether newer settings wait to be applied.
    static bool gameDataUpdated();
    // The points that they would add, by level number.
    static std::vector<int> bonusPoints();
    static int GetBonusPointsForLevel(int levelNumber);
    static int totalBonusPoints();
    static void ApplyNewSettings();

private:
    struct StoredCounter;
    // The checkpoint that a finish counts as.
    static constexpr int kFinishCheckPoint = 99;
    static constexpr char economySettingsPPKeyPrefix[] = "kEcSettings_";
    static constexpr char newEconomySettingsPPKeyPrefix[] = "kEcSettings_new_";

    // economy.cpp
    void Awake() override;
    void Start() override { Init(); }
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveInfoToPlayerPrefs(); }
    void OnDestroy() override { SaveInfoToPlayerPrefs(); }
    void Init();
    bool ConsumeLifeI();
    bool ConsumeWildcardI();
    void RewardLives(int count);
    void Log(std::string_view /*message*/) {}
    void Reset() {}

    // economy_store.cpp
    static std::span<const StoredCounter> StoredCounters();
    void LoadInfoFromPlayerPrefs();
    void LoadBonusStartPoints();
    void LoadUserData();
    void SaveInfoToPlayerPrefs();
    void SaveUserData_CustomEncoding() const;

    // economy_records.cpp
    void IncreaseAttempts(int levelNumber);
    void LevelFinished(int levelNumber);
    void BookFinish(int levelNumber, float time, int points);
    void NoteOpenedArenas(int oldTotalPoints);
    int GetWildcardsForArenaUnlockI() const;
    void AddWildcardsForArenaUnlockI();

    // economy_game_flow.cpp
    void SubscribeToGame();
    void GameStateChanged();
    void CheckpointReached(int checkPointNumber);
    void GeneralLevelInit() { ResetRecordAttemptData(); }
    void GeneralLevelEntered(int levelNumber);
    void GeneralLevelStarted(int levelNumber);
    void GeneralLevelFinished(int levelNumber);
    void GeneralLevelRestarted();
    void LevelEntered(int levelNumber) { LogFirstLevelEntry(levelNumber); }
    void LevelStarted(int levelNumber);
    void LevelRestarted() { livesSpentPerCheckPoint = 0; }
    void LogFirstLevelEntry(int levelNumber);
    void CheckRecordAttemptStart(int levelNumber);
    void CheckRecordAttemptFinish(int levelNumber);
    void ResetRecordAttemptData();
    void FromPlayQuitToMenu(int levelNumber);
    void FromPlayQuitFromApp(int levelNumber);
    void InitPlayTimeTimer();
    void StartPlayTimeTimer();
    void PausePlayTimeTimer();
    void PlayTimeChanged(std::string_view newPlayTimeString);

    // economy_services.cpp
    static NotificationsManager* Offers();
    static services::SocialManager* Sharing();
    void InitUserServices();
    void InitSocial();
    void InitAds();
    void InitNotifications();
    void FinishedWatchingRewardedVideo(const services::AdViewInfo& adViewInfo);
    void FinishedWatchingAd(const services::AdViewInfo& adViewInfo);
    void ShowedAd(const services::AdViewInfo& adViewInfo);

    // economy_updates.cpp
    void RecalculatePoints();
    void RequestNewSettings();
    Routine RequestNewSettingsCoroutine();

    static inline Ref<Economy> instance;
    static inline int highestFinishedLevel = 0;

    // What is stored.
    bool isLoaded = false;
    std::string _applicationVersion;
    bool _applicationVersionChanged = false;
    DateTime dateOfFirstLaunch;  // at midnight, UTC
    int bonusStartPoints = 0;
    std::vector<TutorialLevelData> userTutorialLevelData;
    std::vector<LevelData> userLevelData;
    std::vector<int> arenasUnlockedAtLevelFinish;
    int _lives = 0;
    int _wildcards = 0;
    int _totalLivesSpent = 0;
    int _totalLivesRewarded = 0;
    int _totalWildcardsSpent = 0;
    int _totalWildcardsRewarded = 0;
    int _livesSpentPerWildcard = 0;    // since the last wildcard
    int livesRewardedPerPlayTime = 0;  // both since the last mark of play time
    int livesSpentPerPlayTime = 0;
    int totalPlayTime = 0;  // seconds, as last loaded or saved; the timer has the running total
    int _recordAttemptsStarted = 0;
    int _recordAttemptsAchieved = 0;
    DateTime dateOfLastAdShown;
    int playTimeInMinutesAtLastRewardedVideo = 0;
    EconomyVariableSettings currentSettings{economySettingsPPKeyPrefix};
    std::optional<EconomyVariableSettings> newSettings;

    // The services.
    DateTime dateAppReceivedFocus;
    std::string newLevelTimesURL;
    bool requestRunning = false;
    bool rewardOnSuccess = false;
    std::optional<services::SocialManager> socialManager;
    std::optional<services::AdManager> adManager;
    std::optional<NotificationsManager> notificationsManager;
    Ref<EconomyPlayTimeTimer> playTimeTimer;
    Ref<EconomyTimer> bonusLivesTimer;

    // The level being played.
    bool levelStarted = false;
    int lastCheckPoint = -1;
    int currentCheckPoint = 0;
    int livesSpentPerCheckPoint = 0;
    // A record attempt is the run of starts on a level at full points, until one of them beats its time.
    bool recordAttemptInProgress = false;
    int recordAttemptCount = 0;
    float recordAttemptRecord = -1;
};

}  // namespace economy
