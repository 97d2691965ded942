/*
 * Drives the engine's subsystems through one frame at a time, in a fixed order: time, input and
 * events, game logic, layout, drawing. While a screen cover exists a shorter frame runs instead,
 * without scene loads, physics, updates or tweens. Pausing and covering both suspend the sound.
 */
#include "engine/runtime/frame_loop.h"

#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/core/time.h"
#include "engine/core/worker.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/render/render_components.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween.h"
#include "engine/ui/event_system.h"
#include "engine/ui/screen_cover.h"
#include "engine/ui/ui_components.h"
#include "engine/ui/widget.h"

namespace engine {

FrameLoop::FrameLoop() {
    RegisterPhysicsComponents();
    RegisterRenderComponents();
    RegisterAudioComponents();
    RegisterUiComponents();
}

FrameLoop::~FrameLoop() {
    // Components hear of the quit while the world still exists. Preferences are flushed after the
    // world is destroyed, so that what is stored during the destruction is saved too.
    World::Current().NotifyQuit();
    World::Current().DestroyEverything();
    Graphics::ShutDown();
    AudioOutput::Close();
    Preferences::Flush();
    Http::AbandonAll();
}

void FrameLoop::RunFrame(double elapsedSeconds, const Callback& draw) {
    const Ref<ScreenCover> cover = ScreenCover::Current();
    if (isCovered != bool{cover}) {
        isCovered = !isCovered;
        // Uncovering a paused game leaves the sound suspended.
        AudioOutput::SetSuspended(isPaused || isCovered);
    }
    isCovered ? RunCoveredFrame(*cover, elapsedSeconds, draw) : RunGameFrame(elapsedSeconds, draw);
    World::Current().EndFrame();
    AudioOutput::EndFrame();
    Preferences::EndFrame(elapsedSeconds);
}

void FrameLoop::RunCoveredFrame(ScreenCover& cover, double elapsedSeconds, const Callback& draw) {
    const float gameScale = Time::Scale();
    // Zero applies only while the frame's time is begun; the game's own scale is put back at once.
    Time::SetScale(0);
    Time::BeginFrame(elapsedSeconds);
    Time::SetScale(gameScale);
    AudioOutput::BeginFrame();
    MainThread::RunPosted();
    InputFeed::BeginFrame();
    EventSystem::Dispatch();
    // The events just dispatched may have ended the cover.
    if (cover.IsRunning()) cover.RunFrame();
    Widget::ArrangeAll();
    if (draw) draw();
}

void FrameLoop::RunGameFrame(double elapsedSeconds, const Callback& draw) {
    World& world = World::Current();
    Time::BeginFrame(elapsedSeconds);
    AudioOutput::BeginFrame();
    Scenes::RunRequestedLoads();
    MainThread::RunPosted();
    InputFeed::BeginFrame();
    EventSystem::Dispatch();

    world.RunStarts();
    while (Time::NextFixedStep()) {
        // The poses shown are interpolated, so the true ones are put back before game code and the
        // physics step use them.
        Physics::ShowTruePoses();
        world.RunFixedUpdates();
        Tweens::Advance();
        Physics::Step();
        Routines::Resume(Routines::Phase::FixedStep);
    }
    Physics::ShowInterpolatedPoses();

    world.RunUpdates();
    Routines::Resume(Routines::Phase::Update);
    Timers::RunDue();
    Tweens::Advance();
    world.RunLateUpdates();
    Widget::ArrangeAll();

    if (draw) draw();
    Routines::Resume(Routines::Phase::EndOfFrame);
}

void FrameLoop::SetPaused(bool paused) {
    // A repeated call with the same state does nothing.
    if (std::exchange(isPaused, paused) == paused) return;
    AudioOutput::SetSuspended(isPaused || isCovered);
    if (paused) {
        InputFeed::ReleaseAll();
        EventSystem::CancelPress();
    }
    World::Current().NotifyPause(paused);
    Faults::Guard(Entity::Process(), [&] { Application::pauseChanged(paused); });
    // Comes last, so that what the pause handlers store is saved as well.
    if (paused) Preferences::Flush();
}

}  // namespace engine
