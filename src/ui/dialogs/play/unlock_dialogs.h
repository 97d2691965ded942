#pragma once

#include "ui/dialogs/play/play_dialogs.h"

// The dialogs about what is still locked, and what has just opened.
namespace ui {

// Tells how many points an arena needs.
class DialogLockedArena : public GenericDialog {
public:
    static void Describe(Fields<DialogLockedArena>& fields);

    int arenaNumber = 0;

    void UpdateControls();

private:
    void OnOpen() override;

    Ref<Text> textPointsNeeded;
};

// Tells that the level before has to be finished first.
class DialogLockedLevel : public LevelDialog {
    void OnOpen() override;
};

// Grants the free-play cards for newly opened arenas as it opens, however it is then closed.
class DialogWildcardAwarded : public GenericDialog {
public:
    static void Describe(Fields<DialogWildcardAwarded>& fields);

    void OnButtonOk();

private:
    void OnOpen() override;

    Ref<Text> textQuantity, infoLine2;
};

}  // namespace ui
