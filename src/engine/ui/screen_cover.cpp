#include "engine/ui/screen_cover.h"

#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"

namespace engine {

void ScreenCover::RunFrame() {
    // The game gets one last update, in which no time passes, to see that the finger it followed is gone.
    if (std::exchange(hasCutOffTouch, false)) object.world.RunUpdates();
    Faults::Guard(*this, [this] { UpdateCover(); });
}

void ScreenCover::OnEnable() {
    current = this;
    hasCutOffTouch = Input::Mouse().isHeld;
    InputFeed::ReleaseAll();
    EventSystem::CancelPress();
}

void ScreenCover::OnDisable() {
    if (current == this) current = nullptr;
    // The rest of the press that closed the cover isn't meant for the game.
    InputFeed::ReleaseAll();
}

}  // namespace engine
