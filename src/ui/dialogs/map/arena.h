#pragma once

#include <array>
#include <vector>

#include "economy/game_mode.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/prelude.h"

namespace ui {

class ScrollLevels;

// The tap target of one level on the map.
class ButtonLevel : public Component {
public:
    static void Describe(Fields<ButtonLevel>& fields);

    void OnButton();

    Ref<Button> button;
    Ref<LayoutRect> rectTransform;
    int levelNumber = -1;
    economy::GameMode gameMode = economy::GameMode::Unknown;
};

// A page of the level map: a title and six level slots. Once filled, it hands its parts to the map's shared
// layers, and from then on only repaints them and switches them off while out of view.
class Arena : public Component {
public:
    static constexpr int kSlotCount = 6;
    static constexpr Color kUnplayableLabel = Color::FromBytes(236, 217, 191);

    static void Describe(Fields<Arena>& fields);

    virtual void Init();
    virtual void SetParenting();
    virtual void UpdateVisibility();
    virtual void UpdateAspect();
    virtual bool IsLocked() const;

    // The last arena may have fewer levels than slots.
    int LevelCount() const;
    int LevelOf(int slot) const { return (arenaNumber - 1) * kSlotCount + slot + 1; }

    Ref<LayoutRect> rectTransform;
    Ref<ScrollLevels> scrollLevels;
    int arenaNumber = -1;
    bool isVisible = true;
    bool lockedAspect = true;
    Ref<Image> titleBg;
    Ref<Text> titleLabel;
    // By slot.
    std::vector<Ref<Image>> levelsBg, levelsPoints, levelsWildcards;
    std::vector<Ref<Text>> levelsTitle;
    std::vector<Ref<ButtonLevel>> levelsButton;
    std::array<Vec2, kSlotCount> levelsTitleInitialPositions;

protected:
    enum Layer { kBackgrounds, kIcons, kLabels, kButtons };
    using Parts = std::initializer_list<Ref<Component>>;

    // Each part becomes the layer's last child, and keeps its place and size on the screen.
    void MoveToLayer(Layer layer, Parts parts) const;
    void MoveTitleToLayers() const;
    void ApplyVisibility(Parts parts) const;
    void NameTitle();
    // Tells this page's parts from the others' in the shared layers.
    void PrefixNames(Parts parts) const;

private:
    void Start() override;
    void OnScrollMoved();
    void PaintLocked(int slot);
    void PaintOpen(int slot);
    void PlaceLabel(int slot, bool isAlone);
};

// A plain page, for templates to tell apart.
class ArenaTutorial : public Arena {};

}  // namespace ui
