/*
 * Adapts the steps of a map page to three kinds of page. The level page runs each base step and
 * adds a centre badge and a button to it. The promotion page and the page of a coming arena
 * replace the steps instead, because the base's slot loops depend on a level count that doesn't
 * fit them. Each page keeps the order of the base: Init, then SetParenting, then repaints and
 * visibility changes.
 */
#include "ui/dialogs/map/arena_pages.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "framework/behaviours/sprite_manager.h"
#include "services/analytics/custom_analytics.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/menu/dialog_cross_promo.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

using economy::Economy;

void SetX(Widget& widget, float x) {
    LayoutRect& rect = widget.GetLayoutRect();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

}  // namespace

void ArenaLevel::Describe(Fields<ArenaLevel>& fields) {
    fields.Inherit<Arena>();
    fields.Add("centerBg", &ArenaLevel::centerBg);
    fields.Add("centerLockedLock", &ArenaLevel::centerLockedLock);
    fields.Add("centerLockedPoint", &ArenaLevel::centerLockedPoint);
    fields.Add("centerLockedLabel", &ArenaLevel::centerLockedLabel);
    fields.Add("centerUnlockedPoint", &ArenaLevel::centerUnlockedPoint);
    fields.Add("centerUnlockedLabel", &ArenaLevel::centerUnlockedLabel);
    fields.Add("buttonArena", &ArenaLevel::buttonArena);
    fields.Add("currentPoints", &ArenaLevel::currentPoints);
    fields.Handler("OnButtonArena", &ArenaLevel::OnButtonArena);
}

void ArenaLevel::Init() {
    Arena::Init();
    PrefixNames({centerBg, centerLockedLock, centerLockedPoint, centerLockedLabel, centerUnlockedPoint,
                 centerUnlockedLabel});
    buttonArena->object.SetName(fmt::format("{} {}", buttonArena->object.Name(), arenaNumber));

    const int needed = economy::EconomySettings::GetUnlockPointsForArena(arenaNumber);
    centerLockedLabel->text = std::to_string(needed);
    // The number and its symbol stay centred together, whatever the count of digits.
    constexpr float kSymbolOffset = 44;
    // More digits move the pair to the left: 9 puts the label at 15 and the symbol at 59, 45 gives
    // -7 and 37, and 120 gives -26 and 18.
    const float labelX = needed < 10 ? 15 : needed < 100 ? -7 : -26;
    SetX(*centerLockedLabel, labelX);
    SetX(*centerLockedPoint, labelX + kSymbolOffset);
}

void ArenaLevel::SetParenting() {
    Arena::SetParenting();
    MoveToLayer(kBackgrounds, {centerBg});
    MoveToLayer(kIcons, {centerLockedLock, centerLockedPoint, centerUnlockedPoint});
    MoveToLayer(kLabels, {centerLockedLabel, centerUnlockedLabel});
    MoveToLayer(kButtons, {buttonArena});
}

// The arena button isn't switched here; UpdateAspect decides whether it is active.
void ArenaLevel::UpdateVisibility() {
    Arena::UpdateVisibility();
    ApplyVisibility({centerBg, centerLockedLock, centerLockedPoint, centerLockedLabel, centerUnlockedPoint,
                     centerUnlockedLabel});
}

void ArenaLevel::UpdateAspect() {
    // The base has the same check, but returning from it wouldn't stop the sum below from asking
    // the economy.
    if (!Economy::hasInstance()) return;
    Arena::UpdateAspect();
    currentPoints = 0;
    // Adds up the page's existing levels: points of 5, 5, 3, 0, 0 and 0 give 13.
    for (int slot = 0; slot < LevelCount(); ++slot)
        currentPoints += Economy::GetLevelData(LevelOf(slot))->currentPoints;
    buttonArena->object.SetActive(IsLocked());
    ShowBadge(IsLocked(), currentPoints);
}

// Shows one of two sets of parts and hides the other. It paints what it is given without asking
// the economy, so the caller answers for the state being current. The earned points are written
// even while their label is hidden.
void ArenaLevel::ShowBadge(bool locked, int points) {
    const SpriteManager& sprites = *SpriteManager::GetInstance();
    centerBg->sprite = locked ? sprites.spriteArenaLocked : sprites.spriteArenaUnlocked;
    centerUnlockedLabel->text = std::to_string(points);
    for (const auto& part : Parts{centerLockedLock, centerLockedPoint, centerLockedLabel})
        part->object.SetActive(locked);
    for (const auto& part : Parts{centerUnlockedPoint, centerUnlockedLabel}) part->object.SetActive(!locked);
}

void ArenaLevel::OnButtonArena() {
    // A tap on a locked page counts as a tap on its first level, for arena 3 level 13, and what
    // follows is up to the interface.
    if (IsLocked()) UserInterface::GetInstance()->OnLevelTap(LevelOf(0), economy::GameMode::Normal);
}

void ArenaCrossPromo::Describe(Fields<ArenaCrossPromo>& fields) {
    fields.Inherit<Arena>();
    fields.Add("imageGradient", &ArenaCrossPromo::imageGradient);
    fields.Add("imageLogo", &ArenaCrossPromo::imageLogo);
    fields.Add("imageLogoTitle", &ArenaCrossPromo::imageLogoTitle);
    fields.Add("buttonGo", &ArenaCrossPromo::buttonGo);
    fields.Add("buttonGoLabel", &ArenaCrossPromo::buttonGoLabel);
    fields.Add("fullyVisibleMarker", &ArenaCrossPromo::fullyVisibleMarker);
    fields.Handler("OnButtonGo", &ArenaCrossPromo::OnButtonGo);
}

// The number -1 keeps IsLocked() false. It also makes LevelOf(0) -11 and LevelCount() 6, so the
// base's slot loops would run over slots here; that is why no override of this class calls the
// base.
void ArenaCrossPromo::Init() {
    lockedAspect = false;
    arenaNumber = -1;
    object.SetName("Arena Cross Promo");
    // UpdateAspect uses this rectangle, so Init must come before the first repaint.
    buttonGoRT = buttonGo->GetLayoutRect();
}

void ArenaCrossPromo::SetParenting() {
    MoveTitleToLayers();
    MoveToLayer(kBackgrounds, {imageGradient});
    MoveToLayer(kIcons, {imageLogo, imageLogoTitle});
    MoveToLayer(kButtons, {buttonGo});
}

void ArenaCrossPromo::UpdateVisibility() {
    ApplyVisibility({titleLabel, imageGradient, imageLogo, imageLogoTitle});
    // Switches the whole object, and so whatever lies beneath the button as well.
    buttonGo->object.SetActive(isVisible);
}

void ArenaCrossPromo::UpdateAspect() {
    DialogCrossPromo::LabelButton(*buttonGoRT, *buttonGoLabel);
}

// IsItemVisible accepts the slightest overlap, so the page's own rectangle would pass as soon as
// its edge came in. The marker's place on the page decides how much must have scrolled into view.
bool ArenaCrossPromo::IsFullyVisible() const {
    return scrollLevels->scrollController->IsItemVisible(fullyVisibleMarker->GetLayoutRect());
}

void ArenaCrossPromo::OnButtonGo() {
    services::CustomAnalytics::LogUIEvent("Cross Promotion", "Banner Click");
    DialogCrossPromo::TakeAction();
}

void ArenaSoon::Describe(Fields<ArenaSoon>& fields) {
    fields.Inherit<Arena>();
    fields.Add("centerBg", &ArenaSoon::centerBg);
    fields.Add("centerLabel", &ArenaSoon::centerLabel);
}

// Uses all six slots and not LevelCount(), which leaves out levels that don't exist yet. With 24
// levels, arena 5 has a count of 0 but still shows the numbers 25 to 30.
void ArenaSoon::Init() {
    lockedAspect = false;
    NameTitle();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        levelsTitle[slot]->text = std::to_string(LevelOf(slot));
        levelsBg[slot]->object.SetName("bg level " + levelsTitle[slot]->text);
    }
    PrefixNames({centerBg, centerLabel});
}

void ArenaSoon::SetParenting() {
    MoveTitleToLayers();
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const Ref<Object> container = levelsBg[slot]->object.Parent();
        MoveToLayer(kBackgrounds, {levelsBg[slot]});
        MoveToLayer(kLabels, {levelsTitle[slot]});
        // Whatever else the slot held goes with its container. Label positions aren't recorded,
        // since this page is never repainted.
        container->Destroy();
    }
    MoveToLayer(kBackgrounds, {centerBg});
    MoveToLayer(kLabels, {centerLabel});
}

// Lists just the parts that SetParenting moved out.
void ArenaSoon::UpdateVisibility() {
    ApplyVisibility({titleBg, titleLabel, centerBg, centerLabel});
    for (int slot = 0; slot < kSlotCount; ++slot) ApplyVisibility({levelsBg[slot], levelsTitle[slot]});
}

}  // namespace ui
