/*
 * Walks through the screens of both games and measures each visible text and reachable control in
 * pixels. The two tests are run once per shape, and they set the window size before the boot,
 * since the layout follows from it. At each stop, Look or LookAtTheArena passes the game's
 * reference size to ExpectAFingerWide, which turns the limits into pixels. The waits between a tap
 * and a look let the screen come to rest, because a control caught in mid-animation would be
 * measured at the wrong size.
 */
#include "engine/core/application.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rect.h"
#include "engine/ui/ui_queries.h"
#include "game_support/main_game_test.h"
#include "ui/dialogs/user_interface.h"

namespace test {
namespace {

// On the screens of both games, at the narrowest and the widest shapes that each is made for, every control
// that a tap reaches is a finger wide, and every text is large enough to read.
class LegibilityTest : public MainGameTest, public testing::WithParamInterface<std::string> {
protected:
    // A finger in the units of a canvas of that reference size, which grows beyond it and never shrinks.
    void ExpectAFingerWide(Vec2 referenceSize, const std::string& screen) {
        constexpr float kFinger = 130, kSmallestText = 36;
        const Vec2 scales = Screen::Size() / referenceSize;
        // The tighter axis decides. A screen of 411 by 960 against 1080 by 1920 gives 0.38 and
        // 0.5, so a unit is 0.38 pixels and a finger of 130 units about 49.
        const float pixelsPerUnit = std::min(scales.x, scales.y);
        for (const Ref<Text>& text : FindComponents<Text>()) {
            if (text->text.empty() || !IsVisible(*text)) continue;
            // Drawn width over layout width gives the pixels per unit of this very object, with
            // the scaling of its parents included. The floor of 1 avoids a division by zero for a
            // rect without width.
            const float scale =
                ScreenRect(text->object).Width() / std::max(LayoutRect::Of(text->object).Size().x, 1.f);
            // The factor 0.98 lets a size fall short by two percent.
            EXPECT_GE(text->DrawnFontSize() * scale, kSmallestText * pixelsPerUnit * 0.98f)
                << screen << ": \"" << text->text << "\" in " << text->object.Name();
        }
        const std::vector<ReachableControl> controls = ReachableControls();
        // With no controls the loop below would pass without checking anything.
        EXPECT_FALSE(controls.empty()) << screen;
        for (const ReachableControl& reached : controls) {
            Object& object = reached.control->object;
            const Rect area = ScreenRect(object);
            const Ref<Graphic> graphic = object.Get<Graphic>();
            const float scale = area.Width() / std::max(LayoutRect::Of(object).Size().x, 1.f);
            // The padding widens the touch area on both sides, hence twice, and is scaled because
            // it is in the object's own units.
            const Vec2 touched = area.Size() + 2 * (graphic ? graphic->touchPadding : 0) * scale;
            EXPECT_GE(std::min(touched.x, touched.y), kFinger * pixelsPerUnit * 0.98f)
                << screen << ": " << object.Name() << " is " << touched.x << " by " << touched.y << " pixels";
        }
    }
    void Look(const std::string& screen) { ExpectAFingerWide({1080, 1920}, screen); }
    void LookAtTheArena(const std::string& screen) { ExpectAFingerWide({1920, 1440}, screen); }
    void Settle() {
        ASSERT_TRUE(driver->WaitUntil(ui::UserInterface::touchActive, 15));
        Do("wait 1");
    }
};

TEST_P(LegibilityTest, OnTheMainGamesScreens) {
    // Both shapes share the height of 960, and only the width differs.
    options.game.size = GetParam() == "narrow" ? app::Options::Size{411, 960} : app::Options::Size{720, 960};
    GoHome();
    Look("home");
    TapButton("Settings");
    Do("wait 0.5");
    Look("home, with the switches");
    Do("tap MenuHome.buttonShop");
    Do("wait 1");
    Look("shop");
    Do("tap MenuShop.buttonBack");
    Do("wait 1");
    TapButton("feature_button");
    Do("wait 1");
    Look("free coins");
    TapButton("Close");
    Do("wait 1");

    Do("swipe 0.5 0.35 0.5 0.5 0.2");
    Do("wait 1");
    Look("a play");
    Do("tap MenuInGame.buttonPause");
    Do("wait 1");
    Look("pause");
    Do("tap MenuPause.buttonResume");
    RollToTheFinish();
    WaitForScreen("MenuWin");
    Do("wait 4");
    Look("win");
}

TEST_P(LegibilityTest, OnTheArenaGamesScreens) {
    options.game.size = GetParam() == "narrow" ? app::Options::Size{960, 720} : app::Options::Size{1680, 720};
    options.levelFile = AssetFiles::Locate("levels/dev/plank.json");
    Boot("arenas");
    WaitForScreen("DialogConsent");
    Do("wait 0.5");
    TapButton("Age");
    Do("wait 0.3");
    LookAtTheArena("consent");
    TapButton("Ok");
    Settle();
    LookAtTheArena("help");
    Do("back");
    Settle();
    LookAtTheArena("map");
    TapButton("button level 1");
    Do("wait 1");
    LookAtTheArena("level");
    TapButton("Play");
    Settle();
    LookAtTheArena("a play");
    // The first "back" pauses the play and the second resumes it.
    Do("back");
    Do("wait 1");
    LookAtTheArena("pause");
    Do("back");
    Settle();
    for (int swipes = 0; swipes < 12; ++swipes) Do("swipe 0.5 0.2 0.5 0.8 0.2");
    WaitForScreen("DialogFinish", 20);
    Settle();
    LookAtTheArena("finish");
}

// Each test runs once per value. The tests compare only with "narrow", so any other string added
// here would get the wide size.
INSTANTIATE_TEST_SUITE_P(Shapes, LegibilityTest, testing::Values("narrow", "wide"));

}  // namespace
}  // namespace test
