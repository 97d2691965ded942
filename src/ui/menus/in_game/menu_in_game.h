/*
 * Declares the play screen, which changes by three routes: game events, a progress update on each
 * frame, and its own buttons. Event handlers pass straight on to the same helpers that Start uses
 * for the first fill.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/menus/simple_menu.h"
#include "gameplay/game_events.h"
#include "ui/menus/in_game/hud_parts.h"

namespace gameplay {
class BallBehaviour;
}

namespace ui {

// What is shown during a play: the level, its lives, coins and progress, and the pause and skip buttons.
class MenuInGame : public SimpleMenu<MenuInGame> {
public:
    static void Describe(Fields<MenuInGame>& fields);

    void SetActivePanelLives(bool enable) { ballStatusPanel->SetActive(enable); }
    // Everything stays visible; the group just stops reacting, pause and skip included.
    void DisableUI() { object.Get<FadeGroup>()->interactable = false; }
    void OnClickPause();
    void OnClickSkip();

private:
    using Events = gameplay::GameEvents;

    void OnEnable() override;
    void Start() override;
    void Update() override { HandleProgressBar(); }

    void OnBallDie(const Events::OnBallDie&);
    // Carries the new number of lives, not the difference. Before Start there are no icons yet, so
    // it has no effect.
    void OnLiveChange(const Events::OnLiveChange& change) { ActiveLiveUI(change.total); }
    void OnBallConsumeCoin(const Events::OnBallConsumeCoin&) { SetTextCoinConsume(); }

    void HandleLiveUI();
    void ActiveLiveUI(int total);
    void SetTextCoinConsume();
    void HandleProgressBar();
    // Squared; 0 without a finish.
    float DistanceLeft() const;

    Ref<Button> buttonPause;
    Ref<Object> ballStatusPanel;
    Ref<Text> labelLevel;
    Ref<Image> progressToFinish;
    Ref<Text> labelCoinConsume;
    Ref<Button> buttonSkip;
    Ref<gameplay::BallBehaviour> ballBehaviour;
    float totalLevelDistance = 0;  // squared
    // Order matters, as ActiveLiveUI lights them from the first.
    std::vector<Ref<UILive>> uiLives;
};

}  // namespace ui
