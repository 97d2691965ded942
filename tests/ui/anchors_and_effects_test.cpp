#include "app/components/components.h"
#include "engine/core/application.h"
#include "support/engine_test.h"
#include "ui/dialogs/effects/fade_to_black.h"
#include "ui/dialogs/layout/anchored_texts.h"
#include "ui/dialogs/layout/screen_anchor.h"

namespace test {
namespace {

class AnchorsAndEffectsTest : public EngineTest {
protected:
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
    EXPECT_EQ(icon.AnchoredPosition().x, -56);
    EXPECT_EQ(label.AnchoredPosition().x, 26);
    label.SetSize({200, 100});
    RunFrames();
    EXPECT_EQ(icon.AnchoredPosition().x, -106);
}

TEST_F(AnchorsAndEffectsTest, AScreenAnchorMeasuresFromTheEdgeInTheObjectsOwnWidths) {
    const Ref<Object> root = Place(R"({"children": [
        {"name": "Eye", "position": [0, 0, -10], "Camera": {"orthographic": true}},
        {"name": "Quad", "MeshRenderer": {"mesh": "meshes/quad"}, "ScreenAnchor": {"camera": "Eye",
         "H_align": "right", "H_units": "SpriteUnits", "H_offset": -0.5, "V_align": "center", "V_offset": 0.25}}]})");
    RunFrames();
    const Vec3 rightEdge = root->FindChild("Quad")->Position() + kRight / 2.f;
    const Vec3 pixel = root->GetInChildren<Camera>()->WorldToScreenPoint(rightEdge);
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

}  // namespace
}  // namespace test
