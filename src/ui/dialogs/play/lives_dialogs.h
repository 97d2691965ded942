#pragma once

#include "ui/dialogs/play/play_dialogs.h"

// The dialogs for lives that are running out.
namespace ui {

// Holds a respawn that found no life, until one arrives or the player leaves. It is not on the modal stack.
class DialogNoLives : public GenericDialog {
public:
    static void Describe(Fields<DialogNoLives>& fields);

    void OnLivesChanged(int deltaLives);
    void OnReward();
    void OnImprove();

private:
    void OnOpen() override;
    void OnClose() override;
    void Leave(Ref<GenericDialog> openAfter);
};

// Offers a free-play card in place of a life: over a held respawn, or on the map's modal stack.
class DialogNoLivesWildcard : public LevelDialog {
public:
    static void Describe(Fields<DialogNoLivesWildcard>& fields);

    void CloseDialog();
    void OnButtonAccept();

private:
    void OnOpen() override;
    void OnClose() override;

    bool hideInGameDarkenOnDisable = true;
};

// Tells on the map how few lives are left, and where to get more.
class DialogLowLives : public GenericDialog {
public:
    static void Describe(Fields<DialogLowLives>& fields);

    void OnReward();
    void OnImprove();

private:
    void OnOpen() override;

    Ref<Text> livesQuantity, livesTitle;
};

}  // namespace ui
