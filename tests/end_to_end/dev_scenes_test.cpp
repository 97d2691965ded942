/*
 * Boots the developers' scenes through the game driver and works them from outside: buttons are
 * tapped by name, and the outcome is read back from the State() document, the data folder or the
 * live components. One parameterised test walks a table of scenes, pressing a listed sequence and
 * then checking that no button it counted was left out. Two further tests look at results in
 * depth, the image files that captures leave behind and the frame-by-frame replay of a recorded
 * run.
 */
#include <set>

#include "engine/core/asset_files.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "game_support/game_test.h"
#include "gameplay/ball/ball_behaviour.h"
#include "gameplay/level/level_end.h"
#include "gameplay/recording/game_recorder_player.h"
#include "gameplay/recording/tutorial_touch_view.h"

namespace test {
namespace {

using testing::IsSubsetOf;

// A developers' scene, and its buttons in an order that gets each of them within reach: a button that opens
// something over the others is followed by the one that closes it.
struct DevScene {
    const char* name;
    // Each entry is one press, so a name recurs wherever the button has to be pressed again.
    std::vector<std::string> presses;
};

const DevScene kDevScenes[] = {
    {"dev_test",
     {"Test", "Remote config", "Test", "Screenshot", "Test", "Resolutions", "Test", "Interstitial",
      "Test", "Win",           "Test", "Lose",       "Test", "Skin shop",   "Test", "Free ball popup",
      "Test", "Chest",         "Test", "Free ball",  "Test", "Xmas popup",  "Test", "Do win",
      "Test", "Restart",       "Test", "Xmas mode"}},
    {"arena_recording", {"Record", "Record", "Play", "Play", "Tutorial"}},
    {"arena_economy", {"Facebook", "Twitter", "Other", "Interstitial", "Rewarded"}},
    {"sample_ads",
     {"Interstitial", "Rewarded",      "Banner",       "Hide banner", "Rectangle", "Hide rectangle",
      "App open",     "Load inter",    "NativeAnchor", "Try inter",   "Close",     "Try reward",
      "Close",        "Try reward",    "Skip",         "Full native", "Close",     "Hide native",
      "Banner top",   "Banner bottom", "No banner",    "Rate",        "Close"}},
    {"sample_analytics", {"LogEvent", "LogString", "LogDouble", "LogLong", "LogMultiples"}},
    {"sample_remote_config", {"Parse config"}},
    {"sample_loader", {"Load night", "Load day"}},
    {"sample_sound",
     {"Play music", "Stop music", "ToggleSound", "ToggleMusic", "ToggleSound", "ToggleMusic"}},
};

class DevScenesTest : public GameTest, public testing::WithParamInterface<DevScene> {
protected:
    // Buttons that share a name collapse into one entry.
    std::set<std::string> ButtonNames() {
        std::set<std::string> names;
        for (const Json& button : State()["buttons"].Items()) names.insert(button["name"].Text());
        return names;
    }
    void CloseAnyAd() {
        if (!State()["ad"].IsNull()) Do("ad close");
    }
    // Waits for the button to come within reach, closing any ad in the way, and presses it.
    void Press(const std::string& name) {
        // The name is looked up before any ad is closed, so a button already within reach is
        // tapped with the ad still open. Otherwise each round closes at most one ad and waits 0.1,
        // giving up once the waits add up to more than 10.
        for (double waited = 0; !ButtonNames().contains(name); waited += 0.1) {
            if (waited > 10) throw std::runtime_error{fmt::format("{} doesn't come within reach", name)};
            CloseAnyAd();
            driver->Wait(0.1);
        }
        TapButton(name);
        // The press gets time to take effect before its ad is closed and the errors are read, so a
        // failure names the button that led to it.
        driver->Wait(1);
        CloseAnyAd();
        EXPECT_EQ(State()["errors"].Int(), 0) << "after " << name;
    }
};

TEST_P(DevScenesTest, BootsAndEveryButtonItShowsWorks) {
    // The std::string makes this compare characters; two const char* would compare addresses.
    const bool isOverTheMainGame = GetParam().name == std::string{"dev_test"};
    Boot(GetParam().name);
    driver->Wait(5);
    // Taken before any press, so buttons that appear only later, such as one that closes a popup,
    // needn't be in it.
    std::set<std::string> shown = ButtonNames();
    std::set<std::string> pressed;
    for (const std::string& name : GetParam().presses) {
        Press(name);
        // Over the main game, the scene's own buttons are those of its panel; the game's are tested with it.
        if (isOverTheMainGame && pressed.empty()) {
            // Runs after the first press only, as pressed is filled below. With {Test, A} before
            // and {Test, A, Win} after, the panel is {Win}; the opening button was there before
            // and is erased too, so it is put back, giving {Test, Win}.
            std::set<std::string> panel = ButtonNames();
            std::erase_if(panel, [&](const std::string& other) { return shown.contains(other); });
            shown = std::move(panel);
            shown.insert(name);
        }
        pressed.insert(name);
    }
    // A button added to a scene fails here until its name joins the scene's presses. Extra presses
    // are fine.
    EXPECT_THAT(shown, IsSubsetOf(pressed));
    // An empty set is a subset of any other, so the check above can't notice a scene without
    // buttons.
    EXPECT_GE(shown.size(), 1);
}

// The scene's name becomes part of the test's name, so it must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, DevScenesTest, testing::ValuesIn(kDevScenes),
                         [](const auto& info) { return std::string{info.param.name}; });

class DevToolsInGameTest : public GameTest {};

TEST_F(DevToolsInGameTest, TheTestPanelsCapturesArePictures) {
    Boot("dev_test");
    driver->Wait(5);
    for (const char* shortcut : {"Screenshot", "Resolutions"}) {
        TapButton("Test");
        TapButton(shortcut);
    }
    driver->Wait(0.5);
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{DataFolder()}) {
        if (entry.path().extension() == ".png")
            files.push_back(entry.path().lexically_relative(DataFolder()).string());
    }
    // Directory iteration has no set order; sorting makes the indices below stable, with the
    // capital S of "Screenshots/" ahead of the small t of "test_2".
    std::ranges::sort(files);
    // Must be an ASSERT, since the lines below index into the list.
    ASSERT_EQ(files.size(), 4) << fmt::format("{}", fmt::join(files, ", "));
    EXPECT_TRUE(files[0].starts_with("Screenshots/"));
    EXPECT_EQ(files[2], "test_2 1080x1920 Main Camera.png");
    EXPECT_EQ(Bitmap::ReadSize((DataFolder() / files[2]).string()), (Vec2{1080, 1920}));
}

TEST_F(DevToolsInGameTest, TheTutorialOfLevelOneReplaysThePilotsPlayWithItsHints) {
    const gameplay::GameRecord tutorial =
        gameplay::GameRecord::FromXml(AssetFiles::ReadText("Recordings/GameRecording_Tutorial01.xml"));
    // Stops the test before front() and back() could be called on an empty recording.
    ASSERT_GT(tutorial.steps.size(), 200);
    ASSERT_GT(tutorial.swipes.size(), 3);
    Boot("arena_recording");
    driver->Wait(2);
    const auto ball = gameplay::BallBehaviour::GetInstance();
    // The course is still the one that the pilot played.
    EXPECT_LT(Distance(ball->rigidbody->Position(), tutorial.steps.front().position), 1e-3f);
    EXPECT_LT(
        Distance(FindComponent<gameplay::LevelEnd>()->object.Position(), tutorial.steps.back().position), 2);
    TapButton("Tutorial");
    const auto player = FindComponent<gameplay::GameRecorderPlayer>();
    const auto hint = FindComponent<gameplay::TutorialTouchView>();
    float farthestApart = 0;
    int framesWithHint = 0;
    while (player->isPlaying) {
        driver->RunFrame();
        // After a frame, recordFrame is already one past the step just shown: at 1, the ball is
        // compared with steps[0]. Keeping the maximum lets a single stray frame fail the test.
        farthestApart = std::max(farthestApart, Distance(ball->rigidbody->Position(),
                                                         tutorial.steps[player->recordFrame - 1].position));
        // The comparison adds 1 for a frame whose hint is more than half opaque, otherwise 0.
        framesWithHint += hint->object.GetInChildren<Image>()->color.a > 0.5f;
    }
    EXPECT_LT(farthestApart, 1e-4f);
    EXPECT_GT(framesWithHint, 30);
    // Lets time pass after the replay, so a ball released to physics would have moved off the last
    // step.
    driver->Wait(1);
    EXPECT_TRUE(ball->rigidbody->IsKinematic()) << "the tutorial holds the ball at its end";
    EXPECT_LT(Distance(ball->rigidbody->Position(), tutorial.steps.back().position), 1e-4f);
    EXPECT_EQ(State()["errors"].Int(), 0);
}

}  // namespace
}  // namespace test
