#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/menus/simple_menu.h"

namespace framework {

// A message with a close button and, if its template has one, a button that accepts.
class PopupMessage : public SimpleMenu<PopupMessage> {
public:
    static void Describe(Fields<PopupMessage>& fields);

    using SimpleMenu::Show;
    static void Show(std::string message);

    void SetText(std::string message) { labelMessage->text = std::move(message); }
    // These two add to the actions that are already set.
    void SetAccept(Callback callBack) { onAccept.Add(this, std::move(callBack)); }
    void SetCancel(Callback callBack) { onClose.Add(this, std::move(callBack)); }
    void SetIcon(Asset<Sprite> sprite);
    void SetLabelButton(std::string text);
    void SetDisableCancel() { buttonClose->object.SetActive(false); }

    void OnAccept();
    void OnClose();

private:
    void Start() override;

    Ref<Button> buttonClose;
    Ref<Text> labelMessage;
    Ref<Button> buttonAccept;
    Ref<Text> labelButton;
    Ref<Image> icon;
    Event<> onClose;
    Event<> onAccept;
};

// A question, to accept or to cancel.
class PopupCommon : public Dialog<PopupCommon> {
public:
    static void Describe(Fields<PopupCommon>& fields);

    static void Show(std::string description, Callback onAccept, Callback onCancel = nullptr);
    static void Hide() { Close(); }

    void OnClickButtonAccept() { Answer(onAccept); }
    void OnClickButtonCancel() { Answer(onCancel); }

private:
    static void Answer(Callback action);

    void Start() override;

    Ref<Text> textDescription;
    Ref<Button> buttonAccept;
    Ref<Button> buttonCancel;
    Callback onAccept;
    Callback onCancel;
};

}  // namespace framework
