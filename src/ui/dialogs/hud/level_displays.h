#pragma once

#include <vector>

#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/readouts.h"

// The panels that show while a level is played.
namespace ui {

// The level's clock.
class DisplayGameTime : public GenericDialog {
public:
    static void Describe(Fields<DisplayGameTime>& fields);

    void Reset() { UpdateTime(0); }
    void UpdateTime(float seconds);

private:
    void OnEnable() override { Reset(); }
    void LateUpdate() override;

    Ref<Text> minsecText, hundredsText;
};

// A panel with a bar that runs down with the clock. The bar comes and goes with it, wherever it lies.
class DisplayWithBar : public GenericDialog {
public:
    static void Describe(Fields<DisplayWithBar>& fields);

    void Show() override;
    void Hide() override;

protected:
    // Full at `start` and empty at `limit`, by the level's clock.
    void RunDown(float start, float limit);

    Ref<Image> slider, sliderBg;

private:
    void SetBarVisible(bool visible);
};

// The record to beat, on a level at full points.
class DisplayGameBestTime : public DisplayWithBar {
public:
    static void Describe(Fields<DisplayGameBestTime>& fields);

    void Reset();
    void SetTime(float seconds);
    void UpdateTime(float seconds);

private:
    void LateUpdate() override;

    Ref<Text> minsecText, hundredsText;
    float displayTime = 0;  // 0 for none
};

// The points that a finish would still earn, and the time until the next one is lost.
class DisplayGamePoints : public DisplayWithBar {
public:
    static void Describe(Fields<DisplayGamePoints>& fields);

    void Reset();

private:
    void OnEnable() override { Reset(); }
    void LateUpdate() override;

    std::vector<Ref<Image>> points;
    std::vector<float> timesForLevel;  // slowest first
    int currentPoints = 5;
    float pointStartTime = 0;
};

// Marks a play that costs no lives.
class DisplayWildcardGame : public GenericDialog {
public:
    static void Describe(Fields<DisplayWildcardGame>& fields);

private:
    Ref<Image> image;
};

}  // namespace ui
