/*
 * Holds the OK button back until the age toggle is on. Changes to the confirmation go through
 * SetAgeConfirmed, which keeps the flag, the toggle's picture and the button in step.
 */
#include "ui/dialogs/menu/dialog_consent.h"

#include "engine/scene/field_types.h"
#include "platform/services.h"
#include "platform/settings.h"

namespace ui {

void DialogConsent::Describe(Fields<DialogConsent>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("buttonOk", &DialogConsent::buttonOk);
    fields.Add("toggleAge", &DialogConsent::toggleAge);
    fields.Add("imageToggleAge", &DialogConsent::imageToggleAge);
    fields.Add("spriteToggleOn", &DialogConsent::spriteToggleOn);
    fields.Add("spriteToggleOff", &DialogConsent::spriteToggleOff);
    fields.Add("ageConfirmed", &DialogConsent::ageConfirmed);
    fields.Handler("OnAgeToggle", &DialogConsent::OnAgeToggle);
    fields.Handler("OnPrivacyLink", &DialogConsent::OnPrivacyLink);
}

void DialogConsent::Prepare() {
    GenericDialog::Prepare();
    // Set after the base class has prepared, and again at each opening, so a click beside the
    // dialog doesn't dismiss it.
    closeWithClickOutside = false;
}

void DialogConsent::OnOpen() {
    closeWithClickOutside = false;
    // A confirmation from an earlier opening doesn't count for this one.
    SetAgeConfirmed(false);
}

void DialogConsent::SetAgeConfirmed(bool confirmed) {
    ageConfirmed = confirmed;
    imageToggleAge->sprite = confirmed ? spriteToggleOn : spriteToggleOff;
    buttonOk->interactable = confirmed;
}

void DialogConsent::OnPrivacyLink() {
    platform::Services::Links().Open(platform::Settings::Current().links.privacyPolicy);
}

void DialogConsent::SetInteractable(bool state) {
    buttonOk->SetEnabled(state);
    toggleAge->SetEnabled(state);
    // Comes last and passes the present value, so that enabling the buttons again leaves OK usable
    // only with the age confirmed.
    SetAgeConfirmed(ageConfirmed);
}

void DialogConsentError::Describe(Fields<DialogConsentError>& fields) {
    fields.Inherit<GenericDialog>();
    fields.Add("labelTitle", &DialogConsentError::labelTitle);
    fields.Add("labelDescription", &DialogConsentError::labelDescription);
}

}  // namespace ui
