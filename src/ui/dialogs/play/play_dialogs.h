#pragma once

#include <vector>

#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/readouts.h"

// The dialogs that lead from the map into a level.
namespace ui {

// A dialog about one level, which its opener names first.
class LevelDialog : public GenericDialog {
public:
    static void Describe(Fields<LevelDialog>& fields);

    int levelNumber = 0;
};

// Before a level that has points left to earn: its record, and the time for the next point.
class DialogPlayPoints : public LevelDialog {
public:
    static void Describe(Fields<DialogPlayPoints>& fields);

    void UpdateDialogData();
    void OnButtonPlay();
    void OnButtonPlayWildcard();
    void UpdateButtonPlay();
    void OnLivesChangedEvent(int /*deltaLives*/) {}

private:
    void OnOpen() override;
    void OnClose() override;

    Ref<Text> titleLabel;
    std::vector<Ref<Image>> titlePoints;
    Ref<Text> currentTimeMinSec, currentTimeHundreds;
    Ref<Text> nextTimeLabel, nextTimeMinSec, nextTimeHundreds, nextTimeMinSecDif, nextTimeHundredsDif;
    Ref<Button> buttonPlay, buttonPlayWildcard;
};

// Before a level at full points, which is free to play for its record.
class DialogPlayRecord : public LevelDialog {
public:
    static void Describe(Fields<DialogPlayRecord>& fields);

    void UpdateDialogData();
    void OnButtonPlay();

private:
    void OnOpen() override { UpdateDialogData(); }

    Ref<Text> titleLabel, currentTimeMinSec, currentTimeHundreds, textQuantityRecordReward;
};

// Asks before a free-play card is spent.
class DialogPlayWildcardActivate : public LevelDialog {
public:
    static void Describe(Fields<DialogPlayWildcardActivate>& fields);

    void OnButtonYes();
};

}  // namespace ui
