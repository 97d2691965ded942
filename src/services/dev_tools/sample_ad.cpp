/*
 * Connects a sample scene's buttons to the ads services, cycles an anchor label and copies a
 * folder on request. Most ad handlers go through WithMediation, so a press does nothing while
 * there is no mediation manager. Start leads to InitButtons, which hooks up the anchor button and
 * writes its first label; the other handlers are registered by name in Describe.
 */
#include "services/dev_tools/sample_ad.h"

#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/ads/mediation_manager.h"
#include "services/ads/network/ad_network_manager.h"
#include "services/social/popup_rate.h"

namespace services {
namespace {

// Visits the four anchors in a ring: Bottom, Top, Left, Right and back to Bottom.
AdAnchor NextAnchor(AdAnchor anchor) {
    switch (anchor) {
        case AdAnchor::Bottom: return AdAnchor::Top;
        case AdAnchor::Top: return AdAnchor::Left;
        case AdAnchor::Left: return AdAnchor::Right;
        case AdAnchor::Right: return AdAnchor::Bottom;
    }
    // Reached only by a value outside the enumerators, which restarts the ring.
    return AdAnchor::Bottom;
}

// Runs the action before returning and holds the reference meanwhile. Without a manager the action
// is dropped silently.
void WithMediation(const std::function<void(MediationManager&)>& action) {
    if (const Ref<MediationManager> mediation = MediationManager::Instance()) action(*mediation);
}

}  // namespace

void Samplead::Describe(Fields<Samplead>& fields) {
    fields.Add("adAnchor", &Samplead::adAnchor);
    fields.Add("nativeAnchor", &Samplead::nativeAnchor);
    fields.Add("buttonNativeAnchor", &Samplead::buttonNativeAnchor);
    fields.Add("copySource", &Samplead::copySource);
    fields.Add("copyDestination", &Samplead::copyDestination);
    fields.Handler("ShowInter", &Samplead::ShowInter);
    fields.Handler("LoadInter", &Samplead::LoadInter);
    fields.Handler("ShowReward", &Samplead::ShowReward);
    fields.Handler("ShowBanner", &Samplead::ShowBanner);
    fields.Handler("HideBanner", &Samplead::HideBanner);
    fields.Handler("ShowMREC", &Samplead::ShowMREC);
    fields.Handler("HideMREC", &Samplead::HideMREC);
    fields.Handler("ShowOpenAds", &Samplead::ShowOpenAds);
    fields.Handler("ShowRate", &Samplead::ShowRate);
    fields.Handler("LoadNative", &Samplead::LoadNative);
    fields.Handler("LoadReward", &Samplead::LoadReward);
    fields.Handler("ShowNative", &Samplead::ShowNative);
    fields.Handler("HideNative", &Samplead::HideNative);
    fields.Handler("ShowNativeFullScreen", &Samplead::ShowNativeFullScreen);
    fields.Handler("TestCopy", &Samplead::TestCopy);
}

void Samplead::InitButtons() {
    // The button has to be assigned by now and have a Text among its children, since neither is
    // tested.
    buttonNativeAnchor->onClick.Add(this, [this] { OnClickNativeAnchor(); });
    ShowNativeAnchor();
}

void Samplead::OnClickNativeAnchor() {
    // Advances before the label is redrawn: the first click moves from Bottom and shows Top.
    nativeAnchor = NextAnchor(nativeAnchor);
    ShowNativeAnchor();
}

void Samplead::ShowNativeAnchor() {
    buttonNativeAnchor->object.GetInChildren<Text>()->text =
        fmt::format("N.Anchor: {}", EnumName(nativeAnchor));
}

void Samplead::ShowInter() {
    WithMediation([](MediationManager& mediation) { mediation.ShowInter(); });
}

void Samplead::LoadInter() {
    // Asks the network manager directly, not the mediation manager that the Show handlers use.
    if (const Ref<AdNetworkManager> manager = AdNetworkManager::Instance()) manager->LoadInterstitial();
}

void Samplead::ShowReward() {
    WithMediation([](MediationManager& mediation) {
        mediation.ShowReward([] { Log::Info("Do something after Close Reward"); });
    });
}

void Samplead::ShowBanner() {
    WithMediation([](MediationManager& mediation) { mediation.ShowBanner(); });
}

void Samplead::HideBanner() {
    WithMediation([](MediationManager& mediation) { mediation.HideBanner(); });
}

void Samplead::ShowMREC() {
    WithMediation([](MediationManager& mediation) { mediation.ShowMREC(); });
}

void Samplead::HideMREC() {
    WithMediation([](MediationManager& mediation) { mediation.HideMREC(); });
}

void Samplead::ShowOpenAds() {
    WithMediation([](MediationManager& mediation) { mediation.ShowOpenAds(); });
}

void Samplead::ShowRate() {
    PopupRate::ShowNoCapping();
}

void Samplead::TestCopy() {
    // Joining with an absolute path replaces the data folder; a relative one is appended to it.
    const std::filesystem::path source = Application::dataFolder / copySource;
    const std::filesystem::path destination = Application::dataFolder / copyDestination;
    try {
        CopyDirectory(source, destination, true);
        Log::Info("Copy from {} to {}", source.string(), destination.string());
    } catch (const std::exception& error) {
        // Errors end here, so the handler never throws a standard exception to the button. Files
        // copied before the error stay in place.
        Log::Error("{}", error.what());
    }
}

// Copies the files of one folder and, if recursive, descends into each subfolder with the matching
// target; otherwise subfolders are skipped.
void Samplead::CopyDirectory(const std::filesystem::path& source, const std::filesystem::path& destination,
                             bool recursive) {
    // Also true for a path that names a plain file, which is then reported as missing too.
    if (!std::filesystem::is_directory(source)) {
        throw std::filesystem::filesystem_error{
            "Source directory not found: " + std::filesystem::absolute(source).string(),
            std::make_error_code(std::errc::no_such_file_or_directory)};
    }
    // Creates missing parents as well, and accepts a folder that already exists.
    std::filesystem::create_directories(destination);
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator{source}) {
        const std::filesystem::path target = destination / entry.path().filename();
        if (entry.is_directory()) {
            if (recursive) CopyDirectory(entry.path(), target, true);
        } else {
            // With no options set, an existing target makes this throw, so nothing is overwritten
            // and a repeated copy stops at the first file already there.
            std::filesystem::copy_file(entry.path(), target, std::filesystem::copy_options::none);
        }
    }
}

}  // namespace services
