#pragma once

#include <vector>

#include "services/social/social_manager.h"
#include "ui/dialogs/generic_dialog.h"
#include "ui/dialogs/readouts.h"

namespace ui {

// Compares a finished run with the level's record, and counts up what it earned. The economy has booked the
// run by then. It is not on the modal stack, and input stays off until its animation ends.
class DialogFinish : public GenericDialog {
public:
    using SharePlatform = services::SocialManager::SharePlatform;

    static void Describe(Fields<DialogFinish>& fields);

    void UpdateDialogData();
    void OnAnimationFinish();
    void OnButtonReplay();
    void OnButtonMenu();
    void OnButtonShareFacebook() { Share("Finish - Facebook", SharePlatform::Facebook); }
    void OnButtonShareTwitter() { Share("Finish - Twitter", SharePlatform::Twitter); }
    void OnButtonShareOther() { Share("Finish - Other", SharePlatform::Other); }
    Routine StartShare(SharePlatform platform);
    void OnSharingFinishedEvent(bool success);

private:
    void OnOpen() override;
    void OnClose() override;

    bool IsNewRecord() const;
    void ShowComparison(bool hasFullPoints);
    void AppendPoints(const Sequence& sequence);
    void AppendRecordBonus(const Sequence& sequence);
    void BlinkNewRecord();
    void Dismiss(std::string_view action);
    void Share(std::string_view action, SharePlatform platform);

    // The old values are those at the level's last start.
    int levelNumber = 0, oldPoints = 0, newPoints = 0;
    float oldTime = 0, newTime = 0;

    Ref<Text> titleLabel;
    std::vector<Ref<Image>> titlePoints;
    Ref<Text> leftTimeMinSec, leftTimeHundreds, leftTimeMinSecDif, leftTimeHundredsDif;
    Ref<Image> rightTimeImageBg, rightTimeImagePoint;
    Ref<Text> rightTimeLabel, rightTimeLabelPoint;
    Ref<Text> rightTimeMinSec, rightTimeHundreds, rightTimeMinSecDif, rightTimeHundredsDif;
    Ref<LayoutRect> parentTimeDisplay, recordAnimationOrigin;
    Ref<Object> parentFreePlayDescription, parentNewRecord;
    Ref<Text> textQuantityRecordReward1, textNewRecord;
    Ref<Button> buttonReplay, buttonMenu, buttonShareFacebook, buttonShareTwitter, buttonShareOther;

    Tween sequenceNewRecord;
    bool shareScreenShotReady = false;
};

// Tells that a level has reached full points, and what beating its record pays from now on.
class DialogFinish5Points : public GenericDialog {
public:
    static void Describe(Fields<DialogFinish5Points>& fields);

private:
    void OnOpen() override;

    Ref<Text> textQuantityRecordReward;
};

}  // namespace ui
