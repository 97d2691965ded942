#pragma once

#include "framework/singletons.h"

namespace services {

// The developers' test panel over the main game: shortcuts into its menus and popups, and a screen capture
// on the space key. It lasts across scenes, and takes part in no game flow.
class Test : public framework::SingletonDontDestroyMono<Test> {
public:
    static void Describe(Fields<Test>& fields);

    void Restart();
    void ShowPopupXmas();
    void ShowWin();
    void DoWin();
    void ShowLose();
    void ShowShop();
    void ShowInterstitial();
    void PrintRemoteConfig();
    void ShowPopupFreeBall();
    void ShowPopupChest();
    void ShowFreeBall();
    void ChangeModeXmas();

    // Into the data folder's "Screenshots", which is made when it is missing. False, with the reason logged,
    // when the picture can't be written.
    bool SaveScreenshot();

private:
    void Update() override;

    float delayAnimChest = 0.5f;  // seconds, not read
    std::int32_t screenShotId = 0;
};

}  // namespace services
