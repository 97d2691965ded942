#pragma once

#include "ui/dialogs/map/arena.h"

namespace ui {

// The usual page, whose centre badge shows the points that open it, or those earned on it.
class ArenaLevel : public Arena {
public:
    static void Describe(Fields<ArenaLevel>& fields);

    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override;
    void ShowBadge(bool locked, int points);
    void OnButtonArena();

    Ref<Image> centerBg, centerLockedLock, centerLockedPoint, centerUnlockedPoint;
    Ref<Text> centerLockedLabel, centerUnlockedLabel;
    Ref<Button> buttonArena;
    int currentPoints = 0;  // as of the last repaint
};

// The map's last page, which advertises another game.
class ArenaCrossPromo : public Arena {
public:
    static void Describe(Fields<ArenaCrossPromo>& fields);

    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override;
    bool IsFullyVisible() const;
    void OnButtonGo();

private:
    Ref<Image> imageGradient, imageLogo, imageLogoTitle, fullyVisibleMarker;
    Ref<Button> buttonGo;
    Ref<LayoutRect> buttonGoRT;
    Ref<Text> buttonGoLabel;
};

// The page of an arena that is still to come: no lock, no points and nothing to tap.
class ArenaSoon : public Arena {
public:
    static void Describe(Fields<ArenaSoon>& fields);

    void Init() override;
    void SetParenting() override;
    void UpdateVisibility() override;
    void UpdateAspect() override {}

private:
    Ref<Image> centerBg;
    Ref<Text> centerLabel;
};

}  // namespace ui
