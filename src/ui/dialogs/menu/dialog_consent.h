#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/dialogs/generic_dialog.h"

namespace ui {

// Asks for consent before the first play. OK waits until the player has confirmed their age.
class DialogConsent : public GenericDialog {
public:
    static void Describe(Fields<DialogConsent>& fields);

    void OnAgeToggle() { SetAgeConfirmed(!ageConfirmed); }
    void OnPrivacyLink();
    void SetInteractable(bool state);

private:
    void Prepare() override;
    void OnOpen() override;
    void SetAgeConfirmed(bool confirmed);

    Ref<Button> buttonOk, toggleAge;
    Ref<Image> imageToggleAge;
    Asset<Sprite> spriteToggleOn, spriteToggleOff;
    bool ageConfirmed = false;
};

// Says that the consent couldn't be recorded. The consent dialog stays open beneath it, for another try.
class DialogConsentError : public GenericDialog {
public:
    static void Describe(Fields<DialogConsentError>& fields);

private:
    Ref<Text> labelTitle, labelDescription;
};

}  // namespace ui
