/*
 * Instantiates the interface templates on a portrait canvas and measures the touch area of the
 * resulting buttons, then plays the hide and show states of two screens with game time stopped.
 * The fixture registers the framework's classes before a test places its first template. Sizes and
 * alphas are read only after frames have run.
 */
#include "app/components/components.h"
#include "engine/core/time.h"
#include "engine/scene/template.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace test {
namespace {

class InterfaceKitTest : public EngineTest {
protected:
    InterfaceKitTest() { app::RegisterFramework(); }
};

TEST_F(InterfaceKitTest, EveryTemplateRunsAndItsControlsAreAFingerWide) {
    constexpr float kFinger = 130;
    const Ref<Object> canvas = Place(R"({"template": "ui/kit/portrait"})");
    const std::vector<Template> kit = Template::AllIn("ui/kit");
    ASSERT_FALSE(kit.empty());
    for (const Template& piece : kit) piece.Instantiate(canvas);
    RunFrames(2);

    const auto buttons = canvas->GetAllInChildren<Button>();
    ASSERT_FALSE(buttons.empty());
    for (const Ref<Button>& button : buttons) {
        // Padding counts on both sides, hence twice: a 100 by 90 button with 20 of padding
        // measures 140 by 130 and just passes.
        const Vec2 size = button->GetLayoutRect().Size() + 2 * button->object.Get<Graphic>()->touchPadding;
        EXPECT_GE(std::min(size.x, size.y), kFinger) << button->object.Name();
    }
}

TEST_F(InterfaceKitTest, ScreensHideAndShowWhileTheGameIsPaused) {
    Time::SetScale(0);
    for (const std::string name : {"screen", "popup"}) {
        const Ref<Object> screen = Place(R"({"template": "ui/kit/)" + name + R"("})");
        for (const auto& [state, alpha] : {std::pair{"Hide", 0.f}, {"Show", 1.f}}) {
            screen->Get<Animator>()->Play(state);
            // The time scale is zero, so the alpha can only arrive if the animator runs on
            // unscaled time.
            RunSeconds(0.5);
            EXPECT_FLOAT_EQ(screen->Get<FadeGroup>()->alpha, alpha) << name << " " << state;
        }
    }
}

}  // namespace
}  // namespace test
