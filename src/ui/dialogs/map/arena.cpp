/*
 * Fills one page of the level map, hands its parts to shared layers and repaints them by the
 * player's progress. Init comes first, since it removes spare slots through their containers,
 * which SetParenting later destroys. SetParenting must in turn precede UpdateAspect, since it
 * records the label positions that painting starts from. Scrolling then switches the parts on and
 * off through UpdateVisibility.
 */
#include "ui/dialogs/map/arena.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "framework/behaviours/sprite_manager.h"
#include "ui/dialogs/map/scroll_levels.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

using economy::Economy;

constexpr Color kLockedLabel = Color::FromBytes(85, 91, 92);
constexpr float kLockedFontSize = 80;
// Takes a label to the middle of a slot that shows no icon.
constexpr Vec2 kLabelDrop{0, -76};

}  // namespace

void ButtonLevel::Describe(Fields<ButtonLevel>& fields) {
    fields.Add("button", &ButtonLevel::button);
    fields.Add("rectTransform", &ButtonLevel::rectTransform);
    fields.Add("levelNumber", &ButtonLevel::levelNumber);
    fields.Add("gameMode", &ButtonLevel::gameMode);
    fields.Handler("OnButton", &ButtonLevel::OnButton);
}

void ButtonLevel::OnButton() {
    UserInterface::GetInstance()->OnLevelTap(levelNumber, gameMode);
}

void Arena::Describe(Fields<Arena>& fields) {
    fields.Add("rectTransform", &Arena::rectTransform);
    fields.Add("arenaNumber", &Arena::arenaNumber);
    fields.Add("isVisible", &Arena::isVisible);
    fields.Add("lockedAspect", &Arena::lockedAspect);
    fields.Add("titleBg", &Arena::titleBg);
    fields.Add("titleLabel", &Arena::titleLabel);
    fields.Add("levelsBg", &Arena::levelsBg);
    fields.Add("levelsPoints", &Arena::levelsPoints);
    fields.Add("levelsWildcards", &Arena::levelsWildcards);
    fields.Add("levelsTitle", &Arena::levelsTitle);
    fields.Add("levelsButton", &Arena::levelsButton);
}

void Arena::Start() {
    ScrollAreaController::ScrollMovedEvent.Add(this, &Arena::OnScrollMoved);
}

void Arena::OnScrollMoved() {
    const bool isInView = scrollLevels->scrollController->IsItemVisible(*rectTransform);
    // The exchange stores the new state and returns the old one, so the parts are switched just
    // when the page enters or leaves the view, not at each scroll step.
    if (std::exchange(isVisible, isInView) != isInView) UpdateVisibility();
}

// With 20 levels in all, arena 4 starts at level 19 and has 20 - 19 + 1 = 2. Arena 5 would get -4,
// which the clamp turns into 0.
int Arena::LevelCount() const {
    return std::clamp(Globals::levelsCount - LevelOf(0) + 1, 0, kSlotCount);
}

void Arena::Init() {
    NameTitle();
    // Spare slots go with their whole container. Their entries stay in the vectors, so later loops
    // must stop at LevelCount().
    for (int slot = LevelCount(); slot < kSlotCount; ++slot) levelsBg[slot]->object.Parent()->Destroy();
    for (int slot = 0; slot < LevelCount(); ++slot) {
        const std::string level = std::to_string(LevelOf(slot));
        levelsTitle[slot]->text = level;
        levelsButton[slot]->levelNumber = LevelOf(slot);
        levelsButton[slot]->gameMode = economy::GameMode::Normal;
        levelsBg[slot]->object.SetName("bg level " + level);
        levelsPoints[slot]->object.SetName("points level " + level);
        levelsTitle[slot]->object.SetName("label level " + level);
        levelsButton[slot]->object.SetName("button level " + level);
        levelsWildcards[slot]->object.SetName("wildcard level " + level);
    }
}

void Arena::NameTitle() {
    object.SetName(fmt::format("Arena {}", arenaNumber));
    titleLabel->text = fmt::format("ARENA {}", arenaNumber);
    PrefixNames({titleBg, titleLabel});
}

// Builds on the current name, so a second call would add a second prefix. On arena 3, "bg" becomes
// "arena_3_bg".
void Arena::PrefixNames(Parts parts) const {
    for (const Ref<Component>& part : parts)
        part->object.SetName(fmt::format("arena_{}_{}", arenaNumber, part->object.Name()));
}

void Arena::SetParenting() {
    MoveTitleToLayers();
    for (int slot = 0; slot < LevelCount(); ++slot) {
        // Taken before the moves, because afterwards the background's parent is the layer.
        const Ref<Object> container = levelsBg[slot]->object.Parent();
        MoveToLayer(kBackgrounds, {levelsBg[slot]});
        MoveToLayer(kIcons, {levelsPoints[slot], levelsWildcards[slot]});
        MoveToLayer(kLabels, {levelsTitle[slot]});
        MoveToLayer(kButtons, {levelsButton[slot]->rectTransform});
        // Destroyed once the parts are out, or they would go with it.
        container->Destroy();
        // Read after the move, so that it is in the layer's coordinates, the ones PlaceLabel
        // writes in.
        levelsTitleInitialPositions[slot] = levelsTitle[slot]->GetLayoutRect().AnchoredPosition();
    }
}

void Arena::MoveTitleToLayers() const {
    if (titleBg) MoveToLayer(kBackgrounds, {titleBg});
    MoveToLayer(kLabels, {titleLabel});
    // Level labels are appended at the end, so the titles stay ahead of them however many pages
    // are added.
    titleLabel->object.SetSiblingIndex(0);
}

void Arena::MoveToLayer(Layer layer, Parts parts) const {
    const Ref<LayoutRect> target = scrollLevels->GetLayer(layer);
    for (const Ref<Component>& part : parts) {
        LayoutRect& rect = LayoutRect::Of(part->object);
        // Size and position are read first, because new anchors and a new parent change what the
        // rectangle's numbers mean.
        const Vec2 size = rect.Size();
        const Vec3 position = part->object.Position();
        // A part that stretched with its page mustn't stretch with the layer.
        rect.SetPivot(rect.Pivot());
        // With both anchors at one point, the size delta is the full size, so the next line
        // restores what was read above.
        rect.SetAnchors({});
        rect.SetSizeDelta(size);
        part->object.SetParent(target ? &target->object : nullptr);
        rect.SetAnchoredPosition({});
        part->object.SetPosition(position);
    }
}

void Arena::UpdateVisibility() {
    ApplyVisibility({titleBg, titleLabel});
    for (int slot = 0; slot < LevelCount(); ++slot)
        ApplyVisibility({levelsBg[slot], levelsPoints[slot], levelsTitle[slot], levelsButton[slot],
                         levelsWildcards[slot]});
}

// Switches the component, not its object. The object's active state belongs to painting, so a part
// that the aspect hides stays hidden when the page scrolls back into view.
void Arena::ApplyVisibility(Parts parts) const {
    for (const Ref<Component>& part : parts) part->SetEnabled(isVisible);
}

// Pages without a positive number are never locked, nor is any page before the economy exists.
bool Arena::IsLocked() const {
    return Economy::hasInstance() && arenaNumber > 0 && !ScrollLevels::IsOpen(arenaNumber);
}

void Arena::UpdateAspect() {
    if (!Economy::hasInstance()) return;
    lockedAspect = IsLocked();
    for (int slot = 0; slot < LevelCount(); ++slot) lockedAspect ? PaintLocked(slot) : PaintOpen(slot);
}

// Hides both icons, so the label counts as alone and drops to the middle of the slot.
void Arena::PaintLocked(int slot) {
    const SpriteManager& sprites = *SpriteManager::GetInstance();
    PlaceLabel(slot, true);
    levelsTitle[slot]->color = kLockedLabel;
    levelsTitle[slot]->fontSize = kLockedFontSize;
    levelsBg[slot]->sprite = sprites.spriteLevelLocked;
    levelsPoints[slot]->sprite = sprites.spritePointsLocked;
    levelsPoints[slot]->object.SetActive(false);
    levelsWildcards[slot]->object.SetActive(false);
}

// Picks one of three looks. A finished level at full points shows the wildcard, another finished
// level shows its points, and an unfinished one shows just its number.
void Arena::PaintOpen(int slot) {
    const SpriteManager& sprites = *SpriteManager::GetInstance();
    const economy::LevelData& data = *Economy::GetLevelData(LevelOf(slot));
    const bool isFinished = data.record > 0;
    const bool isFreePlay = isFinished && data.HasFullPoints();
    // If the highest finished level is 7, level 8 can be played and level 9 can't. A level with a
    // record is never unplayable, wherever it lies.
    const bool isUnplayable = !isFinished && LevelOf(slot) > Economy::GetHighestFinishedLevel(false) + 1;

    PlaceLabel(slot, !isFinished);
    levelsTitle[slot]->color = isUnplayable ? kUnplayableLabel : Color::White();
    levelsBg[slot]->sprite = isFreePlay     ? sprites.spriteLevelFreePlay
                             : isUnplayable ? sprites.spriteLevelUnplayable
                                            : sprites.spriteLevelPlayed;
    levelsPoints[slot]->sprite = sprites.spritePoints.at(data.currentPoints);
    levelsPoints[slot]->object.SetActive(isFinished && !isFreePlay);
    levelsWildcards[slot]->object.SetActive(isFreePlay);
}

// Starts from the recorded position, not the current one, so repeated repaints don't push the
// label further down.
void Arena::PlaceLabel(int slot, bool isAlone) {
    levelsTitle[slot]->GetLayoutRect().SetAnchoredPosition(levelsTitleInitialPositions[slot] +
                                                           (isAlone ? kLabelDrop : Vec2{}));
}

}  // namespace ui
