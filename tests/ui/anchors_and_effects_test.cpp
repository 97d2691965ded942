/*
 * Builds small interface objects from JSON, steps the engine and checks where they end up and what
 * they show. Place makes the object tree, RunFrames and RunSeconds give its components time to
 * act, and the expectations read positions, text or visibility back from the same objects.
 * References taken before a step are used again after it, so a test can change a size or send a
 * touch and then look at the effect. The bubble test also sets Globals::appState, which lies
 * outside its own objects.
 */
#include "app/components/components.h"
#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "framework/events/global_event_manager.h"
#include "framework/globals.h"
#include "support/engine_test.h"
#include "ui/dialogs/effects/blurred_screen.h"
#include "ui/dialogs/effects/fade_to_black.h"
#include "ui/dialogs/effects/test_all_ui_events.h"
#include "ui/dialogs/layout/anchored_texts.h"
#include "ui/dialogs/layout/screen_anchor.h"
#include "ui/menus/in_game/hud_parts.h"

namespace test {
namespace {

using framework::AppState;
using framework::GlobalEventManager;
using framework::Globals;

class AnchorsAndEffectsTest : public EngineTest {
protected:
    // The JSON names components such as AnchorImageText, so the game's own ones are registered
    // before a test body places anything.
    AnchorsAndEffectsTest() { app::RegisterGameComponents(); }
};

TEST_F(AnchorsAndEffectsTest, AnImageAndAGrowingTextStayCentredTogether) {
    const Ref<Object> row = Place(R"({"LayoutRect": {"size": 300}, "children": [
        {"name": "Anchor", "LayoutRect": {"size": 300}, "AnchorImageText": {"image": "Icon", "text": "Label"}},
        {"name": "Icon", "LayoutRect": {"size": 40}, "Image": {}},
        {"name": "Label", "LayoutRect": {"size": 100}, "Text": {}}]})");
    LayoutRect& icon = *row->FindChild("Icon")->Get<LayoutRect>();
    LayoutRect& label = *row->FindChild("Label")->Get<LayoutRect>();
    RunFrames();
    // Icon, gap and label take 40 + 12 + 100 = 152, which spans -76 to 76 about the centre. The
    // icon's middle is then -76 + 20, and the label's 76 - 50.
    EXPECT_EQ(icon.AnchoredPosition().x, -56);
    EXPECT_EQ(label.AnchoredPosition().x, 26);
    label.SetSize({200, 100});
    RunFrames();
    // The three now take 252, so the icon moves out to -126 + 20.
    EXPECT_EQ(icon.AnchoredPosition().x, -106);
}

TEST_F(AnchorsAndEffectsTest, TwoTextsKeepToTheLeftEdgeWhicheverGrows) {
    const Ref<Object> row = Place(R"({"LayoutRect": {"size": 300}, "children": [
        {"name": "Anchor", "LayoutRect": {"size": 300},
         "AnchorTextText": {"text1": "Count", "text2": "Unit", "horizontalAlign": "left", "text2YOffset": 5}},
        {"name": "Count", "LayoutRect": {"size": 60}, "Text": {}},
        {"name": "Unit", "LayoutRect": {"size": 100}, "Text": {}}]})");
    LayoutRect& count = *row->FindChild("Count")->Get<LayoutRect>();
    LayoutRect& unit = *row->FindChild("Unit")->Get<LayoutRect>();
    RunFrames();
    // The left edge of the 300 is -150, so the first text's middle is -150 + 30. It ends at -90,
    // and after a gap of 2 the second one's middle is -88 + 50.
    EXPECT_EQ(count.AnchoredPosition(), (Vec2{-120, 0}));
    EXPECT_EQ(unit.AnchoredPosition(), (Vec2{-38, 5}));
    count.SetSize({100, 60});
    RunFrames();
    // Grown to 100, the first text ends at -50 and pushes the second one's middle to -48 + 50.
    EXPECT_EQ(count.AnchoredPosition().x, -100);
    EXPECT_EQ(unit.AnchoredPosition().x, 2);
}

TEST_F(AnchorsAndEffectsTest, AScreenAnchorMeasuresFromTheEdgeInTheObjectsOwnWidths) {
    const Ref<Object> root = Place(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"orthographic": true}},
        {"name": "Quad", "MeshRenderer": {"mesh": "meshes/quad"}, "ScreenAnchor": {"camera": "Eye",
         "H_align": "right", "H_units": "SpriteUnits", "H_offset": -0.5, "V_align": "center", "V_offset": 0.25}}]})");
    RunFrames();
    // Half a width in from the right edge puts the quad's right side, not its middle, on the edge
    // of the screen.
    const Vec3 rightEdge = root->FindChild("Quad")->Position() + kRight / 2.f;
    const Vec3 pixel = root->GetInChildren<Camera>()->WorldToScreenPoint(rightEdge);
    // The vertical offset is a share of the screen: 0.5 + 0.25 of its height. The depth of 10 is
    // the distance from the camera at z -10 to the quad at 0.
    EXPECT_THAT(pixel, IsNear({Screen::Size() * Vec2{1, 0.75f}, 10}, 0.1f));
}

TEST_F(AnchorsAndEffectsTest, TheFadingQuadIsDrawnOnlyWhileItHasAlpha) {
    const Ref<Object> quad = Place(R"({"name": "FadeToBlack", "FadeToBlack": {},
        "MeshRenderer": {"mesh": "meshes/quad", "materials": ["materials/gold"]}})");
    RunFrames();
    ui::FadeToBlack::GetInstance()->FadeIn(1, Ease::Linear);
    RunSeconds(0.5);
    EXPECT_TRUE(quad->Get<Renderer>()->IsEnabled());
    ui::FadeToBlack::GetInstance()->FadeOut(0.1f, Ease::Linear);
    RunSeconds(1);
    EXPECT_FALSE(quad->Get<Renderer>()->IsEnabled());
}

TEST_F(AnchorsAndEffectsTest, TheEventListShowsTheNewestFirstAndKeepsItsLength) {
    ui::TestAllUIEvents& list =
        *Place(R"({"TestAllUIEvents": {"textBox": "."}, "Text": {}})")->Get<ui::TestAllUIEvents>();
    list.NewEvent("opened");
    list.NewEvent("closed");
    // A reference to the live text, so it shows the later events too.
    const std::string& text = list.textBox->text;
    EXPECT_LT(text.find("closed"), text.find("opened"));
    for (int i = 0; i < 200; ++i) list.NewEvent("点击");
    // Counts characters, not bytes: in UTF-8 a byte of the form 10xxxxxx only continues a
    // character, and both characters of this event take three bytes.
    EXPECT_EQ(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }), 2000);
}

TEST_F(AnchorsAndEffectsTest, AFloatingCoinTextGoesByItself) {
    const Ref<Object> floating = Place(R"({"UITextCoin": {"label": ".", "duration": 1}, "Text": {}})");
    floating->Get<ui::UITextCoin>()->SetText(5);
    EXPECT_EQ(floating->Get<Text>()->text, "+5");
    // With a duration of 1 the object must still exist at 0.9 and be gone at 1.1. The reference
    // turns false once its object is destroyed.
    RunSeconds(0.9);
    EXPECT_TRUE(floating);
    RunSeconds(0.2);
    EXPECT_FALSE(floating);
}

TEST_F(AnchorsAndEffectsTest, TheOldSkyButtonHidesItself) {
    const Ref<Object> button = Place(R"({"ButtonChangeSkyBox": {"skyboxs": ["materials/sky/noon"]}})");
    RunFrames();
    EXPECT_FALSE(button->IsActiveSelf());
}

TEST_F(AnchorsAndEffectsTest, TheBlurredBackdropNeedsACameraAndComesUpUntilHidden) {
    const Ref<Object> backdrop = Place(R"({"BlurredScreen": {}})");
    RunFrames();
    ui::BlurredScreen& blur = *backdrop->Get<ui::BlurredScreen>();
    // With no source camera the backdrop has to stay off and log the reason.
    ui::BlurredScreen::Show();
    EXPECT_FALSE(blur.targetActive);
    EXPECT_THAT(LogText(), testing::HasSubstr("Source Camera NOT FOUND"));

    blur.sourceCamera = Place(R"({"Camera": {}})")->Get<Camera>();
    blur.run = true;
    RunFrames();
    EXPECT_TRUE(blur.targetActive);
    EXPECT_EQ(backdrop->Position(), (Vec3{0.5f, 0.5f, 0}));
    // Hiding works at once, with no frame run before the check.
    ui::BlurredScreen::Hide();
    EXPECT_FALSE(blur.targetActive);
}

TEST_F(AnchorsAndEffectsTest, AnInfoBubbleClosesAtATouchButNotAtTheOneThatOpenedIt) {
    Globals::appState = AppState::menu;
    const Ref<Object> bubble =
        Place(R"({"Canvas": {}, "FadeGroup": {}, "BubbleWildcardInfo": {"alpha": 1}})");
    RunFrames();
    // This touch plays the one that opened the bubble, so half a second later the bubble must
    // still be up. The next touch is the one that closes it.
    GlobalEventManager::FireOneTouchBegin({});
    RunSeconds(0.5);
    EXPECT_TRUE(bubble->IsActiveSelf());
    GlobalEventManager::FireOneTouchBegin({});
    RunSeconds(0.5);
    EXPECT_FALSE(bubble->IsActiveSelf());
}

}  // namespace
}  // namespace test
