#pragma once

#include "framework/base_behaviour.h"
#include "gameplay/game_events.h"

namespace gameplay {

class Effects;

// The main game's camera: tilted behind the home menu, level in play, and grey while the play is lost.
class GameMainCamera : public BaseBehaviour {
public:
    // Eases to that pitch against its parent.
    void Rotate(float angle);

private:
    void Start() override;

    void OnGameStart(const GameEvents::OnGameStart&) { Rotate(0); }
    void OnGameLose(const GameEvents::OnGameLose&);
    void OnGameRevive(const GameEvents::OnGameRevive&);
    void FadeEffect(float strength, float duration);

    Ref<Effects> cameraEffect;
};

}  // namespace gameplay
