/*
 * Records the name of each clip that the audio output starts and compares the list with what a
 * player did. The fixture subscribes before the game boots, so the music of the first screen is in
 * the list too. Tests clear the list where a new stretch begins, and then check either that
 * certain clips came or that none did. The switch tests run the game twice, first in another
 * process, to see that a silenced game starts silent.
 */
#include "engine/audio/audio_output.h"
#include "engine/core/application.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game_support/main_game_test.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// What a player hears in both games, and their sound switches, tapped as a player would.
class GameSoundTest : public MainGameTest {
protected:
    GameSoundTest() {
        // The address of heardBy is the key of this subscription. The destructor removes it by the
        // same key, since clipStarted outlives the fixture and the lambda holds this.
        AudioOutput::clipStarted.Add(&heardBy,
                                     [this](const AudioClip& clip, float) { heard.push_back(clip.Name()); });
    }
    ~GameSoundTest() override { AudioOutput::clipStarted.RemoveAll(&heardBy); }

    // A first start asks for consent and shows the help.
    void BootArenasToTheMap(bool isFirstStart) {
        Boot("arenas");
        if (isFirstStart) {
            WaitForScreen("DialogConsent");
            Do("wait 0.5");
            TapButton("Age");
            Do("wait 0.3");
            TapButton("Ok");
            // On a first start, touch comes back once for the help, which "back" closes, and then
            // again for the map. The second wait below serves both kinds of start.
            ASSERT_TRUE(driver->WaitUntil(ui::UserInterface::touchActive, 15));
            Do("back");
        }
        ASSERT_TRUE(driver->WaitUntil(ui::UserInterface::touchActive, 15));
        Do("wait 1");
    }
    // The gear folds the switches out, or in again.
    void ShowTheSwitches() {
        // The gear toggles, so a tap while the switches are out would fold them in. A listed
        // ToggleMusic means that there is nothing to do.
        for (const Json& button : State()["buttons"].Items()) {
            if (button["name"].Text() == "ToggleMusic") return;
        }
        TapButton("Settings");
        Do("wait 0.5");
    }
    static std::string GlyphOf(std::string_view button) {
        // The glyph is the image on the button's first child. Its asset path tells which of the on
        // and off pictures is shown.
        return Assets::PathOf(FindObject(button)->Child(0).Get<Image>()->sprite.get());
    }
    static bool IsOn(std::string_view toggle) { return FindObject(toggle)->Get<Toggle>()->isOn; }

    Entity heardBy;
    std::vector<std::string> heard;
};

TEST_F(GameSoundTest, TheMainGamesSwitchesSilenceItAndAreRemembered) {
    InAnotherProcess([this] {
        GoHome();
        EXPECT_THAT(heard, Contains("bg01"));
        ShowTheSwitches();
        EXPECT_TRUE(IsOn("ToggleSound"));
        TapButton("ToggleSound");
        Do("wait 0.3");
        TapButton("ToggleMusic");
        Do("wait 0.5");
    });
    heard.clear();
    GoHome();
    // Switching off is stored as a volume of 0, which must still be there in this second run.
    EXPECT_EQ(Do("pref sound_volume")["value"].Float(), 0);
    EXPECT_EQ(Do("pref music_volume")["value"].Float(), 0);
    ShowTheSwitches();
    EXPECT_FALSE(IsOn("ToggleSound"));
    EXPECT_FALSE(IsOn("ToggleMusic"));
    TapButton("Shop");
    Do("wait 0.5");
    // The shop tap would normally add a click, so an empty list covers both switches at once.
    EXPECT_THAT(heard, IsEmpty()) << "neither music nor a click";

    Do("tap MenuShop.buttonBack");
    Do("wait 0.5");
    ShowTheSwitches();
    // The list was empty at the last check, so bg01 can only come from switching the music back
    // on.
    TapButton("ToggleMusic");
    EXPECT_THAT(heard, Contains("bg01"));
}

TEST_F(GameSoundTest, TheArenaGamesSwitchesSilenceItAndAreRemembered) {
    InAnotherProcess([this] {
        BootArenasToTheMap(true);
        EXPECT_THAT(heard, Contains("music_menu"));
        TapButton("ButtonSound");
        TapButton("ButtonMusic");
        Do("wait 0.5");
        EXPECT_EQ(GlyphOf("ButtonSound"), "sprites/glyphs/sound_off");
    });
    heard.clear();
    BootArenasToTheMap(false);
    EXPECT_EQ(GlyphOf("ButtonSound"), "sprites/glyphs/sound_off");
    EXPECT_EQ(GlyphOf("ButtonMusic"), "sprites/glyphs/music_off");
    TapButton("button level 1");
    Do("wait 1");
    EXPECT_THAT(heard, IsEmpty()) << "neither music nor a click";

    Do("back");
    Do("wait 1");
    TapButton("ButtonMusic");
    Do("wait 0.5");
    EXPECT_THAT(heard, Contains("music_menu"));
    // Only the music was switched on again. The taps since then must therefore still leave no
    // "Button" clip.
    EXPECT_THAT(heard, Not(Contains("Button")));
    EXPECT_EQ(GlyphOf("ButtonMusic"), "sprites/glyphs/music_on");
}

TEST_F(GameSoundTest, EachMomentOfAMainGamePlayIsHeard) {
    GoHome();
    Do("tap MenuHome.buttonShop");
    Do("wait 0.5");
    Do("tap MenuShop.buttonBack");
    Do("wait 1");
    // The ball drops in behind the home screen.
    EXPECT_THAT(heard, testing::ElementsAre("bg01", "respawn", "Rolling_Floor", "click", "click"));
    heard.clear();
    RollToTheFinish();
    WaitForScreen("MenuWin");
    EXPECT_THAT(heard,
                testing::IsSupersetOf({"collectcoin", "key", "checkpoint", "enter_level_end", "victory"}));
    // The list was cleared after the music began, so another bg01 would mean that it had started
    // over.
    EXPECT_THAT(heard, Not(Contains("bg01"))) << "the music plays on";
}

TEST_F(GameSoundTest, ALostPlayIsHeard) {
    GoHome();
    heard.clear();
    Do("tap 0.5 0.5");
    // A sideways swipe every eighth round, about four seconds apart, sends the ball off the track.
    // The limit of 120 rounds ends the test if the falls never come.
    for (int swipes = 0; Read("GameManager.failCount").Int() < 3; ++swipes) {
        ASSERT_LT(swipes, 120);
        if (swipes % 8 == 0) Do("swipe 0.3 0.4 0.7 0.4 0.15");
        Do("wait 0.5");
    }
    EXPECT_THAT(heard, Contains("respawn").Times(3)) << "the ball drops in again after each fall";
    WaitForScreen("MenuLose");
    Do("wait 0.5");
    EXPECT_THAT(heard, Contains("lose"));
}

TEST_F(GameSoundTest, EachMomentOfAnArenaPlayIsHeard) {
    // The level file must be set before the boot. The fixed series of strokes further down is
    // meant for this course.
    options.levelFile = AssetFiles::Locate("levels/dev/plank.json");
    BootArenasToTheMap(true);
    EXPECT_THAT(heard, testing::IsSupersetOf({"music_menu", "window_open", "window_close"}));
    heard.clear();
    TapButton("button level 1");
    Do("wait 1");
    TapButton("Play");
    ASSERT_TRUE(driver->WaitUntil(ui::UserInterface::touchActive, 15));
    Do("wait 1.5");
    for (int swipes = 0; swipes < 12; ++swipes) Do("swipe 0.5 0.2 0.5 0.8 0.2");
    WaitForScreen("DialogFinish", 20);
    Do("wait 3");
    // A superset check ignores order and repeats, so further clips during the play do no harm.
    EXPECT_THAT(heard, testing::IsSupersetOf({"Button", "window_open", "music_arena", "respawn",
                                              "Rolling_Floor", "checkpoint", "enter_level_end", "point"}));
}

}  // namespace
}  // namespace test
