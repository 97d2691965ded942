#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

// The picture tutorial, which opens by itself until it has been closed once.
class DialogHelp : public GenericDialog {
public:
    static void Describe(Fields<DialogHelp>& fields);
    static bool WasViewed();

    // Moves the centre of the dialog's scaling to `pivotRect`, and leaves the dialog where it is.
    void UpdatePivot();
    void SetFirstPage();
    void AdvancePage();
    void OnButtonNext();

private:
    static constexpr char wasViewedPPKey[] = "HelpDialogWasViewed";

    void Prepare() override;
    void OnOpen() override { SetFirstPage(); }
    void OnClose() override;
    int PageCount() const { return static_cast<int>(pageImages.size()); }
    // Shows the present page's dot and caption, and reports the step.
    void MarkPage();

    Ref<Object> pivotRect;
    // A picture, a caption and a dot for each page.
    std::vector<Ref<Image>> helpImages;
    std::vector<Ref<Text>> helpLabels;
    std::vector<Ref<Image>> pageImages;
    int currentIndex = 0;  // past the last page once the dialog was left through Next
    Ref<Button> buttonNext;
    Tween crossFade;
};

}  // namespace ui
