/*
 * Builds the story level list when the menu starts: one row for each full pack, filled with the
 * level cells its container already holds. Lock state is read from the save and mode managers and
 * not kept in the rows, so a row is brought up to date by calling its refresh methods again. An
 * unlock runs from a row's button through the rewarded ad to OnUnlock, and from there to the menu,
 * which refreshes the unlock buttons of all rows.
 */
#include "ui/menus/modes/menu_mode_story.h"

#include "framework/audio/sound_manager.h"
#include "framework/audio/sound_names.h"
#include "framework/extensions.h"
#include "framework/h_log.h"
#include "gameplay/game_manager.h"
#include "gameplay/progress/game_save_manager.h"
#include "gameplay/progress/level_spawner.h"
#include "services/ads/game_services_controller.h"

namespace ui {
namespace {

using namespace gameplay;

constexpr int kLevelsPerPack = GameModeManager::STORY_MODE_LEVEL_PER_PACK;

}  // namespace

void UILockSwitchSprite::Describe(Fields<UILockSwitchSprite>& fields) {
    fields.Add("lockSprite", &UILockSwitchSprite::lockSprite);
}

// The sprite found on the image now becomes the unlocked look, so this has to run before the first
// SetLock; later it could pick up the lock sprite.
void UILockSwitchSprite::Awake() {
    image = object.Get<Image>();
    unlockSprite = image->sprite;
}

void UILevel::Describe(Fields<UILevel>& fields) {
    fields.Add("labelLevel", &UILevel::labelLevel);
    fields.Add("panelLock", &UILevel::panelLock);
    fields.Add("lockSprites", &UILevel::lockSprites);
    fields.Add("spriteCurrentLevel", &UILevel::spriteCurrentLevel);
    fields.Add("imageBackGround", &UILevel::imageBackGround);
    fields.Add("levelId", &UILevel::levelId);
    fields.Add("buttonSelect", &UILevel::buttonSelect);
    fields.Add("packId", &UILevel::packId);
}

void UILevel::Awake() {
    buttonSelect = object.Get<Button>();
    buttonSelect->onClick.Add(this, &UILevel::OnClick);
}

void UILevel::Init(int level, int pack) {
    levelId = level;
    packId = pack;
    // Levels are counted from 0 inside and from 1 on screen, so index 0 reads 1.
    labelLevel->text = std::to_string(levelId + 1);
}

void UILevel::SetSpriteLock(bool isUnlock) {
    for (const Ref<UILockSwitchSprite>& image : lockSprites) image->SetLock(!isUnlock);
}

void UILevel::HandleLockState() {
    const bool isReached = GameSaveManager::Instance().IsStoryModeLevelUnlocked(levelId);
    panelLock->SetActive(!isReached);
    buttonSelect->SetEnabled(isReached);
    // Goes to every reached level of an open pack, not to a single one, and nothing here puts the
    // earlier sprite back.
    if (isReached && GameModeManager::Instance().IsStoryModePackUnlocked(packId))
        imageBackGround->sprite = spriteCurrentLevel;
}

void UILevel::OnClick() {
    HLog::Log(fmt::format("Play level: {}", levelId));
    // RestartGame takes neither a mode nor a level, so both are stored before it is called.
    GameModeManager::Instance().SetMode(ModeTypes::Story01);
    GameSaveManager::Instance().SetLevelId(levelId);
    GameManager::Instance()->RestartGame();
}

void UIPackLevel::Describe(Fields<UIPackLevel>& fields) {
    fields.Add("container", &UIPackLevel::container);
    fields.Add("buttonUnlock", &UIPackLevel::buttonUnlock);
    fields.Add("switchSprites", &UIPackLevel::switchSprites);
    fields.Add("labelLevel", &UIPackLevel::labelLevel);
    fields.Add("packId", &UIPackLevel::packId);
    fields.Add("panelLock", &UIPackLevel::panelLock);
}

void UIPackLevel::Awake() {
    uiLevels = GetOnChildren<UILevel>(*container);
    // The cover is the button's parent, so hiding the cover hides the button as well. Whatever the
    // field held before is replaced.
    panelLock = buttonUnlock->object.Parent();
    panelLock->SetActive(true);
    buttonUnlock->onClick.Add(this, &UIPackLevel::OnClickUnlock);
}

// Needs Awake to have run, as it uses the cells and the cover found there. With packs of 10, pack
// 2 would read "Lv 21-30" and its cells would get the indices 20 to 29.
void UIPackLevel::Init(int pack) {
    packId = pack;
    labelLevel->text = fmt::format("Lv {}-{}", kLevelsPerPack * pack + 1, kLevelsPerPack * (pack + 1));
    InitUILevels();
    HandleLockUI();
    SetActiveButtonUnlock();
}

void UIPackLevel::InitUILevels() {
    int level = kLevelsPerPack * packId;
    for (const Ref<UILevel>& cell : uiLevels) cell->Init(level++, packId);
}

void UIPackLevel::HandleLockUI() {
    const bool isOpen = GameModeManager::Instance().IsStoryModePackUnlocked(packId);
    panelLock->SetActive(!isOpen);
    // The flags run opposite ways: true means locked in this call, but unlocked in SetSpriteLock
    // below.
    SwitchSpriteLock(!isOpen);
    for (const Ref<UILevel>& cell : uiLevels) {
        cell->SetSpriteLock(isOpen);
        cell->HandleLockState();
    }
}

// With a total of 2, pack 3 gets its button, as 3 - 1 is 2. Pack 0 has its button at any total,
// and there the cover alone decides whether it is seen.
void UIPackLevel::SetActiveButtonUnlock() {
    buttonUnlock->object.SetActive(packId == 0 ||
                                   packId - 1 == GameModeManager::Instance().GetTotalUnlockedPacks());
}

void UIPackLevel::SwitchSpriteLock(bool isLock) {
    for (const Ref<UILockSwitchSprite>& image : switchSprites) image->SetLock(isLock);
}

void UIPackLevel::OnClickUnlock() {
    // Nothing opens until ShowReward runs the callback. The pack is unlocked first, because both
    // the redraw and the menu's answer to OnUnlock read the new state.
    services::GameServicesController::Instance()->ShowReward(this, [this] {
        GameModeManager::Instance().UnlockStoryPack(packId);
        HandleLockUI();
        OnUnlock();
        SoundManager::Instance()->PlaySound(BrolvexSoundNames::purchased);
    });
}

void MenuModeStory::Describe(Fields<MenuModeStory>& fields) {
    fields.Inherit<BaseDialog>();
    fields.Add("rowTemplate", &MenuModeStory::rowTemplate);
    fields.Add("container", &MenuModeStory::container);
    fields.Add("buttonBack", &MenuModeStory::buttonBack);
}

void MenuModeStory::Start() {
    rowTemplate->object.SetActive(false);
    buttonBack->onClick.Add(this, &MenuModeStory::OnClickback);
    CreateListUI();
}

void MenuModeStory::CreateListUI() {
    // The division drops an incomplete last pack: with packs of 10, 47 levels would give 4 rows,
    // and 9 levels none.
    for (int pack = 0; pack < std::ssize(LevelSpawner::Instance()->storyLevels) / kLevelsPerPack; ++pack) {
        const Ref<UIPackLevel> row = _uiPackLevels.emplace_back(Instantiate(*rowTemplate, container));
        row->object.SetActive(true);
        row->Init(pack);
        row->OnUnlock.Add(this, &MenuModeStory::OnUnlockPack);
    }
}

// An unlock can change the total that every row compares itself with, so the buttons of all rows
// are set again, not just that of the opened one.
void MenuModeStory::OnUnlockPack() {
    for (const Ref<UIPackLevel>& row : _uiPackLevels) row->SetActiveButtonUnlock();
}

}  // namespace ui
