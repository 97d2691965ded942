#pragma once

#include "framework/singletons.h"

namespace engine {
class FadeGroup;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace framework {

// Changes the scene behind a loading screen, whose progress runs for a set time. All its times are real.
class SceneLoader : public SingletonDontDestroyMono<SceneLoader> {
public:
    static void Describe(Fields<SceneLoader>& fields);

    // Seconds before the next load starts; back to 0 once it is over.
    float delay = 0;

    // Abandons a load that is under way. `onHided` is called once the screen has faded, unless the scene
    // can't be loaded: then the error is logged and the present scene stays.
    void LoadScene(std::string sceneName, float duration, Callback onHided = nullptr,
                   bool isDisableDecorate = false);
    void SetDelay(float value) { delay = value; }

    void SetActiveCanvasGroup(bool enable);
    // From 0 to 1.
    void SetProgressBar(float value);
    void DoUILoadingProgress(float duration) { StartRoutine(ShowProgress(duration)); }

private:
    Routine Load(std::string sceneName, float duration);
    Routine ShowProgress(float duration);
    Routine FadeOut();

    Ref<Image> progress;
    Ref<Image> progressImage;
    Ref<Slider> slider;
    Ref<Text> labelLoading;
    Ref<FadeGroup> _canvasGroup;
    Ref<Object> decorateObject;
    bool isLoadingUIProgressOver = false;
    Callback onHided;
};

// A scene for the loader, and how long its progress runs.
class SceneRequest : public Component {
public:
    static void Describe(Fields<SceneRequest>& fields) {
        fields.Add("scene", &SceneRequest::scene);
        fields.Add("duration", &SceneRequest::duration);
    }

    std::string scene;
    float duration = 0;

protected:
    void Load() { SceneLoader::Instance()->LoadScene(scene, duration); }
};

// Goes on to another scene at once.
class SceneAutoLoadOnStart : public SceneRequest {
    void Start() override { Load(); }
};

}  // namespace framework
