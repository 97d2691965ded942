/*
 * Directs the main game around a play: it spawns the level behind the home menu, opens touch when
 * the player starts, spends lives on deaths and leads to the lose menu or a finish screen. Lives
 * and coins of the run sit in _inGameWatcher, which exists only after InitGame has spawned a
 * level. A win saves the progress, waits, may ask for an ad, and then shows one of three screens.
 * RestartGame ends the cycle by reloading the scene, so what must outlast a play is kept in the
 * save or in static values.
 */
#include "gameplay/game_manager.h"

#include "economy/game_currency.h"
#include "economy/shop/shop_manager.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"
#include "framework/currency/currency_system.h"
#include "framework/events/event_manager.h"
#include "framework/game_ultilities.h"
#include "framework/scene_loader.h"
#include "gameplay/config/game_counter.h"
#include "gameplay/config/game_static.h"
#include "gameplay/game.h"
#include "gameplay/level/checkpoint_instant.h"
#include "gameplay/level/level_controller.h"
#include "gameplay/progress/game_save_manager.h"
#include "gameplay/progress/level_spawner.h"
#include "services/ads/game_services_controller.h"
#include "services/analytics/game_analytics_controller.h"
#include "services/social/popup_rate.h"
#include "ui/menus/chest/popup_chest.h"
#include "ui/menus/free_skins/popup_free_ball_no_progress.h"
#include "ui/menus/home/menu_home.h"
#include "ui/menus/home/popup_bonus_xmas.h"
#include "ui/menus/in_game/menu_in_game.h"
#include "ui/menus/results/menu_lose.h"
#include "ui/menus/results/menu_win.h"

namespace gameplay {
namespace {

using economy::GameCurrency;
using services::GameAnalyticsController;
using services::GameServicesController;

// Seconds in which the player sees the fall or the finish.
constexpr float kPauseBeforeMenu = 1;
constexpr float kReloadSeconds = 1;

// None without a level, as when the game is switched off remotely.
const std::vector<Ref<CheckpointInstant>>& CheckPoints() {
    // Static, so that the returned reference stays valid when there is no level.
    static const std::vector<Ref<CheckpointInstant>> none;
    const Ref<LevelController> level = LevelController::Instance();
    return level ? level->CheckPoints : none;
}

// Goes by the order of the list, not by distance: if the second checkpoint is active and the first
// was missed, the first is still the answer.
Ref<CheckpointInstant> FirstCheckpointAhead() {
    for (const Ref<CheckpointInstant>& checkpoint : CheckPoints()) {
        if (!checkpoint->IsActivated()) return checkpoint;
    }
    return {};
}

}  // namespace

void InGameWatcher::SetCurrentLives(int lives) {
    // With a maximum of 3, adding 2 to 2 gives 3. The lower bound matters too, because OnBallDie
    // and CheckLose take 0 as the end of the play.
    currentLives = std::clamp(lives, 0, maxLives);
    EventManager::Instance().TriggerEvent(GameEvents::OnLiveChange{.total = currentLives});
}

void GameManager::Describe(Fields<GameManager>& fields) {
    fields.Add("GameConfig", &GameManager::GameConfig);
    fields.Add("Game", &GameManager::Game);
    fields.Add("skyboxStoryMode", &GameManager::skyboxStoryMode);
    fields.Add("textureDefaultBallStoryMode", &GameManager::textureDefaultBallStoryMode);
    fields.Add("GameDebug", &GameManager::GameDebug);
    fields.Add("RemoteConfig", &GameManager::RemoteConfig);
    fields.Add("IsGeneratedNextLevel", &GameManager::IsGeneratedNextLevel);
    fields.Add("currentPlayLevel", &GameManager::currentPlayLevel);
    fields.Add("failCount", &GameManager::failCount);
}

// These two listeners end with each disabling and are added again on enabling. The one for the
// finish is added in Start and lasts until destruction, so disabling the manager doesn't drop it.
void GameManager::OnEnable() {
    EventManager::Instance().AddListener(EventDelegate{this, &GameManager::OnBallDie}, OnObjectDisable);
    EventManager::Instance().AddListener(EventDelegate{this, &GameManager::OnBallActiveCheckPoint},
                                         OnObjectDisable);
}

void GameManager::Start() {
    InitGame();
    EventManager::Instance().AddListener(EventDelegate{this, &GameManager::OnGameFinish}, OnObjectDestroy);
    GameServicesController::Instance()->ShowBanner();
    HandleMenus();
    // A copy for the described field. The decisions in this class ask Current() again.
    RemoteConfig = BrolvexRemoteConfig::Current();
    GameServicesController::Instance()->HideNative();
}

void GameManager::InitGame() {
    // Leaves without a level or a watcher, which is why later methods test _inGameWatcher and
    // CheckPoints can be empty.
    if (BrolvexRemoteConfig::Current().is_disable_game) return;
    // Copied now because the static mode is Xmas only until the play begins, while DoGameWin needs
    // the answer at the end.
    isSeasonalPlay = GameStatic::CurrentMode == CustomMode::Xmas;
    LevelSpawner::Instance()->SpawnLevel();
    _inGameWatcher.emplace(GameConfig->maxLives);
    // The level is already there behind the home menu; the ball must not react until StartGame
    // opens the gate.
    Game->SetActiveTouch(false);
    _inGameWatcher->SetCurrentLives(GameConfig->startLives);
}

void GameManager::HandleMenus() const {
    // The counter is asked first so that every start of the scene counts. Placed after the other
    // conditions, it would be skipped whenever one of them is false.
    const bool offersSeason = GameCounter::IsReadyToShowPopupXmas() &&
                              !GameSaveManager::Instance().IsUnlockedXmasMode() &&
                              BrolvexRemoteConfig::Current().is_enable_xmas;
    ui::MenuHome::Show();
    if (offersSeason) ui::PopupBonusXmas::Show();
    ShowRate();
}

void GameManager::ShowRate() const {
    const int level = GameSaveManager::Instance().GetLevelId();
    const int interval = BrolvexRemoteConfig::Current().LevelToShowRate;
    // With an interval of 6 the popup comes at 6, 12 and 18. An interval of -1 divides every level
    // evenly, and 0 is ruled out before the division. Level 0 needs its own test, as 0 divides
    // evenly by anything.
    if (level >= 1 && interval != 0 && level % interval == 0) services::PopupRate::Show();
}

void GameManager::StartGame() {
    // Kept for the whole play, since DoGameWin moves the saved number on. It counts from 0, so the
    // analytics calls add 1.
    currentPlayLevel = GameSaveManager::Instance().GetLevelId();
    GameCounter::Instance().ResetCounterDead();
    GameAnalyticsController::Instance()->LogLevelPlay(currentPlayLevel + 1);
    GameAnalyticsController::Instance()->LogLevelStart(currentPlayLevel + 1,
                                                       CurrencySystem::GetCurrency(GameCurrency::COIN));
    Game->SetActiveTouch(true);
    ui::MenuInGame::Show();
    EventManager::Instance().TriggerEvent(GameEvents::OnGameStart{});
    // DoGameWin subtracts this to report how long the level took.
    startLevelPointTime = GameUltilities::Instance().GetCurrentTimeStamp();
    failCount = 0;
}

void GameManager::AddLives(int change) {
    if (_inGameWatcher) _inGameWatcher->SetCurrentLives(_inGameWatcher->CurrentLives() + change);
}

void GameManager::IncreaseCoin() {
    if (_inGameWatcher) _inGameWatcher->CurrentCoin += GameConfig->GetCoinPerConsume();
}

void GameManager::ShowInterstitial(std::string_view) const {
    const bool isCasual = GameModeManager::Instance().CurrentMode == ModeTypes::Casual;
    // The minimum applies to Casual alone. With a value of 3, the plays numbered 0, 1 and 2 ask
    // for no ad.
    if (isCasual && currentPlayLevel < BrolvexRemoteConfig::Current().min_level_start_show_ads) return;
    GameServicesController::Instance()->ShowAdInterstitial();
}

void GameManager::OnBallDie(const GameEvents::OnBallDie&) {
    // A ball that is knocked off while the lose menu is up can't lose the play again.
    if (!_inGameWatcher || _inGameWatcher->CurrentLives() == 0) return;
    // Raised before CheckLose, so the failure that is logged includes this death.
    ++failCount;
    // Asked once and passed on, because asking counts a death and a death should request at most
    // one ad. With 3 lives and an ad every 2 deaths, the second death asks by the count and the
    // third, being the last life, asks in DoLose.
    const bool isAdDue = GameCounter::Instance().IsDeadOver();
    if (isAdDue) ShowInterstitial();
    AddLives(-1);
    CheckLose(isAdDue);
}

void GameManager::CheckLose(bool hasRequestedAd) {
    if (_inGameWatcher->CurrentLives() > 0) return;
    GameAnalyticsController::Instance()->LogLevelFail(currentPlayLevel + 1, failCount);
    DoLose(hasRequestedAd);
}

void GameManager::DoLose(bool hasRequestedAd) {
    EventManager::Instance().TriggerEvent(GameEvents::OnGameLose{});
    Game->SetActiveTouch(false);
    if (!hasRequestedAd) ShowInterstitial();
    // Measured in real time, so a paused game clock doesn't hold back the menu.
    Timers::AfterRealTime(kPauseBeforeMenu, this, ui::MenuLose::Show);
}

// Continues the same play after a loss: failCount, coins and checkpoints stay. The new lives are
// capped at maxLives, and once they are above 0 OnBallDie counts deaths again.
void GameManager::RefillBall() {
    ui::MenuInGame::Instance()->SetActivePanelLives(true);
    Game->SetActiveTouch(true);
    AddLives(GameConfig->refillLives);
    EventManager::Instance().TriggerEvent(GameEvents::OnGameRevive{});
}

bool GameManager::IsHaveCheckpointAvailable() const {
    return !!FirstCheckpointAhead();
}

// Activates the next checkpoint and only then respawns, so that the ball goes there. When all are
// active the last one is activated again; with none there is nothing to do, and back() would have
// no element.
void GameManager::DoSkipToNextCheckPoint() {
    const std::vector<Ref<CheckpointInstant>>& checkpoints = CheckPoints();
    if (checkpoints.empty()) return;
    const Ref<CheckpointInstant> ahead = FirstCheckpointAhead();
    (ahead ? ahead : checkpoints.back())->DoActive();
    DoSpawn();
}

void GameManager::DoGameWin() {
    ui::MenuInGame::Instance()->DisableUI();
    const int level = currentPlayLevel + 1;
    GameAnalyticsController::Instance()->LogLevelComplete(
        level, GameUltilities::Instance().GetCurrentTimeStamp() - startLevelPointTime);
    GameServicesController::Instance()->LogEventAF("af_level_achieved",
                                                   {{"af_level", std::to_string(level)}, {"af_score", "0"}});
    // A seasonal win leaves the normal progress alone. Otherwise a play of number 4 is logged as
    // level 5 and the saved number becomes 5, which the next scene start reads.
    if (!isSeasonalPlay) GameSaveManager::Instance().SetLevelId(GameSaveManager::Instance().GetLevelId() + 1);
    StartRoutine(IEHandleFinish());
}

// The first pause shows the finish, and the second follows only a requested ad. The finish screen
// thus comes after two seconds with position 0, and after one second otherwise.
Routine GameManager::IEHandleFinish() {
    co_await RealSeconds{kPauseBeforeMenu};
    if (BrolvexRemoteConfig::Current().inters_endgame_show_position == 0) {
        ShowInterstitial("complete_level");
        co_await RealSeconds{kPauseBeforeMenu};
    }
    ui::MenuInGame::Hide();
    ShowFinishScreen();
}

void GameManager::ShowFinishScreen() {
    // The popups hold this callback while they are open; WhileAlive keeps it from running on a
    // manager that is gone.
    const Callback restart = WhileAlive(this, [this] { RestartGame(); });
    // Asked at every finish, so each one counts. When the turn comes but no skin is left to offer,
    // the count has still started over and the choice falls through to the chest or the win menu.
    if (GameCounter::IsReadyToFreeBall()) {
        if (const auto skin = economy::ShopManager::BallShop().GetRandomLockedShopItemCoin())
            return ui::PopupFreeBallNoProgress::Show(*skin, restart);
    }
    if (CurrencySystem::IsEnoughCurrency(GameCurrency::KEY, GameCurrency::kKeysForChest))
        return ui::PopupChest::Show(restart);
    ui::MenuWin::Show(GetCurrentCoinConsume());
}

// Reloads the active scene, which builds the level, the lives and this manager anew. The class is
// written gameplay::Game because the member Game hides its name here.
void GameManager::RestartGame() {
    // The lose menu may have opened over a pause, which must not reach the next play.
    if (gameplay::Game::gameState == GameState::Paused) Game->UnpauseGame(true);
    SceneLoader::Instance()->LoadScene(Scenes::ActiveName(), kReloadSeconds, nullptr, false);
}

void GameManager::ChangeToXmasMode() {
    GameSaveManager::Instance().UnlockXmasMode();
    // Must be set before the reload, since InitGame in the new scene reads it to mark the play as
    // seasonal.
    GameStatic::CurrentMode = CustomMode::Xmas;
    RestartGame();
}

// Outside Story01, or with no story sky assigned, the present sky stays.
void GameManager::ChangeSkyBox() const {
    if (GameModeManager::Instance().CurrentMode == ModeTypes::Story01 && skyboxStoryMode)
        ChangeSkyBox(skyboxStoryMode);
}

void GameManager::ChangeSkyBox(Asset<Material> skybox) const {
    Sky::Set(std::move(skybox));
}

void GameManager::DoSpawn() const {
    Game->DoRespawnInstant(false);
}

void GameManager::PrintRemoteConfig() const {
    const BrolvexRemoteConfig config = BrolvexRemoteConfig::Current();
    std::vector<std::string> members;
    for (const auto& [name, field] : FieldsOf(config).Inspect()) {
        // A field here is either a bool or an integer. std::get throws for any other type, so a
        // remote value of a new type needs its own branch.
        const bool* flag = std::get_if<bool>(&field.value);
        members.push_back(
            fmt::format("\"{}\":{}", name,
                        flag ? fmt::to_string(*flag) : fmt::to_string(std::get<std::int64_t>(field.value))));
    }
    // The outer doubled braces print as single ones, giving
    // {"LevelToShowRate":6,"DeadTimesPerAd":2} and so on for the whole record.
    Log::Error("{{{}}}", fmt::join(members, ","));
}

}  // namespace gameplay
