/*
 * Drives the recording panel and its replay through files in the data folder: recordings go in or
 * come out as XML, OnRec and OnPlay are called directly, and the outcome is read from the player's
 * fields, the ball, the status text and the log. The fixture looks up the panel's control, player
 * and hint after the canvas is placed and activated. Replay tests write a file first, since OnPlay
 * reads it anew, then run frames until the player stops. The last two tests stand apart and cover
 * file names and the events of a simulated swipe.
 */
#include <fstream>
#include <regex>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/text.h"
#include "framework/events/global_event_manager.h"
#include "game_support/play_test.h"
#include "gameplay/recording/tutorial_interface.h"
#include "gameplay/recording/tutorial_record_control.h"
#include "gameplay/recording/tutorial_touch_view.h"

namespace test {
namespace {

using namespace gameplay;
using testing::HasSubstr;

// A recording of `steps` steps along the z axis, with swipes that begin at the given steps.
std::string RecordingOf(int steps, const std::vector<int>& swipeFrames) {
    // Step n lies at z = n * 0.1, and a swipe at step f starts at height f / 1000, so one at step
    // 180 begins at 0.18; the 1000.0 keeps that division from truncating to 0. Numbers take fmt's
    // shortest form rather than the recorder's five decimals, so the reader has to accept both.
    std::string text = "<GameRecord><BallData>";
    for (int step = 0; step < steps; ++step) {
        text += fmt::format(R"(<b pos="0;1;{}" rot="1;0;0;0" vel="0;0;5" avel="5;0;0"/>)", step * 0.1);
    }
    text += "</BallData><TouchData>";
    for (const int frame : swipeFrames) {
        text +=
            fmt::format(R"(<t f="{}" posS="0.5;{};0" posE="0.5;0.8;0" dur="0.1"/>)", frame, frame / 1000.0);
    }
    return text + "</TouchData></GameRecord>";
}

// The plank with the recording panel over it.
class RecordingTest : public PlayTest {
protected:
    void SetUp() override {
        // The name picks the recording's file and loses its dot there: Plank.1 gives
        // GameRecording_Plank1.xml, the path that File() spells out. It is set before anything
        // that may read it is started.
        Game::currentLevelName = "Plank.1";
        Game::currentLevelNumber = 7;
        StartPlank();
        Place(R"({"template": "ui/dev/tutorial_canvas"})");
        RunFrames();
        TutorialInterface::SetActive(true, true, true);
        control = FindComponent<TutorialRecordControl>();
        player = FindComponent<GameRecorderPlayer>();
        hint = FindComponent<TutorialTouchView>();
    }

    std::filesystem::path File() const { return DataFolder() / "GameRecording_Plank1.xml"; }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before a following OnPlay opens it.
    void WriteRecording(const std::string& text) const { std::ofstream{File()} << text; }

    static std::string Status() {
        return FindObject("Tutorial Canvas")->FindChild("Panel/Status")->Get<Text>()->text;
    }
    Vec2 HintPlace() const { return LayoutRect::Of(hint->object).AnchoredPosition(); }
    Vec2 CanvasSize() const { return LayoutRect::Of(*FindObject("Tutorial Canvas")).Size(); }

    // Plays the data folder's recording to its end, and gives the step at which each swipe was hinted.
    std::vector<size_t> HintedSteps() {
        control->OnPlay();
        std::vector<size_t> steps;
        // The 2000 frames are only a bound, for a replay that never ends.
        for (int frame = 0; frame < 2000 && player->isPlaying; ++frame) {
            // currentStepTouches counts the swipes hinted so far. Several can fall into one step,
            // so each increase during the frame is noted separately. recordFrame has already moved
            // on to the next step by then, hence the minus one.
            const size_t shown = player->currentStepTouches;
            RunFrames();
            for (size_t swipe = shown; swipe < player->currentStepTouches; ++swipe)
                steps.push_back(player->recordFrame - 1);
        }
        return steps;
    }

    Ref<TutorialRecordControl> control;
    Ref<GameRecorderPlayer> player;
    Ref<TutorialTouchView> hint;
};

TEST_F(RecordingTest, APlayIsRecordedInItsXmlFormAndReplayedAlongTheSamePositionsWithItsHints) {
    // OnRec is a toggle: the first call starts a recording, the second stops and saves it. The
    // file is there as soon as the second call returns, without a frame in between.
    control->OnRec();
    EXPECT_EQ(Status(), "REC");
    RunSeconds(0.5);
    Swipe({0, 320});
    RunSeconds(2);
    control->OnRec();
    const std::string text = ReadFile(File()).value();
    ASSERT_TRUE(text.starts_with(R"(<GameRecord><BallData><b pos="0.00000;)")) << text.substr(0, 200);

    // Every number has five decimals, and the swipe begins where it did on the screen.
    const std::regex number{R"((-?\d+\.\d{5})(;-?\d+\.\d{5})*)"};
    // The pattern itself contains a parenthesis followed by a quote, which would end a plain raw
    // string, so it needs the delimiter `re`. Group 1 is the tag; after it, even groups are
    // attribute names and odd ones their values.
    const std::regex element{
        R"re(<(b|t) (\w+)="([^"]*)" (\w+)="([^"]*)" (\w+)="([^"]*)" (\w+)="([^"]*)"/>)re"};
    int steps = 0, swipes = 0;
    for (auto match = std::sregex_iterator{text.begin(), text.end(), element};
         match != std::sregex_iterator{}; ++match) {
        const bool isStep = (*match)[1] == "b";
        (isStep ? steps : swipes) += 1;
        const std::vector<std::string> names = {(*match)[2], (*match)[4], (*match)[6], (*match)[8]};
        const std::vector<std::string> expected = isStep
                                                      ? std::vector<std::string>{"pos", "rot", "vel", "avel"}
                                                      : std::vector<std::string>{"f", "posS", "posE", "dur"};
        EXPECT_EQ(names, expected);
        for (const int value : {3, 5, 7, 9}) {
            // Group 3 of a swipe is its step, a whole number that the five-decimal pattern would
            // refuse.
            if (!isStep && value == 3) continue;
            EXPECT_TRUE(std::regex_match((*match)[value].str(), number)) << (*match)[value];
        }
    }
    EXPECT_THAT(text, HasSubstr(R"(</BallData><TouchData><t f=")"));
    // Screen places are stored as shares of the screen, so its middle is 0.5;0.5 at any
    // resolution.
    EXPECT_THAT(text, HasSubstr(R"(posS="0.50000;0.50000;0.00000")"));
    const GameRecord record = GameRecord::FromXml(text);
    EXPECT_EQ(steps, record.steps.size());
    // Eight steps for 0.16 s, as expected below, make 0.02 s a step, so the 2.5 s recorded give
    // about 125 steps.
    EXPECT_GT(steps, 120);
    ASSERT_EQ(swipes, 1);
    // The swipe takes nine frames, about eight steps.
    EXPECT_NEAR(record.swipes[0].duration, 0.16, 0.041);

    RunFrames(3);  // the panel reads the new file back
    ASSERT_TRUE(player->isAvailable());
    control->OnPlay();
    EXPECT_EQ(Status(), "PLAY");
    float farthestApart = 0;
    bool hintSeen = false;
    while (player->isPlaying) {
        RunFrames();
        // recordFrame is one past the step just applied, so the ball is compared with the step
        // before it.
        const size_t played = player->recordFrame - 1;
        farthestApart = std::max(farthestApart, Distance(BallPosition(), record.steps[played].position));
        // One frame with a visible hint is enough; the flag is kept because the hint need not be
        // visible when the replay ends.
        hintSeen = hintSeen || hint->object.GetInChildren<Image>()->color.a > 0.5f;
    }
    // The ball is compared with the parsed file and not with its live path, so the rounding to
    // five decimals plays no part in this distance.
    EXPECT_LT(farthestApart, 1e-4f);
    EXPECT_TRUE(hintSeen);
    // The end is a share of the screen and the hint's place is in canvas units: 0.8 on a canvas
    // 1000 high would be 800.
    EXPECT_NEAR(HintPlace().y, record.swipes[0].end.y * CanvasSize().y, 1);  // it ran to the swipe's end
    RunFrames();
    EXPECT_EQ(Status(), "");
    EXPECT_FALSE(Ball().rigidbody->IsKinematic()) << "the ball is handed back at the end";
}

TEST_F(RecordingTest, EachSwipeIsHintedFiveStepsBeforeItBeganAndAnEarlySwipeHoldsUpNoOther) {
    // A hint is due at the swipe's step minus five, but not before step 0. Swipes at 2, 7 and 50
    // are thus hinted at 0, 2 and 45, and those at 0 and 5 share step 0. The swipe at 300 lies
    // past the 100 steps and is never hinted.
    const struct {
        int steps;
        std::vector<int> swipeFrames;
        std::vector<size_t> hintedSteps;
    } cases[] = {
        {200, {100, 180}, {95, 175}},
        {200, {2, 7, 50}, {0, 2, 45}},
        {200, {0, 5, 6}, {0, 0, 1}},
        {100, {98, 300}, {93}},
        {60, {}, {}},
    };
    for (const auto& [steps, swipeFrames, hintedSteps] : cases) {
        WriteRecording(RecordingOf(steps, swipeFrames));
        EXPECT_EQ(HintedSteps(), hintedSteps) << steps << " steps, " << swipeFrames.size() << " swipes";
        // The replay runs through all steps, whether or not a swipe is still waiting.
        EXPECT_EQ(player->recordFrame, steps);
        // Once every swipe has been hinted, none may be left over. The row with the swipe at 300
        // has fewer hints than swipes, so it is exempt.
        EXPECT_FALSE(player->haveTouches && swipeFrames.size() == hintedSteps.size());
    }
}

TEST_F(RecordingTest, ARecordingWithoutStepsEndsAtOnce) {
    WriteRecording("<GameRecord><BallData/><TouchData/></GameRecord>");
    control->OnPlay();
    // A recording with no steps is still a valid one: it counts as available, yet OnPlay has
    // already ended it before a frame runs.
    EXPECT_TRUE(player->isAvailable());
    EXPECT_FALSE(player->isPlaying);
    RunSeconds(0.5);  // the restart lets the ball go
    EXPECT_FALSE(Ball().rigidbody->IsKinematic());
}

TEST_F(RecordingTest, ABrokenRecordingLeavesThePlayerUnavailableWithALogLine) {
    // Each text breaks one rule of the format, and the second member only names that rule in a
    // failure message. The reader has to refuse the whole recording, not just skip the bad entry.
    const std::string whole = RecordingOf(3, {1});
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.size() / 2), "cut short"},
        {"", "empty"},
        {"not a recording", "no XML"},
        {R"(<GameRecord><BallData><b pos="0;0;0" rot="1;0;0;0" vel="0;0;0"/></BallData></GameRecord>)",
         "a step without its angular velocity"},
        {R"(<GameRecord><TouchData><t posS="0;0;0" posE="0;0;0" dur="1"/></TouchData></GameRecord>)",
         "a swipe without its step"},
        {R"(<GameRecord><TouchData><t f="x" posS="0;0;0" posE="0;0;0" dur="1"/></TouchData></GameRecord>)",
         "a step that is no number"},
        {R"(<GameRecord><BallData><b pos="0;nan;0" rot="1;0;0;0" vel="0;0;0" avel="0;0;0"/></BallData></GameRecord>)",
         "no number in a position"},
        {R"(<GameRecord><BallData><b pos="0;1e30;0" rot="1;0;0;0" vel="0;0;0" avel="0;0;0"/></BallData></GameRecord>)",
         "a position out of the world"},
        {R"(<GameRecord><BallData><b pos="0;0;0" rot="0;0;0;0" vel="0;0;0" avel="0;0;0"/></BallData></GameRecord>)",
         "no rotation"},
        {R"(<GameRecord><TouchData><t f="1" posS="0;0;0" posE="0;0;0" dur="-1"/></TouchData></GameRecord>)",
         "a negative duration"},
    };
    for (const auto& [text, fault] : cases) {
        WriteRecording(text);
        control->OnPlay();
        EXPECT_FALSE(player->isAvailable()) << fault;
        EXPECT_FALSE(player->isPlaying) << fault;
        EXPECT_THAT(LogText(),
                    HasSubstr("GameRecorderPlayer -> RefreshRecord - no record found (Exception UNKNOWN)"));
    }
    // A missing file is told apart from a broken one: the log names an IOException and a reason
    // instead of the unknown exception.
    std::filesystem::remove(File());
    control->OnPlay();
    EXPECT_THAT(LogText(), HasSubstr("no record found (IOException) : there is no"));
    EXPECT_FALSE(player->isAvailable());
    // A play that couldn't start must not leave the ball kinematic, or the player could no longer
    // roll it.
    RunFrames();
    EXPECT_FALSE(Ball().rigidbody->IsKinematic());
}

TEST_F(RecordingTest, ASaveThatFailsIsReportedAndTheRecordingStaysUnplayable) {
    // This makes the recording's own path a directory with something in it, so it can't be opened
    // as a file for writing.
    std::filesystem::create_directories(File() / "in the way");
    control->OnRec();
    RunSeconds(0.5);
    control->OnRec();
    EXPECT_THAT(LogText(), HasSubstr("The recording can't be saved"));
    // The line that reports a finished save must not appear beside the error.
    EXPECT_THAT(LogText(), testing::Not(HasSubstr("saving xml took")));
    // The panel reads the file back some frames after the recording stops, and its Play button
    // follows from that.
    RunFrames(4);
    EXPECT_FALSE(player->isAvailable());
    EXPECT_FALSE(FindObject("Tutorial Canvas")->FindChild("Panel/Play")->Get<Button>()->interactable);
}

TEST(RecordingFiles, ALevelNameStaysInsideTheDataFolderAndTutorialsAreNumberedInTwoDigits) {
    Application::dataFolder = "/data";
    // Dots are dropped and both kinds of slash become underscores. From ../../etc/passwd that
    // leaves two slashes, etc, a slash and passwd, which gives __etc_passwd after the prefix's own
    // underscore. No separator remains that could lead to another folder.
    const std::pair<const char*, const char*> names[] = {
        {"1.2", "GameRecording_12.xml"},
        {"Level.01", "GameRecording_Level01.xml"},
        {"../../etc/passwd", "GameRecording___etc_passwd.xml"},
        {"a/b\\c", "GameRecording_a_b_c.xml"},
    };
    for (const auto& [level, file] : names) {
        Game::currentLevelName = level;
        EXPECT_EQ(GameRecord::FileOfLevel(), std::filesystem::path{"/data"} / file);
    }
    // A tutorial's file goes by the level's number instead of its name, and its path is relative
    // rather than inside the data folder.
    Game::currentLevelNumber = 3;
    EXPECT_EQ(GameRecord::TutorialOfLevel(), "Recordings/GameRecording_Tutorial03.xml");
    Game::currentLevelNumber = 12;
    EXPECT_EQ(GameRecord::TutorialOfLevel(), "Recordings/GameRecording_Tutorial12.xml");
}

TEST_F(EngineTest, ASimulatedSwipeIsABeginTenMovesInTenFramesAndAnEnd) {
    // The fixture is the bare EngineTest, so the game's components are registered before a
    // template names one of them.
    app::RegisterGameComponents();
    Place(R"({"GestureSimulator": {}})");
    RunFrames();
    std::vector<std::pair<std::string, Vec3>> events;
    Entity listener;
    // Makes one handler for each kind of event. `name` is captured by value because it is a
    // parameter of this lambda and would be gone once the lambda returns; `events` is shared by
    // reference, so that the order across the kinds is kept.
    const auto note = [&](const char* name) {
        return [&events, name](Vec3 at) { events.emplace_back(name, at); };
    };
    GlobalEventManager::OneTouchBeginEvent.Add(&listener, note("begin"));
    GlobalEventManager::OneTouchMoveEvent.Add(&listener, note("move"));
    GlobalEventManager::OneTouchEndEvent.Add(&listener, note("end"));
    InputFeed::MouseChanged(MouseButton::Right, true);
    RunFrames();
    InputFeed::MouseChanged(MouseButton::Right, false);
    RunFrames();
    // The press and release of the right button have so far raised only the begin.
    ASSERT_EQ(events.size(), 1);
    // Frames 1 to 10 bring the moves, events 1 to 10, and frame 11 brings the end as event 11.
    for (int frame = 1; frame <= 11; ++frame) {
        RunFrames();
        ASSERT_EQ(events.size(), 1 + frame) << "one event a frame";
    }
    // Further frames must add nothing: the gesture runs once for a click.
    RunFrames(3);
    ASSERT_EQ(events.size(), 12);
    const float x = 0.7f * Screen::Width();
    EXPECT_EQ(events.front(), std::pair(std::string{"begin"}, Vec3{x, 0, 0}));
    EXPECT_EQ(events[1], std::pair(std::string{"move"}, Vec3{x, 0, 0})) << "the first move repeats the begin";
    EXPECT_EQ(events[10].first, "move");
    EXPECT_EQ(events.back().first, "end");
    EXPECT_EQ(events.back().second, events[10].second);
    EXPECT_GT(events.back().second.y, events[1].second.y);
}

}  // namespace
}  // namespace test
