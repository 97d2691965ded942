/*
 * Plays the map's two animations: points landing on a level's icon, and the levels of an arena
 * opening. The points run as a chain of tween callbacks that ends in OnShowLevelPointsComplete,
 * with a detour through OnShowLastPointComplete when the level is full. The unlocking is a routine
 * that waits between its steps. Both look pages up by arena number, so the map must have been
 * built before.
 */
#include "economy/economy_settings.h"
#include "engine/tween/animate.h"
#include "framework/audio/audio.h"
#include "framework/behaviours/sprite_manager.h"
#include "ui/dialogs/map/scroll_levels.h"

namespace ui {
namespace {

// A higher maximum also needs a position in the table below, an entry in `tweenLevelPoints` and
// another image in `imagesAniLevelPoints`.
constexpr int kFullPoints = economy::EconomySettings::maxPointsForLevel;
// Where each point sits in a slot's points icon.
constexpr Vec2 kMarkPositions[kFullPoints] = {{-72, 33}, {0, 33}, {72, 33}, {-36, -32}, {36, -32}};
constexpr float kMarkScale = 1.5f;
constexpr float kMarkSeconds = 0.3f;
// Shorter than a mark's flight, so the next mark sets off 0.1 seconds before the one ahead of it
// lands.
constexpr float kMarkInterval = 0.2f;

}  // namespace

// Going from 2 points to 5 uses marks 2, 3 and 4. They start after 0, 0.2 and 0.4 seconds and land
// after 0.3, 0.5 and 0.7, while the icon steps through the sprites for 3, 4 and 5.
void ScrollLevels::ShowLevelPoints(int levelNumber, int fromPoints, int toPoints) {
    // Only the last mark ends the animation, so there must be one.
    if (toPoints <= fromPoints) return OnShowLevelPointsComplete(levelNumber);

    isAnimating = true;
    const Ref<ArenaLevel> page = Page(GetArenaNumber(levelNumber));
    const int slot = SlotOf(levelNumber);
    const Ref<Text> title = page->levelsTitle[slot];
    const Ref<Image> icon = page->levelsPoints[slot];
    title->GetLayoutRect().SetAnchoredPosition(page->levelsTitleInitialPositions[slot]);
    icon->object.SetActive(true);
    icon->sprite = SpriteManager::GetInstance()->spritePoints.at(fromPoints);

    for (int point = fromPoints; point < toPoints; ++point) {
        const int earlier = point - fromPoints;
        const Ref<Image> mark = imagesAniLevelPoints.at(point);
        mark->object.SetParent(icon->object, Keep::LocalPose);
        mark->GetLayoutRect().SetAnchoredPosition(kMarkPositions[point]);
        mark->object.SetLocalScale(Vec3{kMarkScale});
        mark->object.SetActive(true);
        mark->color = Color::White().WithAlpha(0);

        // The callbacks run after this method has returned, so they hold copies of the references
        // and numbers.
        const auto appear = [=] {
            title->color = mark->color = Color::White();
            Audio::PlaySoundPoint();
            // Counts up from the page's `currentPoints`, which must still be the total before this
            // play: with 12 there, three marks show 13, 14 and 15.
            page->centerUnlockedLabel->text = std::to_string(page->currentPoints + earlier + 1);
        };
        const auto land = [=, this] {
            icon->sprite = SpriteManager::GetInstance()->spritePoints.at(point + 1);
            mark->object.SetActive(false);
            // Marks take equal time and start in turn, so they land in order and the last one
            // alone carries on.
            if (point + 1 < toPoints) return;
            toPoints == kFullPoints ? OnShowLastPointComplete(levelNumber)
                                    : OnShowLevelPointsComplete(levelNumber);
        };
        tweenLevelPoints[point] = Animate(this)
                                      .Scale(mark->object, 1, kMarkSeconds)
                                      .SetEase(Ease::OutCubic)
                                      .SetDelay(earlier * kMarkInterval)
                                      .OnStart(appear)
                                      .OnComplete(land);
    }
}

void ScrollLevels::OnShowLastPointComplete(int levelNumber) {
    const ArenaLevel& page = Page(GetArenaNumber(levelNumber));
    const int slot = SlotOf(levelNumber);
    const Ref<Image> background = page.levelsBg[slot];
    const Ref<Object> wildcard = page.levelsWildcards[slot]->object;
    // Shrunk to nothing before it is switched on, so it can't be seen while the points icon is
    // still shrinking.
    wildcard->SetLocalScale(Vec3{0});
    wildcard->SetActive(true);

    const auto turnToFreePlay = [=, this] {
        background->sprite = SpriteManager::GetInstance()->spriteLevelFreePlay;
        Pop(background->object);
        // Two pops of equal length run together, and only this one reports the end, so the
        // completion runs once.
        Pop(*wildcard).OnComplete([=, this] { OnShowLevelPointsComplete(levelNumber); });
    };
    Animate(this)
        .Scale(page.levelsPoints[slot]->object, 0, 0.3f)
        .SetEase(Ease::InCubic)
        .OnComplete(turnToFreePlay);
}

void ScrollLevels::OnShowLevelPointsComplete(int levelNumber) {
    // Done before the flag falls, so code that waits for `isAnimating` finds the page already
    // updated.
    Page(GetArenaNumber(levelNumber)).UpdateAspect();
    isAnimating = false;
}

void ScrollLevels::ShowUnlockArena(int arenaNumber, bool doScroll, bool doSound) {
    StartRoutine(UnlockArena(arenaNumber, doScroll, doSound));
}

Routine ScrollLevels::UnlockArena(int arenaNumber, bool doScroll, bool doSound) {
    isAnimating = true;
    const Ref<ArenaLevel> page = Page(arenaNumber);
    if (doScroll) {
        scrollController->ScrollHorizontalLerpToChild(*page->rectTransform, true);
        // The movement is reported only after it has begun.
        co_await NextFrame{};
        // Entered too early, the loop below would find `isScrolling` still false and the levels
        // would start to open before the page is in view.
        co_await NextFrame{};
        while (scrollController->isScrolling) co_await NextFrame{};
    }
    co_await NextFrame{};
    page->ShowBadge(false, 0);
    co_await Seconds{0.05};

    for (int slot = 0; slot < page->LevelCount(); ++slot) {
        if (doSound) Audio::PlaySoundUnlockLevel();
        page->levelsTitle[slot]->color = Arena::kUnplayableLabel;
        page->levelsPoints[slot]->sprite = SpriteManager::GetInstance()->spritePoints.at(0);
        page->levelsBg[slot]->sprite = SpriteManager::GetInstance()->spriteLevelUnplayable;
        Pop(page->levelsBg[slot]->object);
        // A pop lasts 0.2 seconds, so neighbouring levels overlap and the opening runs along the
        // page like a wave.
        co_await Seconds{0.1};
    }
    isAnimating = false;
}

Tween ScrollLevels::Pop(Object& part) {
    // Jumps to the larger size at once and eases back to 1. The tween is returned so that a caller
    // can attach what comes next.
    part.SetLocalScale(Vec3{1.15f});
    return Animate(this).Scale(part, 1, 0.2f).SetEase(Ease::OutCubic);
}

}  // namespace ui
