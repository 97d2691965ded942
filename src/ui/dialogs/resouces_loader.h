#pragma once

#include <string>
#include <utility>
#include <vector>

#include "framework/prelude.h"

namespace engine {
class Image;
}

namespace ui {

// Starts the arena game behind a splash: makes its lasting objects, one a frame, and hands over to the
// interface.
class ResoucesLoader : public Component {
public:
    static void Describe(Fields<ResoucesLoader>& fields);

private:
    void Awake() override;
    void Start() override;

    Routine Load();
    Routine CreateInterface();
    Routine CreateGame();
    Routine FadeSplash();
    void HandOver();

    // Begins a stage with a copy of the template, where there is one.
    Ref<Object> Create(const std::string& name, std::string label);
    void BeginStage(std::string label);
    Routine EndStage(float progress);
    void SetLoading(float value);
    void SetSplashAlpha(float alpha);

    Ref<Image> splash, splashGreyLeft, splashGreyRight;
    Ref<Object> loading, loadingBG;

    std::string stage;
    double stageStart = 0;
    std::vector<std::pair<std::string, double>> loadingTimes;  // in seconds
};

}  // namespace ui
