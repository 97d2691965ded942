#pragma once

#include <filesystem>

#include "framework/prelude.h"
#include "services/ads/ad_anchor.h"

namespace engine {
class Button;
}

namespace services {

// The ads module's sample: a button for each of the mediation manager's ads, and one that cycles the native
// ad's anchor.
class Samplead : public Component {
public:
    static void Describe(Fields<Samplead>& fields);

    void ShowInter();
    void LoadInter();
    void ShowReward();
    void ShowBanner();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void ShowOpenAds();
    void ShowRate();
    void LoadNative() {}
    void LoadReward() {}
    void ShowNative() {}
    void HideNative() {}
    void ShowNativeFullScreen() {}

    // Copies the plug-ins' drawable resources to the build machine's folder. A missing source is logged.
    void TestCopy();
    // Throws when the source is missing, or a file of the same name stands in the destination.
    static void CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                              bool recursive);

private:
    void Start() override { InitButtons(); }

    void InitButtons();
    void OnClickNativeAnchor();
    void ShowNativeAnchor();

    AdAnchor adAnchor = AdAnchor::Bottom;  // not read
    AdAnchor nativeAnchor = AdAnchor::Bottom;
    Ref<Button> buttonNativeAnchor;
    // Settings of the development machine, relative to the data folder unless absolute.
    std::string copySource = "Plugins/Android/res/drawable";
    std::string copyDestination;
};

}  // namespace services
