#include "services/dev_tools/recording_sample.h"

#include "gameplay/game.h"
#include "gameplay/recording/tutorial_interface.h"

namespace services {

using gameplay::Game;
using gameplay::TutorialInterface;

void RecordingSample::Describe(Fields<RecordingSample>& fields) {
    fields.Add("levelNumber", &RecordingSample::levelNumber);
    fields.Handler("PlayTutorial", &RecordingSample::PlayTutorial);
}

Routine RecordingSample::LoadLevel() {
    co_await NextFrame{};
    // Without an economy the game object would start the level a second time.
    Game::GetInstance()->CancelInvoke(&Game::StartGameForDebug);
    Game::LoadLevel(levelNumber);
    while (Game::IsLevelLoading()) co_await NextFrame{};
    co_await NextFrame{};
    Game::Respawn(false, 0);
    TutorialInterface::SetActive(/*active=*/true, /*showControls=*/true, /*refreshRecord=*/true);
}

void RecordingSample::PlayTutorial() {
    TutorialInterface::StopAll();
    Game::Respawn(true, 0);
    TutorialInterface::Play();
}

}  // namespace services
