/*
 * Covers a scene change with a loading screen. LoadScene resets the screen and starts Load, which
 * runs ShowProgress beside the real loading and waits for both. Then it fades the screen out,
 * hides it and calls the callback. The two routines meet through isLoadingUIProgressOver.
 */
#include "framework/scene_loader.h"

#include <utility>

#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace framework {
namespace {

constexpr float kFadeSeconds = 1;

}  // namespace

void SceneLoader::Describe(Fields<SceneLoader>& fields) {
    fields.Add("progress", &SceneLoader::progress);
    fields.Add("progressImage", &SceneLoader::progressImage);
    fields.Add("slider", &SceneLoader::slider);
    fields.Add("labelLoading", &SceneLoader::labelLoading);
    fields.Add("_canvasGroup", &SceneLoader::_canvasGroup);
    fields.Add("decorateObject", &SceneLoader::decorateObject);
    fields.Add("isLoadingUIProgressOver", &SceneLoader::isLoadingUIProgressOver);
    fields.Add("delay", &SceneLoader::delay);
}

void SceneLoader::LoadScene(std::string sceneName, float duration, Callback onHided, bool isDisableDecorate) {
    if (isDisableDecorate) decorateObject->SetActive(false);
    this->onHided = std::move(onHided);
    // Stops the earlier load and its progress display, which would otherwise go on writing to the
    // same bar and flag.
    StopAllRoutines();
    SetActiveCanvasGroup(true);
    _canvasGroup->alpha = 1;
    // Must be reset before Load starts, or a flag left from the last run would end the wait early.
    isLoadingUIProgressOver = false;
    StartRoutine(Load(std::move(sceneName), duration));
}

void SceneLoader::SetActiveCanvasGroup(bool enable) {
    _canvasGroup->object.SetActive(enable);
}

void SceneLoader::SetProgressBar(float value) {
    if (progress) progress->fillAmount = value;
    if (progressImage) progressImage->fillAmount = value;
    if (slider) slider->SetValue(value);
}

Routine SceneLoader::Load(std::string sceneName, float duration) {
    // The progress starts before the delay, so the two overlap. With a delay of 1, a load of 2 and
    // a duration of 5 seconds, the fade begins after about 5; with a load of 6, after about 7.
    const RoutineHandle display = StartRoutine(ShowProgress(duration));
    co_await RealSeconds{delay};
    const std::shared_ptr<const SceneLoad> load = Scenes::LoadAsync(std::move(sceneName));
    while (!load->isDone) co_await NextFrame{};

    if (load->error) {
        display.Stop();
        onHided = nullptr;
    } else {
        while (!isLoadingUIProgressOver) co_await NextFrame{};
        co_await FadeOut();
    }
    SetActiveCanvasGroup(false);
    // Both are cleared first, since the action may begin the next load.
    delay = 0;
    if (const Callback action = std::exchange(onHided, nullptr)) action();
}

Routine SceneLoader::ShowProgress(float duration) {
    labelLoading->text = "Loading...0%";
    SetProgressBar(0);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::RealDelta();
        // The last frame usually overshoots: 2.1 of 2 seconds is held at 100%. A duration of 0
        // skips the loop, so nothing is divided by it.
        const float share = Clamp01(elapsed / duration);
        labelLoading->text = fmt::format("Loading...{:.1f}%", share * 100);
        SetProgressBar(share);
        co_await NextFrame{};
    }
    isLoadingUIProgressOver = true;
}

Routine SceneLoader::FadeOut() {
    for (float elapsed = 0; elapsed < kFadeSeconds;) {
        elapsed += Time::RealDelta();
        // After 0.25 seconds alpha is 0.75. The loop ends only after a frame at 0, and LoadScene
        // sets it back to 1.
        _canvasGroup->alpha = Clamp01(1 - elapsed / kFadeSeconds);
        co_await NextFrame{};
    }
}

}  // namespace framework
