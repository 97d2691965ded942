/*
 * Builds the level map on its first update, then answers which levels are open and which one to
 * highlight. Init lays the pages side by side in the scroll view's content, then SetParenting and
 * UpdateAspect walk the finished `arenas` list, so that order must stay. Highlighting looks pages
 * up by arena number and therefore needs that first update to have run. Fades go through SetAlpha,
 * which keeps `alpha`, the layer groups and the scroll view in step.
 */
#include "ui/dialogs/map/scroll_levels.h"

#include "economy/economy.h"
#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "framework/behaviours/ui_aspect_scaler.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

using economy::Economy;

constexpr float kPageY = -80;  // clear of the top counters
constexpr float kHighlightScale = 1.8f;

}  // namespace

void ScrollLevels::Describe(Fields<ScrollLevels>& fields) {
    fields.Add("scrollController", &ScrollLevels::scrollController);
    fields.Add("layers", &ScrollLevels::layers);
    fields.Add("arenas", &ScrollLevels::arenas);
    fields.Add("imagesAniLevel", &ScrollLevels::imagesAniLevel);
    fields.Add("imagesAniLevelPoints", &ScrollLevels::imagesAniLevelPoints);
    fields.Add("isAnimating", &ScrollLevels::isAnimating);
    fields.Add("alpha", &ScrollLevels::alpha);
}

void ScrollLevels::Update() {
    // The exchange clears the flag as it reads it, so the map is built once.
    if (!std::exchange(firstUpdate, false)) return;
    Init();
    SetParenting();
    UpdateAspect();
}

void ScrollLevels::Init() {
    // The canvas may not have taken the screen's size yet.
    Widget::ArrangeAll();
    for (const Ref<LayoutRect>& layer : layers) layersCanvasGroup.push_back(layer->object.Get<FadeGroup>());

    float width = 0;
    // The empty entry makes an arena's number its index. AddPage appends, so pages must be added
    // in order of number.
    arenas = {nullptr};
    for (int number = 1; number <= GetArenaNumber(Globals::levelsCount); ++number) {
        const Ref<Arena> page = AddPage(Template{"ArenaLevels"}, width);
        page->arenaNumber = number;
        page->Init();
        width += page->rectTransform->Size().x;
    }

    const float scale = UIAspectScaler::GetScaleForAspectRatio(1, 1.12f, 1.333333f, 1.777777f);
    arenaCrossPromo = AddPage(Template{"ArenaCrossPromo"}, width).As<ArenaCrossPromo>();
    LayoutRect& promo = *arenaCrossPromo->rectTransform;
    // The content is scaled further down, so the width is divided by the scale here to fill the
    // view once drawn. With a scale of 1.25, a map 1000 wide gives a page 800 wide, which is drawn
    // 1000 wide again.
    promo.SetSize({rectTransform->Size().x / scale, promo.Size().y});
    arenaCrossPromo->Init();

    LayoutRect& content = *scrollController->scrollRect->content;
    content.SetSize({width + promo.Size().x, content.Size().y});
    content.object.SetLocalScale(content.object.LocalScale() * scale);
    // The layers copy the content's size, so this has to follow the final SetSize. They then take
    // the same scale factor, or the drawn parts would drift away from the scrolled pages.
    for (const Ref<LayoutRect>& layer : layers) {
        ScrollLayer::Align(*layer, content);
        layer->object.SetLocalScale(layer->object.LocalScale() * scale);
    }
}

Ref<Arena> ScrollLevels::AddPage(const Template& pageTemplate, float x) {
    const Ref<Arena> page =
        pageTemplate.Instantiate(scrollController->scrollRect->content->object)->Get<Arena>();
    // Set here, before the caller runs the page's Init, so Init can already reach the map.
    page->scrollLevels = this;
    page->rectTransform->SetAnchoredPosition({x, kPageY});
    return arenas.emplace_back(page);
}

void ScrollLevels::SetParenting() {
    for (const Ref<Arena>& page : arenas) {
        if (page) page->SetParenting();
    }
    // Runs after the pages' own SetParenting, so the animation images are placed behind whatever
    // siblings those calls have added.
    for (const auto* images : {&imagesAniLevelPoints, &imagesAniLevel}) {
        for (const Ref<Image>& image : *images)
            image->object.SetSiblingIndex(image->object.Parent()->ChildCount());
    }
}

void ScrollLevels::UpdateAspect() {
    for (const Ref<Arena>& page : arenas) {
        if (page) page->UpdateAspect();
    }
}

Ref<LayoutRect> ScrollLevels::GetLayer(int layerIdx) const {
    if (layerIdx >= 0 && layerIdx < std::ssize(layers)) return layers[layerIdx];
    Log::Info("WTF ScrollLevels : canvas layer not found - idx={}", layerIdx);
    return {};
}

void ScrollLevels::SetAlpha(float targetAlpha) {
    alpha = targetAlpha;
    for (const Ref<FadeGroup>& group : layersCanvasGroup) group->alpha = alpha;
    scrollController->object.SetActive(alpha != 0);
}

void ScrollLevels::FadeTo(float targetAlpha, float duration) {
    // Two running fades would both write `alpha`. The new one starts from the present value, so a
    // fade out stopped at 0.4 turns into a fade in from 0.4 without a jump.
    tweenAlpha.Kill();
    tweenAlpha = Animate(this)
                     .FromTo(alpha, targetAlpha, duration, [this](float value) { SetAlpha(value); })
                     .SetUnscaled();
}

bool ScrollLevels::IsOpen(int arenaNumber) {
    return Economy::totalPoints() >= economy::EconomySettings::GetUnlockPointsForArena(arenaNumber);
}

// The scan ends at the first level that isn't offered, and a level without data counts as
// unplayed. With 1, 2 and 4 finished and 5 offered, the result is 5; if 5 lies in a closed arena,
// it is 3. When the offered levels are all finished and no next one is offered, the result is
// empty.
std::optional<ScrollLevels::Highlight> ScrollLevels::GetHighlightLevel() {
    const auto isOffered = [](int level) {
        return level <= Globals::levelsCount && IsOpen(GetArenaNumber(level));
    };
    std::optional<int> firstUnplayed;
    std::optional<int> lastFinished;
    for (int level = 1; isOffered(level); ++level) {
        const economy::LevelData* data = Economy::GetLevelData(level);
        if (data && data->record > 0) {
            lastFinished = level;
        } else if (!firstUnplayed) {
            firstUnplayed = level;
        }
    }
    const std::optional<int> level =
        lastFinished && isOffered(*lastFinished + 1) ? *lastFinished + 1 : firstUnplayed;
    if (!level) return std::nullopt;
    return Highlight{GetArenaNumber(*level), *level};
}

void ScrollLevels::StartHighlightNextLevel() {
    // Stopped even when no level follows, so an old highlight can't stay behind.
    StopHighlightNextLevel();
    if (const std::optional<Highlight> next = GetHighlightLevel()) {
        Text& title = *Page(next->arenaNumber).levelsTitle[SlotOf(next->levelNumber)];
        UserInterface::GetInstance()->StartHighlighting(title.GetLayoutRect(), kHighlightScale, 1);
    }
}

void ScrollLevels::StopHighlightNextLevel() {
    UserInterface::GetInstance()->StopHighlighting(1);
}

}  // namespace ui
