#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "ui/dialogs/map/arena_pages.h"
#include "ui/dialogs/map/scroll_area_controller.h"

namespace ui {

// The level map: a page for each arena, drawn in four shared layers, and the animations that follow a play.
// It has no pages before its first update.
class ScrollLevels : public Component {
public:
    struct Highlight {
        int arenaNumber;
        int levelNumber;
    };

    static void Describe(Fields<ScrollLevels>& fields);
    static int GetArenaNumber(int levelNumber) { return (levelNumber - 1) / Arena::kSlotCount + 1; }
    static bool IsOpen(int arenaNumber);
    // The level after the furthest finished one, else the first gap; only in open arenas.
    static std::optional<Highlight> GetHighlightLevel();

    void UpdateAspect();
    bool IsArenaCrossPromoFullyVisible() const {
        return arenaCrossPromo && arenaCrossPromo->IsFullyVisible();
    }
    // Empty for an unknown index.
    Ref<LayoutRect> GetLayer(int layerIdx) const;

    // At 0 the scroll view is switched off.
    void SetAlpha(float targetAlpha);
    void FadeTo(float targetAlpha, float duration);
    void FadeIn(float duration) { FadeTo(1, duration); }
    void FadeOut(float duration) { FadeTo(0, duration); }

    void StartHighlightNextLevel();
    void StopHighlightNextLevel();

    // Both set `isAnimating` until they end.
    void ShowLevelPoints(int levelNumber, int fromPoints, int toPoints);
    void ShowUnlockArena(int arenaNumber, bool doScroll, bool doSound);

    Ref<ScrollAreaController> scrollController;
    // By arena number, so entry 0 is empty; the last is the cross promotion.
    std::vector<Ref<Arena>> arenas;
    bool isAnimating = false;
    float alpha = 1;

private:
    static int SlotOf(int levelNumber) { return (levelNumber - 1) % Arena::kSlotCount; }

    void Start() override { rectTransform = LayoutRect::Of(object); }
    void Update() override;
    void Init();
    Ref<Arena> AddPage(const Template& pageTemplate, float x);
    void SetParenting();
    ArenaLevel& Page(int arenaNumber) const { return *arenas.at(arenaNumber).As<ArenaLevel>(); }

    // scroll_levels_animations.cpp
    void OnShowLastPointComplete(int levelNumber);
    void OnShowLevelPointsComplete(int levelNumber);
    Routine UnlockArena(int arenaNumber, bool doScroll, bool doSound);
    Tween Pop(Object& part);

    std::vector<Ref<LayoutRect>> layers;  // backgrounds, icons, labels, buttons
    std::vector<Ref<FadeGroup>> layersCanvasGroup;
    Ref<ArenaCrossPromo> arenaCrossPromo;
    std::vector<Ref<Image>> imagesAniLevel;
    std::vector<Ref<Image>> imagesAniLevelPoints;  // a mark for each point
    bool firstUpdate = true;
    Ref<LayoutRect> rectTransform;
    Tween tweenAlpha;
    std::array<Tween, 5> tweenLevelPoints;
};

}  // namespace ui
