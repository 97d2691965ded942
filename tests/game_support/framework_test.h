/*
 * Gives tests the game's component classes, one simulated finger and a record of the clips that
 * start. The subscription is made in the constructor, so music that begins as a template is
 * spawned is recorded too.
 */
#pragma once

#include "app/components/components.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/scene/template.h"
#include "engine/ui/layout_rect.h"
#include "framework/prelude.h"
#include "support/engine_test.h"

namespace test {

// The engine with the game's classes, a finger, and an ear.
class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        app::RegisterGameComponents();
        AudioOutput::clipStarted.Add(&ear, [this](const AudioClip& clip, float volume) {
            heard.push_back(clip.Name());
            lastVolume = volume;
        });
    }

    static Ref<Object> Spawn(std::string path) { return Template{std::move(path)}.Instantiate(); }

    void Finger(TouchPhase phase, std::string_view objectName) {
        // The object must exist. Its rectangle is looked up for each phase, so the release follows
        // a widget that moved after the press.
        InputFeed::FingerChanged(0, phase, LayoutRect::Of(*FindObject(objectName)).WorldRect().Center());
        RunFrames();
    }
    void Tap(std::string_view objectName) {
        // Press and release each get a frame of their own.
        Finger(TouchPhase::Began, objectName);
        Finger(TouchPhase::Ended, objectName);
    }

    // The names of the clips that have started.
    std::vector<std::string> heard;
    float lastVolume = 0;

private:
    Entity ear;
};

}  // namespace test
