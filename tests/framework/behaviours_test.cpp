/*
 * Places small scenes and templates that use the framework's behaviours, lets time run and checks
 * what is left of the objects, their scale, texts, log and sounds. Expected values depend on
 * whether a behaviour runs on scaled or real time, so several tests stop the time scale and go on
 * stepping. Where a test repeats itself for several names, it destroys its object before the next
 * round.
 */
#include "engine/core/application.h"
#include "engine/render/renderer.h"
#include "engine/render/sky.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "framework/behaviours/calculate_object_bound.h"
#include "framework/behaviours/game_extensions.h"
#include "framework/behaviours/inert_components.h"
#include "framework/behaviours/sprite_manager.h"
#include "framework/currency/currency_system.h"
#include "framework/user_prefs.h"
#include "game_support/framework_test.h"

namespace test {
namespace {

using namespace framework;
using testing::ElementsAre;

using BehavioursTest = FrameworkTest;

TEST_F(BehavioursTest, CopiesAndAuthoringAidsLeaveTheScene) {
    WriteAsset("scenes/props.json", R"({"children": [
        {"name": "Keeper", "Indestructible": {}}, {"name": "Twin", "OnlyOne": {}}, {"name": "Twin", "OnlyOne": {}},
        {"DestroyIfPlay": {}}, {"DestroyIfDevice": {}}, {"EditorTemporary": {}},
        {"EditorTemporary": {"lateDestroy": true}}, {"DestroyIfNoChildren": {}},
        {"name": "Group", "DestroyIfNoChildren": {}, "children": [{"HideInGame": {}}]}]})");
    // Every load brings a Keeper and two Twins, yet one of each may remain after the second. A
    // single load would not show whether the kept object and the newly loaded one are told apart.
    for (int load = 0; load < 2; ++load) {
        Scenes::Load("props");
        // The frames give removals that don't happen at once, such as the one marked lateDestroy,
        // time to take place.
        RunFrames(2);
    }
    std::vector<std::string> names;
    for (const Ref<Object>& root : World::Current().Roots()) names.push_back(root->Name());
    // Group survives because it has a child, even one that is hidden in the game.
    EXPECT_THAT(names, ElementsAre("Keeper_INDESTRUCTIBLE_", "Twin", "Group"));
}

TEST_F(BehavioursTest, TheAspectScalerFollowsItsLineBeyondItsEnds) {
    // The scale rises by 0.27 for each unit of width over height: 4:3 gives 1 and 16:9 gives 1.12.
    // At 2:1 the line simply goes on, 1 + 0.27 * 0.667 = 1.18, and isn't held at 1.12.
    for (const auto& [width, scale] : {std::pair{1440, 1.f}, {1920, 1.12f}, {2160, 1.18f}}) {
        Screen::Resize(width, 1080);
        const Ref<Object> panel = Place(R"({"UIAspectScaler": {}})");
        RunFrames();
        EXPECT_THAT(panel->LocalScale(), IsNear(Vec3{scale}, 1e-3f)) << width;
        // The scaler does its work once and then removes itself from the object.
        EXPECT_TRUE(panel->Components().empty());
    }
}

TEST_F(BehavioursTest, BoundsCoverOnlyEnabledRenderers) {
    const Ref<Object> pair = Place(R"({"children": [
        {"position": [4, 0, 0], "MeshRenderer": {"mesh": "meshes/cube"}},
        {"position": [6, 0, 0], "MeshRenderer": {"mesh": "meshes/cube"}}]})");
    // Cubes of size 1 at x = 4 and x = 6 reach from 3.5 to 6.5, so the centre is 5 and the size 3.
    EXPECT_EQ(CalculateObjectBound::GetBounds(*pair), (Bounds{{5, 0, 0}, {3, 1, 1}}));
    for (const Ref<Renderer>& renderer : pair->GetAllInChildren<Renderer>()) renderer->SetEnabled(false);
    EXPECT_EQ(CalculateObjectBound::GetBounds(*pair), Bounds{});
}

TEST_F(BehavioursTest, TheSpriteManagerIsLookedForUntilItIsThere) {
    // The failed search must not be remembered, or the manager placed next would not be found.
    EXPECT_FALSE(SpriteManager::GetInstance());
    Place(R"({"template": "SpriteManager"})");
    EXPECT_EQ(SpriteManager::GetInstance()->spritePoints.size(), 6u);
}

TEST_F(BehavioursTest, SnappingScrollsOnlyAlongTheViewsAxis) {
    const Ref<Object> view = Place(R"({"LayoutRect": {"size": 200}, "ScrollView": {"content": "Items"},
        "children": [{"name": "Items", "LayoutRect": {"size": [200, 900]},
                      "children": [{"name": "Row", "LayoutRect": {"position": [30, -250]}}]}]})");
    GameExtensions::SnapTo(*view->Get<ScrollView>(), *FindObject("Row"));
    // The vertical distance becomes 0, while the row's sideways offset of 30 stays as it was.
    EXPECT_THAT(FindObject("Row")->Position() - view->Position(), IsNear({30, 0, 0}));
}

TEST_F(BehavioursTest, AKitButtonShrinksWhilePausedAndClicksOnce) {
    Spawn("services/sound_manager");
    Place(R"({"template": "ui/kit/portrait", "children": [
        {"template": "ui/kit/button", "name": "Go", "Button": {"interactable": true}}]})");
    const Ref<Object> button = FindObject("Go");
    // The entry in the scene changes the template's button and must not add a second one, which
    // would click twice.
    EXPECT_EQ(button->GetAll<Widget>().size(), 2u);  // the image, and one button
    Time::SetScale(0);
    RunFrames();

    Finger(TouchPhase::Began, "Go");
    // The time scale is 0 here, so the button has to shrink on real time to reach 0.9.
    RunSeconds(0.2);
    EXPECT_THAT(button->LocalScale(), IsNear(Vec3{0.9f}));
    Finger(TouchPhase::Ended, "Go");
    RunSeconds(0.3);
    EXPECT_THAT(button->LocalScale(), IsNear(Vec3{1}));
    // The first sound comes from the sound manager's start and the second from the tap.
    EXPECT_THAT(heard, ElementsAre("bg01", "click"));
}

TEST_F(BehavioursTest, AToucherAnswersOnlyItsFirstPress) {
    for (const std::string toucher : {"UIToucher", "UIButtonOneTouch"}) {
        Place(R"({"name": "Pad", "Canvas": {}, "Image": {}, "CalculateObjectBound": {}, ")" + toucher +
              R"(": {"OnTouch": "CalculateObjectBound.FitParent"}})");
        RunFrames();
        // Splitting at a word gives one piece more than the word occurs, so each new mention in
        // the log raises the count by one.
        const size_t before = Split(LogText(), "Center").size();
        Tap("Pad");
        Tap("Pad");
        // Two taps, one more mention: the second press no longer reached the method named in
        // OnTouch.
        EXPECT_EQ(Split(LogText(), "Center").size(), before + 1) << toucher;
        // The next toucher's object has the same name, and a leftover one could receive its taps.
        FindObject("Pad")->DestroyNow();
    }
}

TEST_F(BehavioursTest, DevelopmentAidsHideOnlyTheirOwnObjects) {
    Place(R"({"EnableOnDevelopment": {"_objects": ["Console", "Grid"]},
        "children": [{"name": "Console"}, {"name": "Grid"}, {"name": "Title"}]})");
    RunFrames();
    EXPECT_FALSE(FindObject("Console"));
    EXPECT_FALSE(FindObject("Grid"));
    EXPECT_TRUE(FindObject("Title"));
}

// Classes that scenes and tools go by, which do nothing themselves: whatever they are asked, the object,
// its children and the saved values stay as they were.
TEST_F(BehavioursTest, MarkersLeaveTheirObjectAndTheSavedValuesAlone) {
    // Each entry is a piece of JSON that is put between the name and the children of the holder.
    // It may hold more than one component, as the last one does.
    const std::string markers[] = {
        R"("Test": {})",
        R"("AudioManager": {})",
        R"("AudioPlayer": {})",
        R"("RemoveAllChilds": {})",
        R"("ClearPrefs": {})",
        R"("SampleLog": {})",
        R"("GameMaster": {})",
        R"("LevelGateTrigger": {})",
        R"("LevelConvertPellmarch": {})",
        R"("LevelConvertSplitter": {})",
        R"("ButtonGiftBox": {})",
        R"("FinishAnimationTrigger": {})",
        R"("LevelStart": {"particles": "Child"})",
        R"("Animator": {"states": {"Show": {"tracks": []}}, "initial": "Show"}, "MenuAnimationStateMachine": {})"};
    // A value that differs from the default of 0 used below, so a cleared entry would be noticed.
    UserPrefs::setInt("level", 7);
    for (const std::string& marker : markers) {
        const Ref<Object> holder =
            Place(R"({"name": "Holder", )" + marker + R"(, "children": [{"name": "Child"}]})");
        RunSeconds(0.5);
        // This one is also called directly, since waiting alone would not show that its method
        // leaves the child in place.
        if (const Ref<RemoveAllChilds> remover = holder->Get<RemoveAllChilds>()) remover->DoIt();
        RunFrames();
        EXPECT_TRUE(holder->IsActiveInHierarchy()) << marker;
        EXPECT_TRUE(holder->FindChild("Child")) << marker;
        EXPECT_EQ(UserPrefs::getInt("level", 0), 7) << marker;
        holder->DestroyNow();
    }
}

TEST_F(BehavioursTest, SpinnersAndTheSkyTurnOnScaledTime) {
    const Ref<Object> spinner = Place(R"({"rotation": [0, 20, 0], "AutoRotation": {"speed": [0, 1, 0]},
        "Sky": {"material": "materials/sky/noon"}, "SkyboxAutoRotation": {}})");
    RunSeconds(1);
    Time::SetScale(0);
    RunSeconds(1);
    // A speed of 1 turns 100 degrees in a second: 20 + 100 = 120. The second with the time stopped
    // adds nothing; on real time it would be 220.
    EXPECT_NEAR(spinner->EulerAngles().y, 120, 0.1f);
    EXPECT_NEAR(Sky::Current()->GetFloat("_Rotation"), 0.25f, 0.01f);
    // The sky turns a material of its own. If it wrote to the loaded one, every later user of that
    // asset would start with a turned sky.
    EXPECT_EQ(Assets::Load<Material>("materials/sky/noon")->GetFloat("_Rotation"), 0);
}

TEST_F(BehavioursTest, OneCurrencyLabelJumpsAndTheOtherCountsOnceTimeRuns) {
    CurrencySystem::SetCurrency(0, 1000);
    const Text& plain = *Place(R"({"Text": {}, "LabelCurrency": {}})")->Get<Text>();
    const Text& counting = *Place(R"({"Text": {}, "LabelCurrencyTween": {}})")->Get<Text>();
    // Lets the counting label reach 1,000 first, so that the next change starts from a known
    // number.
    RunSeconds(1.1);

    Time::SetScale(0);
    CurrencySystem::AddCurrency(0, 500);
    RunSeconds(1);
    EXPECT_EQ(plain.text, "1,500");
    EXPECT_EQ(counting.text, "1,000");
    Time::SetScale(1);
    RunSeconds(0.5);
    // Half way through a count of one second, out-quad gives 1000 + 500 * 0.75 = 1375. An even
    // count would show 1,250 and fail.
    EXPECT_THAT(counting.text, testing::StartsWith("1,3"));
    RunSeconds(0.6);
    EXPECT_EQ(counting.text, "1,500");
}

}  // namespace
}  // namespace test
