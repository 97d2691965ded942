#pragma once

#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/readouts.h"

namespace ui {

// The menu of a paused level. It is not on the modal stack, and a tap beside it resumes.
class DialogPause : public GenericDialog {
public:
    static void Describe(Fields<DialogPause>& fields);

    void OnButtonQuit();
    void OnButtonPlay();
    void OnButtonPlayWildcard();
    void OnButtonRestart();
    void CloseDialog();

private:
    void OnOpen() override;
    void OnClose() override;
    void OnButtonSound();
    void OnButtonMusic();
    void Resume();

    Ref<Text> title;
    Ref<Button> buttonMenu, buttonPlay, buttonPlayWildcard, buttonRestart, buttonSound, buttonMusic;
};

}  // namespace ui
