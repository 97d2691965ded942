#include "app/components/components.h"
#include "gameplay/recording/gesture_simulator.h"
#include "gameplay/recording/tutorial_interface.h"
#include "gameplay/recording/tutorial_record_control.h"
#include "gameplay/recording/tutorial_touch_view.h"
#include "services/dev_tools/recording_sample.h"

namespace app {

void RegisterRecording() {
    using namespace gameplay;
    ComponentClasses::Register<GameRecorder, GameRecorderPlayer, TutorialInterface, TutorialRecordControl,
                               TutorialTouchView>();
    ComponentClasses::Register<GameSimulator, GameSimulatorTriggerStartRec, GameSimulatorTriggerStopRec,
                               GestureSimulator, services::RecordingSample>();
}

}  // namespace app
