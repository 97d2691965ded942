/*
 * Runs the scene loader inside the booted game and follows one load from its delay through the
 * scene change and the fade to the completion callback. Load records the scene's name only when
 * that callback comes, which tells a finished load from a replaced or failed one. Waiting goes
 * through driver commands.
 */
#include "framework/scene_loader.h"

#include "engine/scene/scenes.h"
#include "game_support/game_test.h"

namespace test {
namespace {

using framework::SceneLoader;
using testing::Contains;
using testing::HasSubstr;

class SceneLoaderTest : public GameTest {
protected:
    SceneLoaderTest() { Boot("sample_loader_day"); }

    void Load(const std::string& scene, float duration) {
        SceneLoader::Instance()->LoadScene(scene, duration, [this, scene] { completions.push_back(scene); });
    }
    bool IsScreenUp() { return Read("SceneLoader._canvasGroup").Bool(); }

    std::vector<std::string> completions;
};

TEST_F(SceneLoaderTest, TheDelayHoldsOneLoadBackAndTheCompletionFollowsTheFade) {
    Time::SetScale(0);
    SceneLoader::Instance()->SetDelay(2);
    Load("sample_loader_night", 1);
    // At 1.5 s the display has filled in its 1 s, but the delay of 2 s still holds the scene back.
    // At 2.5 s the new scene is active without a completion, which follows the fade by 3.2 s.
    Do("wait 1.5");
    EXPECT_THAT(Texts(), Contains("Loading...100.0%"));
    EXPECT_EQ(Scenes::ActiveName(), "sample_loader_day");
    Do("wait 1");
    EXPECT_EQ(Scenes::ActiveName(), "sample_loader_night");
    EXPECT_TRUE(completions.empty());
    Do("wait 0.7");
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_FALSE(IsScreenUp());

    // The delay was used up by the first load: this one switches within 0.1 s.
    Load("sample_loader_day", 0);
    Do("wait 0.1");
    EXPECT_EQ(Scenes::ActiveName(), "sample_loader_day");
    EXPECT_THAT(Texts(), Contains("Loading...0%"));
}

TEST_F(SceneLoaderTest, ASecondLoadReplacesTheFirst) {
    Load("sample_loader_night", 1);
    Do("wait 0.5");
    Load("sample_loader_day", 1);
    Do("wait 3");
    EXPECT_THAT(completions, testing::ElementsAre("sample_loader_day"));
}

TEST_F(SceneLoaderTest, AMissingSceneEndsTheDisplayAndIsReported) {
    // The 5 s duration does not apply to a scene that can't be found; the display is gone after
    // 0.1 s.
    Load("nowhere", 5);
    Do("wait 0.1");
    EXPECT_FALSE(IsScreenUp());
    EXPECT_THAT(LogText(), HasSubstr("nowhere"));

    TapButton("Load night");
    Do("wait 3");
    EXPECT_EQ(Scenes::ActiveName(), "sample_loader_night");
    // The failed load's callback must not linger and fire when the next load finishes.
    EXPECT_TRUE(completions.empty());
}

}  // namespace
}  // namespace test
