/*
 * Builds small interfaces from JSON, feeds them one finger or simulated time, and checks
 * rectangles, clicks, drawn vertices and captured pixels. Show places the root canvas and runs
 * frames, so a test can read settled layouts. Finger passes one touch phase to the input feed and
 * lets frames handle it; Stroke and Tap are built on it. Expected pixel values follow from the
 * canvas scale of one half, so a size of 200 is 100 pixels on the screen.
 */
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/overlay.h"
#include "engine/ui/animator.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_queries.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    // On the 540 by 960 screen a unit of this canvas is half a pixel.
    void Show(const std::string& children) {
        Place(R"({"name": "Root", "Canvas": {"referenceSize": [1080, 1920]}, "children": [)" + children +
              "]}");
        // The layout has to settle before a test reads a rectangle or sends a touch to it.
        RunFrames();
    }
    template <class T>
    static T& The(std::string_view name) {
        // Neither the object nor the component is checked, so the name must belong to an object
        // that can be found and that carries a T.
        return *FindObject(name)->Get<T>();
    }
    static Rect OnScreen(std::string_view name) { return ScreenRect(*FindObject(name)); }

    void Finger(TouchPhase phase, Vec2 position) {
        InputFeed::FingerChanged(0, phase, position);
        // Each phase gets its own frames; fed together, a press and its release would reach the
        // controls in the same frame.
        RunFrames();
    }
    // The finger goes from one point to the other in equal steps and is lifted at the end. From y
    // = 440 to 570 in 6 frames it moves about 21.7 pixels at a time.
    void Stroke(Vec2 from, Vec2 to, int frames) {
        Finger(TouchPhase::Began, from);
        // With no frames the loop is skipped, which leaves a press and a release on the spot and
        // never divides by zero. The factor 1.f keeps the division from being done in integers.
        for (int frame = 1; frame <= frames; ++frame)
            Finger(TouchPhase::Moved, Lerp(from, to, 1.f * frame / frames));
        Finger(TouchPhase::Ended, to);
    }
    void Tap(Vec2 position) { Stroke(position, position, 0); }
    void CountClicks(std::string_view name) {
        // The handler captures the fixture, so it must not be called after the test has ended. If
        // several objects share the name, it is added to the one that the lookup returns.
        The<Button>(name).onClick.Add(&Entity::Process(), [this] { ++clicks; });
    }

    // The centre of the 540 by 960 screen, where a rectangle without an anchor or position of its
    // own lies.
    static constexpr Vec2 kMiddle{270, 480};
    static constexpr char kButton[] =
        R"({"name": "Play", "LayoutRect": {"size": 200}, "Image": {}, "Button": {},
        "children": [{"Text": {"text": "关卡 1"}}]})";
    int clicks = 0;
};

TEST_F(UiTest, RectanglesFollowTheirAnchorsWhenTheScreenChanges) {
    Show(
        R"({"name": "Corner", "LayoutRect": {"anchor": "topRight", "position": [-20, -40], "size": [200, 100]}},
            {"name": "Band", "LayoutRect": {"anchor": "stretchBottom", "margins": [20, 0, 60, 0], "size": 80}})");
    // Half of 20 and 40 units puts the top right corner at (540 - 10, 960 - 20) = (530, 940). The
    // size of 200 by 100 units then takes off 100 and 50 pixels.
    EXPECT_EQ(OnScreen("Corner"), (Rect{{430, 890}, {530, 940}}));
    EXPECT_EQ(OnScreen("Band"), (Rect{{10, 0}, {510, 40}}));

    // The height stays 960, and so does the scale of one half, although the width alone would give
    // 1280 / 1080. The right edges move with the screen: 1280 - 10 = 1270 and 1280 - 30 = 1250.
    Screen::Resize(1280, 960);
    EXPECT_EQ(OnScreen("Corner"), (Rect{{1170, 890}, {1270, 940}}));
    EXPECT_EQ(OnScreen("Band"), (Rect{{10, 0}, {1250, 40}}));
}

TEST_F(UiTest, MovingCloningAndReparentingKeepTheAnchoredPositionTrue) {
    Show(R"({"name": "Icon", "LayoutRect": {"anchor": "bottomLeft", "size": 40}},
            {"name": "Box", "LayoutRect": {"size": 400, "position": [100, 0]}})");
    LayoutRect& icon = The<LayoutRect>("Icon");
    icon.object.SetPosition({50, 100, 0});
    // The copy keeps the anchored position and not the place on the screen: its (100, 200) now
    // counts from the corner of Box.
    const Ref<LayoutRect> copy = Instantiate(icon, FindObject("Box"));
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(100, 200));
    EXPECT_EQ(copy->AnchoredPosition(), Vec2(100, 200));

    icon.object.SetParent(FindObject("Box"));
    EXPECT_THAT(icon.object.Position(), IsNear({50, 100, 0}));
    // The lower left corner of Box is at pixel (220, 380). The icon stays at (50, 100), which is
    // (-170, -280) from there, or (-340, -560) in canvas units.
    EXPECT_EQ(icon.AnchoredPosition(), Vec2(-340, -560));
    // Keep::LocalPose does the opposite of the plain call: the anchored position stays and the
    // object moves. Counted from the corner of Root, (100, 200) is pixel (50, 100).
    copy->object.SetParent(FindObject("Root"), Keep::LocalPose);
    EXPECT_THAT(copy->object.Position(), IsNear({50, 100, 0}));
}

TEST_F(UiTest, NestedLayoutsSettleAroundAChangedTextInOneFrame) {
    Show(R"({"name": "Row", "LayoutRect": {}, "RowLayout": {"spacing": 10, "padding": 5, "fitWidth": true},
        "children": [{"name": "Icon", "LayoutRect": {"size": 40}}, {"active": false, "LayoutRect": {"size": 99}},
                     {"name": "Count", "LayoutRect": {}, "Text": {"fitWidth": true}}]})");
    The<Text>("Count").text = "1,250";
    // The row's width depends on the text's width, so both have to be worked out, the inner one
    // first, before these frames are over.
    RunFrames();
    const float width = The<Text>("Count").PreferredWidth();
    EXPECT_GT(width, 50);
    // Padding 5 + icon 40 + spacing 10 + text + padding 5 makes the text's width plus 60. The
    // inactive child adds neither its 99 nor a second spacing.
    EXPECT_NEAR(The<LayoutRect>("Row").Size().x, width + 60, 0.01);
    EXPECT_NEAR(OnScreen("Count").min.x - OnScreen("Icon").max.x, 5, 0.01);
}

TEST_F(UiTest, LinesBreakAtBlanksAndBetweenChineseCharacters) {
    const auto lines = [](std::string_view text, float width) {
        std::vector<std::u32string> broken;
        for (const auto& line : TextBlock::Break(text, FontWeight::Bold, width).lines)
            broken.push_back(line.characters);
        return broken;
    };
    // The blank at which a line breaks is dropped, while an empty line between two line breaks is
    // kept.
    EXPECT_THAT(lines("roll the ball\n\ngo", 4), ElementsAre(U"roll the", U"ball", U"", U"go"));
    // Four characters fit the width, as the second line shows, but then the comma would begin a
    // line. The character before it moves down with it.
    EXPECT_THAT(lines("滚动小球，过关", 4.5f), ElementsAre(U"滚动小", U"球，过关"));
    // The last character lacks its third byte. The two bytes left over become a single question
    // mark instead of an error.
    EXPECT_THAT(lines("a\xE5\x85", 9), ElementsAre(U"a?"));
}

TEST_F(UiTest, ALongTextShrinksIntoItsRectangle) {
    Show(R"({"name": "Label", "LayoutRect": {"size": [200, 60]},
             "Text": {"text": "Congratulations", "fontSize": 50, "shrinkToFit": true}})");
    Text& label = The<Text>("Label");
    // PreferredWidth is measured at font size 50, so it is scaled to the size really drawn. The
    // result may lie between 190 and 200: inside the rectangle, but not much smaller than it.
    EXPECT_NEAR(label.PreferredWidth() * label.DrawnFontSize() / 50, 195, 5);
}

// A soft picture takes a quarter of the texels in the page, and is drawn at the same size on the screen.
TEST_F(UiTest, ASoftSpriteIsDrawnFromFewerPixelsAndABadDetailIsAnError) {
    const auto disc = [&](const std::string& name, std::string_view attribute) {
        WriteAsset(name + ".svg",
                   fmt::format(R"(<svg width="64" height="64" {}><circle cx="32" cy="32" r="30"/></svg>)",
                               attribute));
    };
    disc("sharp", "");
    disc("soft", R"(data-detail="0.5")");
    Show(R"({"name": "Sharp", "LayoutRect": {"size": 200}, "Image": {"sprite": "sharp"}},
            {"name": "Soft", "LayoutRect": {"size": 200}, "Image": {"sprite": "soft"}})");
    Object& sharp = *FindObject("Sharp");
    Object& soft = *FindObject("Soft");
    // Measures one picture with the other switched off, so that the vertices of the two don't mix.
    // The texture's u range times its width gives texels; the x range gives pixels on the screen.
    const auto texelsAndPixelsAcross = [&](Object& shown, Object& hidden) {
        shown.SetActive(true);
        hidden.SetActive(false);
        RunFrames();
        Overlay overlay{Screen::Size()};
        Overlay::collect(overlay, nullptr);
        // The limits start far beyond any real value and the wrong way round, so the first vertex
        // replaces both.
        Vec2 low{1e9f}, high{-1e9f};  // the texture's u and the screen's x
        for (const OverlayVertex& corner : overlay.Vertices()) {
            low = glm::min(low, Vec2{corner.uv.x, corner.position.x});
            high = glm::max(high, Vec2{corner.uv.x, corner.position.x});
        }
        // The at(0) throws when nothing was drawn, which ends the test before an empty range is
        // taken for a size.
        return Vec3{(high.x - low.x) * overlay.Batches().at(0).style.texture->Width(), high.y - low.y, 0};
    };
    EXPECT_THAT(texelsAndPixelsAcross(sharp, soft), IsNear({100, 100, 0}));
    // Half the detail gives 50 texels across the same 100 pixels, in both directions a quarter of
    // the area.
    EXPECT_THAT(texelsAndPixelsAcross(soft, sharp), IsNear({50, 100, 0}));

    disc("wrong", R"(data-detail="2")");
    EXPECT_THROW(Sprite::Load("wrong"), AssetError);
}

// A page filled over many frames is mostly pictures of screens gone by, and a larger page would hold more
// memory for good; what a single frame can't fit gets a page of twice the area.
TEST_F(UiTest, AFullAtlasStartsAgainOnTheSmallerPageUnlessASingleFrameFilledIt) {
    float size = 300;
    // The size grows with every call, so each glyph is a new entry that takes room; asking for the
    // same one again might not fill anything.
    const auto add = [&] { return Atlas::OfGlyph(U'W', FontWeight::Bold, size += 1, 0, 0).texture; };
    const Asset<const Texture> first = add();
    Asset<const Texture> page = first;
    // One glyph per round with frames in between, so no single frame needs much of the page. The
    // limit of 100 ends the loop if the page never changes, and the assertion below then fails.
    for (int frame = 0; frame < 100 && page == first; ++frame) {
        RunFrames();
        page = add();
    }
    ASSERT_NE(page, first);
    EXPECT_EQ(page->Width(), first->Width());

    const Asset<const Texture> begun = page;
    // No frames run here, so all these glyphs belong to one frame and none can be given up for
    // another.
    for (int glyph = 0; glyph < 100 && page == begun; ++glyph) page = add();
    ASSERT_NE(page, begun);
    // The areas are compared with a tolerance of a tenth, because a side of whole texels can't
    // always give exactly twice the area.
    EXPECT_NEAR(page->Width() * page->Height(), 2 * begun->Width() * begun->Height(),
                0.1 * page->Width() * page->Height());
}

TEST_F(UiTest, AButtonClicksOnlyWhenNothingStandsInTheWay) {
    Show(kButton);
    CountClicks("Play");
    Button& button = The<Button>("Play");
    const Ref<FadeGroup> group = FindObject("Root")->Add<FadeGroup>();
    // One obstacle at a time: each flag is cleared, tried and set again, so that no flag hides the
    // effect of the next. The two on the group stand on the root and reach the button from above.
    for (bool* allowed : {&button.interactable, &group->interactable, &group->blocksTouches}) {
        *allowed = false;
        Tap(kMiddle);
        EXPECT_THAT(ReachableControls(), IsEmpty());
        *allowed = true;
    }
    // Four more ways to miss a click follow: release outside the button, cancel, and a tap while
    // the event system is off. The counter is checked once for all attempts, so each must have
    // left it at 0.
    Stroke(kMiddle, {10, 10}, 3);
    Finger(TouchPhase::Began, kMiddle);
    Finger(TouchPhase::Canceled, kMiddle);
    const Ref<Object> events = Place(R"({"EventSystem": {}})");
    events->SetActive(false);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 0);

    events->SetActive(true);
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(ReachableControls().size(), 1u);
    EXPECT_EQ(ReachableControls()[0].text, "关卡 1");
    // A control is reported with the text of its child and a point in its middle, where a finger
    // can tap it.
    EXPECT_EQ(ReachableControls()[0].position, kMiddle);
}

TEST_F(UiTest, ANestedCanvasIsTouchedByItsOwnOrder) {
    Show(std::string{R"({"name": "Dialog", "Canvas": {"sortingOrder": 1}, "Image": {}},)"} + kButton);
    // Dialog comes first among the children and would lie below Play; its order of 1 lifts it
    // above.
    EXPECT_EQ(TouchedObjectAt(kMiddle), FindObject("Dialog"));
    // With equal orders the place among the children decides again, and the later one, Play, is on
    // top.
    The<Canvas>("Dialog").sortingOrder = 0;
    EXPECT_EQ(TouchedObjectAt(kMiddle), FindObject("Play"));
    // At scale zero the button covers no point and its label can't be read, so the touch falls
    // through to Dialog.
    FindObject("Play")->SetLocalScale({});
    EXPECT_EQ(TouchedObjectAt(kMiddle), FindObject("Dialog"));
    EXPECT_THAT(VisibleTexts(), IsEmpty());
}

TEST_F(UiTest, AHandlerMayDestroyItsButtonAndThrow) {
    Show(kButton);
    // The handler belongs to the process and not to the button, whose whole canvas it destroys
    // while the click is still being delivered.
    The<Button>("Play").onClick.Add(&Entity::Process(), [] {
        FindObject("Root")->DestroyNow();
        throw std::runtime_error{"broken handler"};
    });
    // Set before the tap, since the exception is thrown during it.
    expectedFaults = 1;
    Tap(kMiddle);
    EXPECT_FALSE(EventSystem::IsOverInterface(kMiddle));
}

TEST_F(UiTest, TogglesAndSlidersFollowTheFinger) {
    Show(R"({"name": "Sound", "LayoutRect": {"anchor": "bottomLeft", "size": 100}, "Image": {},
             "Toggle": {"onView": "Tick"}, "children": [{"name": "Tick"}]},
            {"name": "Volume", "LayoutRect": {"size": [400, 60]}, "Image": {},
             "Slider": {"maxValue": 10, "wholeNumbers": true, "fill": "."}})");
    EXPECT_FALSE(FindObject("Tick"));
    Tap({20, 20});
    EXPECT_TRUE(FindObject("Tick"));
    // The slider spans x from 170 to 370, so 332 stands for 0.81 of 10, rounded to 8. The finger
    // ends far below the control, which goes on following it until release.
    Stroke(kMiddle, {332, 300}, 4);
    EXPECT_EQ(The<Slider>("Volume").value, 8);
    // The fill shows the rounded value, 8 of 10, and not the finger's 0.81.
    EXPECT_FLOAT_EQ(The<Image>("Volume").fillAmount, 0.8f);
}

TEST_F(UiTest, AFlingCancelsTheClickGlidesOnAndComesToRestAtTheEnd) {
    Show(R"({"name": "List", "LayoutRect": {"size": 400}, "RectMask": {}, "ScrollView": {"content": "Cells"},
        "children": [{"name": "Cells", "LayoutRect": {"anchor": "stretchTop"},
                      "GridLayout": {"cellSize": [400, 300], "fitHeight": true}}]})");
    for (int cell = 0; cell < 4; ++cell) Place(kButton)->SetParent(FindObject("Cells"), Keep::LocalPose);
    CountClicks("Play");
    ScrollView& list = The<ScrollView>("List");
    // The view shows y from 380 to 580 and a cell is 150 pixels high, so the first cell fits and
    // the second is cut off at 380. The third begins at 280, out of sight.
    EXPECT_EQ(VisibleTexts().size(), 2u);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 1);
    // This point lies in the second cell but below the mask, which cuts touches as well as
    // pictures.
    EXPECT_FALSE(TouchedObjectAt({270, 300}));

    // The content follows the finger, so the first button is still under it at release. It is the
    // drag, and not leaving the button, that cancels the click.
    Stroke({270, 440}, {270, 570}, 6);
    EXPECT_EQ(clicks, 0);
    // Of 600 pixels of content 400 can scroll. A drag of 130 takes away at most 0.325 of that.
    EXPECT_GT(list.NormalizedPosition().y, 0.5f);
    RunSeconds(2);
    EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
    const Vec3 rest = list.content->object.Position();
    RunFrames();
    // Exact equality: once at rest, the list must not creep on by tiny steps.
    EXPECT_EQ(list.content->object.Position(), rest);

    list.SetVerticalPosition(1);
    // A wobble of 3 pixels is too short for a drag and still counts as a click.
    Stroke(kMiddle, kMiddle + 3.f, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiTest, FilledImagesCoverTheirShareInOneDrawCall) {
    WriteAsset("box.svg",
               R"(<svg width="32" height="32" data-border="8 8 8 8"><rect width="32" height="32"/></svg>)");
    Show(R"({"name": "Bar", "LayoutRect": {"size": 200}, "Image": {"sprite": "box"}})");
    Image& bar = The<Image>("Bar");
    for (const Image::Fill fill : {Image::Fill::Horizontal, Image::Fill::Vertical, Image::Fill::Radial}) {
        // An angle swept round the centre of a square covers an equal share of its area at whole
        // eighths of a turn, as these amounts are. At a sixteenth the wedge would be smaller than
        // its share.
        for (const float amount : {0.125f, 0.75f, 1.f}) {
            bar.fill = fill;
            bar.fillAmount = amount;
            Overlay overlay{Screen::Size()};
            Overlay::collect(overlay, nullptr);
            const auto corner = [&](size_t at) {
                return Vec3{overlay.Vertices()[overlay.Indices()[at]].position, 0};
            };
            float area = 0;
            // Every three indices make a triangle, and half the length of the cross product is its
            // area. Overlapping triangles would count twice and exceed the expected sum, 1250
            // pixels for an eighth.
            for (size_t at = 0; at < overlay.Indices().size(); at += 3)
                area += Length(Cross(corner(at + 1) - corner(at), corner(at + 2) - corner(at))) / 2;
            EXPECT_NEAR(area, 100 * 100 * amount, 1) << EnumName(fill);
            EXPECT_EQ(overlay.Batches().size(), 1u);
        }
    }
}

TEST_F(UiTest, ACameraDrawsItsMaskedCanvasIntoItsTextureAlone) {
    Show(R"({"name": "Card", "Camera": {"enabled": false, "clearMode": "Color", "backgroundColor": "#0000ff"},
        "children": [{"Canvas": {"camera": "Card", "referenceSize": [990, 612]}, "children": [
            {"LayoutRect": {"anchor": "stretchLeft", "size": [100, 0]}, "RectMask": {},
             "children": [{"LayoutRect": {"size": 2000}, "Image": {"color": "#ff0000"}, "Text": {"text": "1"}}]}]}]})");
    // 495 by 306 is half the reference size, so the strip of 100 units ends after 50 pixels:
    // column 49 is red, column 50 shows the background. The mask cuts the much larger picture
    // there.
    const Bitmap card = Graphics::Capture(The<Camera>("Card"), 495, 306);
    EXPECT_EQ(card.At(49, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(card.At(50, 10), (Pixel{0, 0, 255, 255}));
    // What the camera draws into its picture must neither show on the screen nor take touches
    // there.
    EXPECT_THAT(VisibleTexts(), IsEmpty());
    EXPECT_FALSE(EventSystem::IsOverInterface({10, 10}));
}

TEST_F(UiTest, AnAnimatorRunsItsStatesAndCuesWhileTheGameIsPaused) {
    Show(
        R"({"name": "Menu", "FadeGroup": {}, "children": [{"name": "Panel"}], "Animator": {"unscaledTime": true,
        "states": {"Show": {"next": "Idle", "tracks": [{"property": "Alpha", "keys": [[0, 0], [0.5, 1]]},
                       {"target": "Panel", "property": "Scale", "keys": [[0, 0], [0.5, 2, "InQuad"]]}]},
                   "Idle": {"loop": true, "cues": [[0, "Bonus", 2], [0.2, "Bonus", 3], [0.4, "Bonus", 5]]}}}})");
    Animator& animator = The<Animator>("Menu");
    std::vector<std::string> seen;
    animator.stateExited.Add(&animator, [&](const std::string& state) { seen.push_back(state); });
    animator.cueReached.Add(&animator,
                            [&](const AnimationCue& cue) { seen.push_back(std::to_string(cue.value)); });
    Time::SetScale(0);
    animator.Play("Show");
    EXPECT_EQ(animator.CurrentLength(), 0.5f);
    // The first key holds as soon as Play returns: no frame has run, yet the panel's scale is
    // already 0.
    EXPECT_FALSE(IsVisible(*FindObject("Panel")));
    RunSeconds(0.25);
    EXPECT_NEAR(The<FadeGroup>("Menu").alpha, 0.5, 1e-3);
    // InQuad at half time gives 0.25, and 0.25 * 2 = 0.5. The alpha beside it runs evenly and is
    // also 0.5.
    EXPECT_THAT(FindObject("Panel")->LocalScale(), IsNear(Vec3{0.5f}, 1e-3f));
    RunSeconds(0.75);
    animator.speed = 0;
    RunSeconds(1);
    // Show ends at 0.5 s, which leaves Idle another 0.5 s. Its last cue sets its length to 0.4, so
    // 2, 3 and 5 are followed by the 2 of the next round; starting over isn't an exit. At speed 0
    // nothing is added.
    EXPECT_THAT(seen, ElementsAre("Show", "2", "3", "5", "2"));
    EXPECT_THAT(ErrorOf([&] { animator.Play("Spin"); }), testing::HasSubstr("Spin"));
}

}  // namespace
}  // namespace test
