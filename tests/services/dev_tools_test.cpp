/*
 * Checks the capture tools, the test panel, the ad layer and the ads sample on scenes written as
 * JSON. The base fixture registers the game's components so that Place can build them by name, and
 * a frame is run before a test uses them. The ad tests build one tree with a manager, a network
 * and their panels, click its buttons and read which panels are active. A derived fixture swaps
 * the network by changing its name before that tree is built.
 */
#include <fstream>

#include "app/components/components.h"
#include "engine/render/bitmap.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads/network/ad_network_manager.h"
#include "services/ads/network/editor_ad_network.h"
#include "services/dev_tools/sample_ad.h"
#include "services/dev_tools/screen_shot_multi_res.h"
#include "services/dev_tools/test_panel.h"
#include "support/engine_test.h"

namespace test {
namespace {

using namespace services;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

// Looks only at the folder itself, not below it, and throws if the folder is missing. The order is
// whatever the file system gives, so callers compare without order or just count.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator{folder}) {
        if (entry.path().extension() == ".png") names.push_back(entry.path().filename().string());
    }
    return names;
}

class DevToolsTest : public EngineTest {
protected:
    DevToolsTest() { app::RegisterGameComponents(); }
};

TEST_F(DevToolsTest, TheCaptureToolWritesAPngForEachCameraAtEachSizeAndIgnoresARepeatedStart) {
    Place(R"({"name": "Far", "Camera": {"depth": 1, "clearMode": "Color", "backgroundColor": "#ff0000"}})");
    Place(R"({"name": "Near", "Camera": {"clearMode": "Color", "backgroundColor": "#0000ff"}})");
    // The session ID tries to leave the data folder. Its slash comes out as an underscore, so the
    // expected names start with "_.._away" and the files stay in the folder.
    const Ref<ScreenShotMultiRes> tool = Place(R"({"name": "Tool", "ScreenShotMultiRes": {
        "keepInGame": true, "sessionID": "../away", "resolutions": [[64, 48], [100, 200], [30, 30]]}})")
                                             ->Get<ScreenShotMultiRes>();
    RunFrames();
    tool->StartCapturing();
    // Were the second start not ignored, the count below would exceed 3, one for each of the three
    // sizes.
    tool->StartCapturing();
    EXPECT_TRUE(tool->isCapturing);
    RunFrames(2);
    EXPECT_FALSE(tool->isCapturing);
    EXPECT_EQ(tool->captureCount, 3);
    EXPECT_THAT(FilesIn(DataFolder()),
                UnorderedElementsAre("_.._away_1 64x48 Near.png", "_.._away_1 64x48 Far.png",
                                     "_.._away_2 100x200 Near.png", "_.._away_2 100x200 Far.png",
                                     "_.._away_3 30x30 Near.png", "_.._away_3 30x30 Far.png"));
    const Bitmap near = Bitmap::Read((DataFolder() / "_.._away_2 100x200 Near.png").string());
    EXPECT_EQ(near.Width(), 100);
    EXPECT_EQ(near.Height(), 200);
    // The pixel is the centre of a 100 by 200 picture. Near clears to blue and Far to red, so a
    // strong blue shows that each camera is drawn into its own file.
    EXPECT_GT(near.At(50, 100).b, 200);
    EXPECT_THAT(LogText(), HasSubstr("[ScreenShotMultiRes] Starting Screen Capture ..."));
    EXPECT_THAT(LogText(), HasSubstr("Screenshot saved at: "));

    EXPECT_FALSE(tool->ShotScreen(0, 10));
    // A folder with something in it blocks the name that the next shot will use. That is number 5:
    // the run took 1 to 3 and the refused shot above used up 4.
    std::filesystem::create_directories(DataFolder() / "_.._away_5 8x8 Near.png" / "in the way");
    EXPECT_FALSE(tool->ShotScreen(8, 8)) << "a file that can't be written is a failure";
}

TEST_F(DevToolsTest, TheCaptureToolRemovesItselfUnlessKeptAndWaitsForItsEvent) {
    const Ref<Object> removed = Place(R"({"ScreenShotMultiRes": {"resolutions": [[8, 8]]}})");
    const Ref<ScreenShotMultiRes> kept =
        Place(R"({"ScreenShotMultiRes": {"keepInGame": true}})")->Get<ScreenShotMultiRes>();
    RunFrames();
    // The reference turns empty once the object is gone, so this checks the removal itself.
    EXPECT_FALSE(removed);
    // Called without an instance. The kept tool has no sizes, so it must not be left in the
    // capturing state.
    ScreenShotMultiRes::ShotScreen();
    EXPECT_FALSE(kept->isCapturing) << "without sizes there is nothing to capture";
}

TEST_F(DevToolsTest, TheTestPanelSavesTheScreenIntoScreenshotsAndReportsAFailure) {
    const Ref<services::Test> panel = Place(R"({"TestPanel": {}})")->Get<services::Test>();
    RunFrames();
    EXPECT_TRUE(panel->SaveScreenshot());
    // Two saves directly after each other must get different names, or the second would replace
    // the first and the count would be 1.
    EXPECT_TRUE(panel->SaveScreenshot());
    EXPECT_EQ(FilesIn(DataFolder() / "Screenshots").size(), 2);

    std::filesystem::remove_all(DataFolder() / "Screenshots");
    // A plain file now stands where the folder has to be, so the folder can't be made. The
    // temporary stream closes at the end of the statement, before the next save.
    std::ofstream{DataFolder() / "Screenshots"} << "in the way";
    EXPECT_FALSE(panel->SaveScreenshot());
    EXPECT_THAT(LogText(), HasSubstr("wasn't saved"));
}

// The network-neutral ad layer over its editor network, with a sample's labelled anchor button.
class AdNetworkTest : public DevToolsTest {
protected:
    // Built here and not in the constructor, because a derived fixture sets the network's name in
    // its own constructor, which runs after this class's but before SetUp.
    void SetUp() override {
        // Paths start at the object that holds the component: the manager's go down from Ads,
        // while the network sits on the child Editor and needs "../" to reach its siblings. The
        // panels begin inactive, so a panel seen active was shown by the code under test.
        Place(R"({"name": "Ads", "AdNetworkManager": {
            "baseNetwork": "Editor", "panelFullScreenNative": "Native", "buttonCloseNativeFullscreen": "Native/Close",
            "fullScreenNativeProgress": "Native/Wait/Fill", "bannerHolderTop": "Top", "bannerHolderBottom": "Bottom"},
          "Canvas": {}, "children": [
            {"name": "Editor", ")" +
              network + R"(": {"panelInterstitial": "../Inter", "panelReward": "../Reward",
              "buttonCloseInterstitial": "../Inter/Close", "buttonCloseReward": "../Reward/Close",
              "buttonSkipReward": "../Reward/Skip", "nativeTop": "../NativeTop", "nativeBottom": "../NativeBottom"}},
            {"name": "Inter", "active": false, "children": [{"name": "Close", "Image": {}, "Button": {}}]},
            {"name": "Reward", "active": false, "children": [
              {"name": "Close", "Image": {}, "Button": {}}, {"name": "Skip", "Image": {}, "Button": {}}]},
            {"name": "Native", "active": false, "children": [
              {"name": "Close", "Image": {}, "Button": {}}, {"name": "Wait", "children": [{"name": "Fill", "Image": {}}]}]},
            {"name": "NativeTop", "active": false}, {"name": "NativeBottom", "active": false},
            {"name": "Top", "active": false}, {"name": "Bottom", "active": false}]})");
        RunFrames();
        manager = AdNetworkManager::Instance();
    }
    // The path must exist, as the result is dereferenced unchecked.
    static Object& Part(std::string_view path) { return *FindObject("Ads")->FindChild(path); }
    // Runs the handler directly, so it works on a button whose panel is hidden too; the repeated
    // close of the interstitial depends on that.
    static void Click(std::string_view path) { Part(path).Get<Button>()->onClick(); }

    std::string network = "EditorAdNetwork";
    Ref<AdNetworkManager> manager;
    std::vector<std::string> closes;
};

TEST_F(AdNetworkTest, PanelsStandInForAdsAndTheirButtonsAnswerTheCaller) {
    manager->ShowInterstitial({.OnClose = [this] { closes.push_back("interstitial"); }});
    EXPECT_TRUE(Part("Inter").IsActiveInHierarchy());
    EXPECT_FALSE(Part("Native").IsActiveInHierarchy()) << "no fallback when the network shows one";
    Click("Inter/Close");
    EXPECT_FALSE(Part("Inter").IsActiveInHierarchy());

    // The two buttons differ in what the caller hears: Close reports the reward as earned, Skip as
    // not earned.
    for (const char* button : {"Reward/Close", "Reward/Skip"}) {
        manager->ShowReward(
            {.OnClose = [this](bool earned) { closes.push_back(fmt::format("earned {}", earned)); }});
        EXPECT_TRUE(Part("Reward").IsActiveInHierarchy());
        Click(button);
    }
    Click("Inter/Close");  // a second close has nothing left to run
    EXPECT_THAT(closes, ElementsAre("interstitial", "earned true", "earned false"));

    // The order counts, as each banner must also take away the one before. Left comes after Bottom
    // and has no holder, so it must leave both hidden.
    const std::pair<AdAnchor, std::pair<bool, bool>> banners[] = {
        {AdAnchor::Top, {true, false}}, {AdAnchor::Bottom, {false, true}}, {AdAnchor::Left, {false, false}}};
    for (const auto& [anchor, shown] : banners) {
        manager->ShowBanner(anchor);
        EXPECT_EQ(std::pair(Part("Top").IsActiveInHierarchy(), Part("Bottom").IsActiveInHierarchy()), shown)
            << EnumName(anchor);
    }
}

TEST_F(AdNetworkTest, TheFullScreenNativeAdCanBeClosedOnlyAfterItsWait) {
    // Shown first so that the full-screen ad has a banner to hide.
    manager->ShowBanner(AdAnchor::Bottom);
    manager->ShowNativeFullscreen();
    EXPECT_TRUE(Part("Native").IsActiveInHierarchy());
    EXPECT_TRUE(Part("NativeBottom").IsActiveInHierarchy());
    EXPECT_FALSE(Part("Bottom").IsActiveInHierarchy()) << "the banner makes way";
    EXPECT_FALSE(Part("Native/Close").IsActiveSelf());
    RunSeconds(2.5);
    // Half full after 2.5 seconds means a wait of 5 seconds; the tolerance of 0.02 allows for
    // about a tenth of a second of frame time.
    EXPECT_NEAR(Part("Native/Wait/Fill").Get<Image>()->fillAmount, 0.5f, 0.02f);
    // Brings the total to 5.1 seconds, just past the wait, when the close button takes the place
    // of the progress display.
    RunSeconds(2.6);
    EXPECT_TRUE(Part("Native/Close").IsActiveSelf());
    EXPECT_FALSE(Part("Native/Wait").IsActiveSelf());
    Click("Native/Close");
    EXPECT_FALSE(Part("Native").IsActiveInHierarchy());
    EXPECT_FALSE(Part("NativeBottom").IsActiveInHierarchy());
}

// A network with neither interstitials nor native ads.
struct EmptyNetwork : EditorAdNetwork {
    // False tells the manager that nothing was shown, so the listeners passed in are dropped and
    // the manager has to answer the caller.
    bool ShowInterstitial(InterstitialListeners) override { return false; }
    // Rules out the full-screen native ad, which could otherwise stand in for the interstitial.
    bool IsNativeReady() override { return false; }
};

class EmptyAdNetworkTest : public AdNetworkTest {
protected:
    // Both steps belong in the constructor: SetUp builds the tree from the name, and by then the
    // class must be registered.
    EmptyAdNetworkTest() {
        ComponentClasses::Register<EmptyNetwork>();
        network = "EmptyNetwork";
    }
};

TEST_F(EmptyAdNetworkTest, WithoutAnyAdTheCallerGoesOnAtOnce) {
    manager->ShowInterstitial({.OnClose = [this] { closes.push_back("interstitial"); }});
    // No frame runs in between, so the caller was answered inside the call.
    EXPECT_THAT(closes, ElementsAre("interstitial"));
    EXPECT_FALSE(Part("Native").IsActiveInHierarchy());
    manager->TryToSwitchToInterstititalWhenRewardFail(
        false, {.OnClose = [this](bool earned) { closes.push_back(fmt::format("earned {}", earned)); }});
    // The caller is told "earned" although no ad could be shown in place of the reward.
    EXPECT_THAT(closes, ElementsAre("interstitial", "earned true"));
}

TEST_F(DevToolsTest, TheAdsSampleCyclesItsNativeAnchorAndCopiesFolders) {
    const Ref<Object> sample =
        Place(R"({"Samplead": {"buttonNativeAnchor": "Anchor"}, "Canvas": {}, "children": [
        {"name": "Anchor", "Image": {}, "Button": {}, "children": [{"name": "Label", "Text": {}}]}]})");
    RunFrames();
    Text& label = *sample->FindChild("Anchor/Label")->Get<Text>();
    // Begins with the label before any click, so four clicks give five entries and the last shows
    // that the cycle closes at Bottom.
    std::vector<std::string> labels{label.text};
    for (int click = 0; click < 4; ++click) {
        sample->FindChild("Anchor")->Get<Button>()->onClick();
        labels.push_back(label.text);
    }
    EXPECT_THAT(labels, ElementsAre("N.Anchor: Bottom", "N.Anchor: Top", "N.Anchor: Left", "N.Anchor: Right",
                                    "N.Anchor: Bottom"));

    const std::filesystem::path from = DataFolder() / "from", to = DataFolder() / "to";
    // The source doesn't exist yet, and the error has to say so.
    EXPECT_THAT(ErrorOf([&] { Samplead::CopyDirectory(from, to, true); }),
                HasSubstr("Source directory not found: "));
    std::filesystem::create_directories(from / "inner");
    std::ofstream{from / "a.png"} << "a";
    std::ofstream{from / "inner" / "b.png"} << "b";
    Samplead::CopyDirectory(from, to, true);
    // Neither the target nor its inner folder was made beforehand, so the copy creates both.
    EXPECT_EQ(ReadFile(to / "inner" / "b.png"), "b");
    // The target holds a.png from the copy above, so copying onto it again must end in an error.
    EXPECT_NE(ErrorOf([&] { Samplead::CopyDirectory(from, to, false); }), "")
        << "a file already stands there";
}

}  // namespace
}  // namespace test
