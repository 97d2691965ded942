#pragma once

#include "ui/dialogs/generic_dialog.h"

namespace ui {

// A remark that goes away at the next touch.
class BubbleWildcardInfo : public GenericDialog {
private:
    void OnOpen() override;
    void OnClose() override;
    Routine ListenAfterPause();
    void OnTouchBegin(Vec3 /*position*/) { FadeOut(); }

    bool respondsToTouch = false;
};

}  // namespace ui
