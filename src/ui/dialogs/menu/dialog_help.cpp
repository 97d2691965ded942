/*
 * Steps through the tutorial's pages and reports the player's progress. Opening resets to the
 * first page, and Next either cross-fades to the following one or closes the dialog from the last.
 * `currentIndex` links these steps: OnClose reads it to tell a finished tutorial from one left
 * early. Pictures, captions and dots share that index, and the dots set the page count, so the
 * other two lists must be at least as long.
 */
#include "ui/dialogs/menu/dialog_help.h"

#include "engine/scene/field_types.h"
#include "engine/tween/animate.h"
#include "framework/user_prefs.h"
#include "services/analytics/custom_analytics.h"
#include "services/analytics/tracking_manager.h"
#include "ui/dialogs/user_interface.h"

namespace ui {
namespace {

using services::CustomAnalytics;

constexpr Color kOtherDot{0.5f, 0.5f, 0.5f, 1};
constexpr float kPictureFadeSeconds = 0.15f;

}  // namespace

void DialogHelp::Describe(Fields<DialogHelp>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("pivotRect", &DialogHelp::pivotRect);
    fields.Add("helpImages", &DialogHelp::helpImages);
    fields.Add("helpLabels", &DialogHelp::helpLabels);
    fields.Add("pageImages", &DialogHelp::pageImages);
    fields.Add("currentIndex", &DialogHelp::currentIndex);
    fields.Add("buttonNext", &DialogHelp::buttonNext);
    fields.Handler("OnButtonNext", &DialogHelp::OnButtonNext);
}

bool DialogHelp::WasViewed() {
    return UserPrefs::getBool(wasViewedPPKey, false);
}

void DialogHelp::Prepare() {
    UpdatePivot();
    GenericDialog::Prepare();
}

void DialogHelp::UpdatePivot() {
    if (!pivotRect) return;
    LayoutRect& rect = layoutRect();
    const Vec2 shift = object.InverseTransformPoint(pivotRect->Position());
    const Vec3 position = object.LocalPosition();
    // The pivot is a fraction of the size: a point 100 to the right in a dialog 400 wide moves it
    // by 0.25. Adding the same shift to the old position keeps the dialog in place, provided its
    // own scale is 1 and it isn't rotated.
    rect.SetPivot(rect.Pivot() + shift / rect.Size());
    object.SetLocalPosition(position + Vec3{shift, 0});
}

void DialogHelp::SetFirstPage() {
    crossFade.Kill();
    for (int page = 0; page < PageCount(); ++page) {
        helpImages[page]->object.SetActive(page == 0);
        // A fade leaves the old picture at alpha 0, and a killed one may stop halfway, so the
        // alphas are restored here.
        helpImages[page]->color.a = helpLabels[page]->color.a = 1;
    }
    currentIndex = 0;
    MarkPage();
}

void DialogHelp::AdvancePage() {
    // A quick second tap mustn't leave two pictures showing.
    crossFade.Complete();
    const Ref<Image> leaving = helpImages.at(currentIndex);
    // The index moves at once and the fade only follows it. There must be a next page, which
    // OnButtonNext checks.
    const Ref<Image> coming = helpImages.at(++currentIndex);
    coming->color.a = 0;
    coming->object.SetActive(true);
    const Animate animate{this};
    crossFade =
        animate.InSequence()
            .Append(
                animate.Field(*leaving, &Graphic::color, leaving->color.WithAlpha(0), kPictureFadeSeconds))
            .AppendCallback([leaving] { leaving->object.SetActive(false); })
            .Append(animate.Field(*coming, &Graphic::color, coming->color.WithAlpha(1), kPictureFadeSeconds))
            .SetUnscaled();
    MarkPage();
}

void DialogHelp::MarkPage() {
    for (int page = 0; page < PageCount(); ++page) {
        pageImages[page]->color = page == currentIndex ? Color::White() : kOtherDot;
        helpLabels[page]->object.SetActive(page == currentIndex);
    }
    CustomAnalytics::LogUIEvent("Help", fmt::format("Step {}", currentIndex + 1));
}

void DialogHelp::OnButtonNext() {
    if (currentIndex < PageCount() - 1) return AdvancePage();
    // Set before closing, because OnClose reads it. With four pages, Next on the last one gives 4
    // and is reported as "Close - Next", while leaving at index 1 is reported as "Close - Step 2".
    currentIndex = PageCount();
    UserInterface::GetInstance()->CloseModalDialog(true);
}

void DialogHelp::OnClose() {
    const bool isCompleted = currentIndex == PageCount();
    CustomAnalytics::LogUIEvent(
        "Help", isCompleted ? "Close - Next" : fmt::format("Close - Step {}", currentIndex + 1));
    if (isCompleted) services::TrackingManager::sendTutorialComplete();
    // Set however the dialog was closed, whereas the tutorial is reported complete only after the
    // last Next.
    UserPrefs::setBool(wasViewedPPKey, true);
}

}  // namespace ui
