/*
 * Opens, closes and stacks small dialogs and menus and compares the callbacks they receive, in
 * order, with an expected list. The test classes append their name and the event to one shared
 * record. The fixture registers those classes, writes a template for them and lists the templates
 * in a MenuManager, which has to be placed before a test shows or opens anything.
 */
#include "engine/ui/canvas.h"
#include "framework/menus/menu.h"
#include "framework/menus/menu_tween_transition.h"
#include "framework/menus/popups.h"
#include "game_support/framework_test.h"

namespace test {
namespace {

using namespace framework;
using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> calls;

std::vector<std::string> TakeCalls() {
    // Hands over the record and leaves it empty, so that a later check sees only later calls.
    return std::exchange(calls, {});
}

template <class T>
struct Noting : SimpleMenu<T> {
    // Class() sits in a base that depends on T, so it is found only through this->. The blank that
    // starts each text separates it from the class name, as in "Plain visible".
    void Note(const char* what) { calls.push_back(this->Class().name + what); }
    void OnDialogBecameVisible() override { Note(" visible"); }
    void OnBackPressed() override { Note(" back"); }
    void OnCompleteClose() override { Note(" closing"); }
};
struct Plain : Noting<Plain> {};
struct Kept : Noting<Kept> {};
struct Topmost : Noting<Topmost> {};
struct Fading : Noting<Fading> {};
struct Unlisted : Noting<Unlisted> {};
struct BelowUnlisted : Unlisted {};

// The using declarations make Open and Close public here, so that the tests can call them whatever
// their access in Menu.
template <class T>
struct Page : Menu<T> {
    using Menu<T>::Open;
    using Menu<T>::Close;
    void OnBackPressed() override { calls.push_back(this->Class().name + " back"); }
};
struct Home : Page<Home> {};
struct Options : Page<Options> {};

template <class T>
int OrderOf() {
    // Without the word template the compiler would read the < after Get as a comparison, since the
    // type depends on T. An instance must exist.
    return T::Instance()->object.template Get<Canvas>()->sortingOrder;
}

class MenusTest : public FrameworkTest {
protected:
    MenusTest() {
        // Unlisted is left out and gets no template of its own; only the class derived from it has
        // one.
        ComponentClasses::Register<Plain, Kept, Topmost, Fading, BelowUnlisted, Home, Options>();
        WriteAsset("plain.json", R"({"Canvas": {}, "Plain": {}})");
        WriteAsset("kept.json", R"({"Canvas": {}, "Kept": {"DestroyWhenClosed": false}})");
        WriteAsset("top.json",
                   R"({"Canvas": {}, "Topmost": {"IsTopOverAll": true}, "MenuTweenTransition": {}})");
        WriteAsset("fading.json", R"({"template": "ui/kit/screen", "Fading": {}, "MenuTransition": {}})");
        WriteAsset("derived.json", R"({"Canvas": {}, "BelowUnlisted": {}})");
        WriteAsset("home.json", R"({"Canvas": {}, "Home": {}})");
        WriteAsset("options.json", R"({"Canvas": {}, "Options": {}})");
        Place(R"({"MenuManager": {"menuTemplates": ["home", "options"], "dialogTemplates": [
            "plain", "kept", "top", "fading", "derived", "ui/menus/popup_message", "ui/menus/popup_common"]}})");
    }

    void PressBack() {
        InputFeed::KeyChanged(Key::Back, true);
        InputFeed::KeyChanged(Key::Back, false);
        RunFrames(2);
    }
};

TEST_F(MenusTest, EachDialogOpensAboveTheOthersAndTheUpperOneGetsTheBackKey) {
    Plain::Show();
    // This press leaves no entry in the expected record, as Plain is the only thing open. With
    // menus below it, as in MenusStackAndCloseOnlyFromTheTop, the same press does reach Plain.
    PressBack();
    Topmost::Show();
    Kept::Show();
    // IsTopOverAll lifts Topmost to 30000, yet Kept, opened later without that flag, still goes
    // one above it. The extra parentheses keep the macro from splitting the braces at their
    // commas.
    EXPECT_THAT((std::array{OrderOf<Plain>(), OrderOf<Topmost>(), OrderOf<Kept>()}),
                ElementsAre(1, 30000, 30001));
    PressBack();
    // Kept is only deactivated, so it notes no closing, and Topmost is told once more that it is
    // visible.
    Kept::Hide();
    Topmost::Hide();
    EXPECT_THAT(TakeCalls(), ElementsAre("Plain visible", "Topmost visible", "Kept visible", "Kept back",
                                         "Topmost visible", "Topmost closing"));
    RunFrames();
    EXPECT_FALSE(Topmost::Instance());
    EXPECT_FALSE(Kept::Instance()->object.IsActiveSelf());
}

TEST_F(MenusTest, ADialogShownInTheFrameOfItsClosingStays) {
    Plain::Show();
    // No frame runs between hiding and showing. Exactly one component must remain, neither lost to
    // the pending closing nor doubled.
    Plain::Hide();
    Plain::Show();
    RunFrames(2);
    EXPECT_TRUE(Plain::Instance());
    EXPECT_EQ(FindComponents<Plain>().size(), 1u);
}

TEST_F(MenusTest, AMissingTemplateIsNamedAndADerivedClassIsNoMatch) {
    // The template list does hold a BelowUnlisted, which is an Unlisted by inheritance; the lookup
    // must still fail, because it goes by the exact class.
    EXPECT_THAT(ErrorOf(Unlisted::Show), HasSubstr("Unlisted"));
    EXPECT_FALSE(Unlisted::Instance());
}

TEST_F(MenusTest, MenusStackAndCloseOnlyFromTheTop) {
    Home::Open();
    Options::Open();
    EXPECT_FALSE(Home::Instance()->object.IsActiveSelf());
    // Options covers Home, so this call only logs its refusal and Home keeps its place in the
    // stack.
    Home::Close();
    EXPECT_THAT(LogText(), HasSubstr("Home cannot be closed because it is not on top of stack"));

    Plain::Show();
    PressBack();
    Plain::Hide();
    Options::Close();
    PressBack();
    EXPECT_THAT(TakeCalls(), ElementsAre("Plain visible", "Plain back", "Home back"));
    EXPECT_TRUE(Home::Instance()->object.IsActiveSelf());
}

TEST_F(MenusTest, ATransitionClosesAtItsEndEvenWhilePausedUnlessShownAgain) {
    Time::SetScale(0);
    Fading::Show();
    Fading::Hide();
    RunFrames(3);
    // Shown again three frames into its closing transition. The following second is longer than
    // the transition, so a closing that was not called off would have removed the dialog by then.
    Fading::Show();
    RunSeconds(1);
    ASSERT_TRUE(Fading::Instance());
    TakeCalls();

    Fading::Hide();
    RunFrames(3);
    EXPECT_TRUE(Fading::Instance());
    RunSeconds(0.3);
    EXPECT_FALSE(Fading::Instance());
    EXPECT_THAT(TakeCalls(), ElementsAre("Fading closing"));
}

TEST_F(MenusTest, AMessageRunsAllItsActionsOnceEvenForADoubleTap) {
    PopupMessage::Show("Hello");
    // SetAccept adds to the earlier actions, so both run, in the order they were set.
    for (const char* name : {"first", "second"})
        PopupMessage::Instance()->SetAccept([name] { calls.push_back(name); });
    RunSeconds(0.5);
    Tap("Accept");
    // The second tap comes while the popup is already closing and must not run the actions again.
    Tap("Accept");
    RunSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("first", "second"));
    EXPECT_FALSE(PopupMessage::Instance());
}

TEST_F(MenusTest, AQuestionKeepsOnlyItsLastActions) {
    // The second Show replaces the actions of the first, unlike SetAccept on a message, so Cancel
    // runs only "second".
    for (const char* name : {"first", "second"})
        PopupCommon::Show("Sure?", nullptr, [name] { calls.push_back(name); });
    RunSeconds(0.5);
    Tap("Cancel");
    RunSeconds(0.5);
    EXPECT_THAT(calls, ElementsAre("second"));
    EXPECT_FALSE(PopupCommon::Instance());
}

}  // namespace
}  // namespace test
