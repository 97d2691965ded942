/*
 * Draws small scenes and checks single pixels, whole pictures or the counts that
 * Graphics::LastFrame() keeps. The fixture provides a camera that looks along z at the origin over
 * a blue background, Flat() and Cube() fill the scene, and PixelAt() finds where a world point
 * lands in a newly captured picture. The counts tell of the latest frame, so they are read right
 * after the capture they belong to. Many tests draw the same scene twice, with one change in
 * between, and compare the two, which makes them independent of exact shades.
 */
#include <fstream>

#include "engine/core/application.h"
#include "engine/display/display.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/sky.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::HasSubstr;

// Captures made without a size of their own are this wide and high.
constexpr int kSide = 96;
constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// Compares all four channels, alpha included, and allows each just under 0.02, about 5 steps of
// 255, for rounding and blending.
MATCHER_P(Shows, color, "") {
    const Color off = arg.ToColor() - color;
    *result_listener << fmt::format("is {}, {}, {}, {}", arg.r, arg.g, arg.b, arg.a);
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b), std::abs(off.a)}) < 0.02f;
}

// A camera 10 units before the origin, on a small screen with a blue background.
class DrawingTest : public EngineTest {
protected:
    // Members are initialised before this body runs, so the camera already exists when the screen
    // takes its size.
    DrawingTest() { Screen::Resize(kSide, kSide); }

    // Unlit, so that a pixel shows the material's colour itself. Each call makes a new material;
    // renderers that are to be merged have to share the result of one call.
    static Asset<Material> Flat(Color color, Blend blend = Blend::Opaque) {
        const Asset<Material> material = Material::Create("Unlit", blend);
        material->SetColor("_Color", color);
        return material;
    }

    // The mesh has sides of 1, so the scale is the size: a cube at z 0.5 with a depth of 1 has its
    // front at z 0.
    static Ref<MeshRenderer> Cube(Vec3 position, Asset<Material> material, Vec3 scale = Vec3{1}) {
        const Ref<MeshRenderer> cube =
            Place(R"({"MeshRenderer": {"mesh": "meshes/cube"}})")->Get<MeshRenderer>();
        cube->SetMaterial(std::move(material));
        cube->object.SetLocalPose(position, {}, scale);
        return cube;
    }

    // Each call captures a new picture, so changes made since the last call show, and
    // Graphics::LastFrame() then describes this picture. The point itself isn't tested for being
    // hidden: whatever is in front of it is what is seen.
    Pixel PixelAt(Vec3 point) const {
        const Vec3 pixel = camera->WorldToScreenPoint(point);
        return Graphics::Capture().At(FloorToInt(pixel.x), FloorToInt(pixel.y));
    }

    Ref<Camera> camera =
        Place(R"({"position": [0, 0, -10], "Camera": {"clearMode": "Color", "backgroundColor": "#0000ff"}})")
            ->Get<Camera>();
};

TEST_F(DrawingTest, MergedRenderersFollowEveryChange) {
    const Asset<Material> red = Flat(kRed);
    std::vector<Ref<MeshRenderer>> cubes;
    for (int x = -4; x <= 4; x += 2) cubes.push_back(Cube({x, 2, 0}, red));
    EXPECT_THAT(PixelAt({2, 2, 0}), Shows(kRed));
    // Five cubes in fewer than five calls: only merging can do that. The changes that follow then
    // have to get through to the merged geometry.
    const int mergedCalls = Graphics::LastFrame().drawCalls;
    EXPECT_LT(mergedCalls, 5);

    // One cube each is moved, disabled, recoloured and destroyed, and the fifth is left alone.
    // OwnMaterial() must affect its own renderer only, so the fifth has to stay red.
    cubes[0]->object.SetPosition({-4, -2, 0});
    cubes[1]->SetEnabled(false);
    cubes[2]->OwnMaterial().SetColor("_Color", kGreen);
    cubes[3]->object.DestroyNow();
    // Both the old and the new place of the moved cube are looked at, as a stale copy would still
    // be drawn at the old one.
    const std::pair<Vec3, Color> expected[] = {{{-4, 2, 0}, kBlue}, {{-4, -2, 0}, kRed}, {{-2, 2, 0}, kBlue},
                                               {{0, 2, 0}, kGreen}, {{2, 2, 0}, kBlue},  {{4, 2, 0}, kRed}};
    for (const auto& [point, color] : expected) EXPECT_THAT(PixelAt(point), Shows(color)) << point.x;

    camera->cullingMask = LayerMask::Of({"Default"});
    cubes[4]->object.SetLayer(Layers::Named("Preview"));
    EXPECT_THAT(PixelAt({4, 2, 0}), Shows(kBlue));
}

// A window's frame may be held back until the next frame's shadows are handed over: nothing of the next
// frame may reach the screen before then.
TEST_F(DrawingTest, TheNextFrameLeavesTheScreenAloneUntilTheLastOneIsShown) {
    // The pipeline is created here directly, and it needs the graphics context to exist first.
    Display::RequireContext();
    // A pipeline of the test's own can draw to a texture in place of the window, which the test
    // can read in the middle of a frame.
    gl::Pipeline pipeline;
    const Asset<RenderTexture> screen = RenderTexture::Create(kSide, kSide);
    const auto middle = [&] { return screen->ReadPixels().At(kSide / 2, kSide / 2); };
    const Ref<MeshRenderer> cube = Cube({}, Flat(kRed), Vec3{3});
    pipeline.DrawFrame(screen.get());
    ASSERT_THAT(middle(), Shows(kRed));

    cube->SetMaterial(Flat(kGreen));
    int shown = 0;
    // The callback marks the moment when the last frame is shown. Inside it the target must still
    // be red, although the cube is already green; the green may arrive only after it returns. The
    // counter proves that the callback, and so the check within it, ran exactly once.
    pipeline.DrawFrame(screen.get(), [&] {
        ++shown;
        EXPECT_THAT(middle(), Shows(kRed));
    });
    EXPECT_EQ(shown, 1);
    EXPECT_THAT(middle(), Shows(kGreen));
}

// Two squares side by side, each a part of its own; double-sided materials, as the order of corners is
// arbitrary.
TEST_F(DrawingTest, MergedRenderersDrawEachPartInItsOwnMaterial) {
    std::vector<Vec3> corners;
    for (const float left : {-1.f, 0.f})
        corners.insert(corners.end(), {{left, -1, 0}, {left + 1, -1, 0}, {left + 1, 1, 0}, {left, 1, 0}});
    const auto twoSquares =
        std::make_shared<Mesh>(corners, std::vector<Vec3>(8, Vec3{0, 0, -1}), std::vector<Vec2>(8),
                               std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7});
    // The first six indices, two triangles, are the left square; the second part starts at index 6
    // and is the right one. Materials are matched to the parts in this order.
    twoSquares->SetPartStarts({6});
    std::vector<Asset<Material>> materials{Flat(kRed), Flat(kGreen)};
    for (const Asset<Material>& material : materials) material->isDoubleSided = true;
    const auto place = [&](Vec3 position) {
        const Ref<MeshRenderer> renderer = Cube(position, materials[0]);
        renderer->SetMesh(twoSquares);
        renderer->SetMaterials(materials);
    };
    // Looks at the middle of each square and at a point half a unit past the right edge, which
    // must show the background.
    const auto expectColours = [&](Vec3 centre) {
        EXPECT_THAT(PixelAt(centre - Vec3{0.5f, 0, 0}), Shows(kRed)) << centre.x;
        EXPECT_THAT(PixelAt(centre + Vec3{0.5f, 0, 0}), Shows(kGreen)) << centre.x;
        EXPECT_THAT(PixelAt(centre + Vec3{1.5f, 0, 0}), Shows(Color{0, 0, 1})) << centre.x;
    };
    place({-3, 0, 0});
    place({3, 0, 0});
    expectColours({-3, 0, 0});
    expectColours({3, 0, 0});
    const int calls = Graphics::LastFrame().drawCalls;

    // The third renderer appears at its place without adding a draw call, so it has joined the
    // others, and each part has kept its own colour.
    place({0, 3, 0});
    expectColours({0, 3, 0});
    expectColours({-3, 0, 0});
    EXPECT_EQ(Graphics::LastFrame().drawCalls, calls) << "merged";
}

TEST_F(DrawingTest, OnlyTheFrontsAreDrawnEvenWhenMirrored) {
    const Asset<Material> lit = Material::Create("Lit");
    Cube({-3, 0, 0}, lit, Vec3{2});
    const Pixel front = PixelAt({-3, 0, -1});
    // A negative scale on one axis turns the corners' order round, so culling has to be turned as
    // well, or the back would be drawn and the front left out.
    const Ref<MeshRenderer> mirrored = Cube({3, 0, 0}, lit, {-2, 2, 2});
    EXPECT_EQ(PixelAt({3, 0, -1}), front) << "merged";
    // After a move the renderer is drawn by itself, which is a second path that must treat
    // mirroring the same. A shift of 0.1 keeps the point on the same face, so the pixel must be
    // equal.
    mirrored->object.Translate({0, 0.1f, 0});
    EXPECT_EQ(PixelAt({3, 0, -1}), front) << "loose";

    // This cube surrounds the camera, which sees only the backs of its sides, so the background
    // must show through.
    Cube({0, 0, -10}, Flat(kRed), Vec3{3});
    EXPECT_THAT(PixelAt({0, 3, 0}), Shows(kBlue)) << "from inside";
}

// Near things are handed over before the sky and far ones after it: either way, a renderer's later
// material draws over its first, and both over the sky.
TEST_F(DrawingTest, ALaterMaterialCoversTheFirstNearOrFarAndBothTheSky) {
    camera->clearMode = ClearMode::Skybox;
    // Fog is switched off, as it would tint the far cube and spoil the comparison of colours.
    const auto clear = [](Color color) {
        const Asset<Material> material = Flat(color);
        material->SetFloat("_Fog", 0);
        return material;
    };
    // One distance for each side of the divide. The size grows with the distance, 0.6 at 6 and 4.5
    // at 45, so the cube looks equally large in both rounds.
    for (const float distance : {6.f, 45.f}) {
        const Vec3 centre{0, 0, distance - 10};
        const Ref<MeshRenderer> cube = Cube(centre, clear(kRed), Vec3{distance / 10});
        // The mesh gets one material more than it needs, and the second is drawn over the first at
        // the very same depth. With the first alone, red must be back.
        cube->SetMaterials({clear(kRed), clear(kGreen)});
        EXPECT_THAT(PixelAt(centre), Shows(kGreen)) << distance << " m";
        cube->SetMaterials({clear(kRed)});
        EXPECT_THAT(PixelAt(centre), Shows(kRed)) << distance << " m";
        // Left active, the near cube would hide the far one.
        cube->object.SetActive(false);
    }
}

TEST_F(DrawingTest, ALongerLevelTakesNoMoreToDraw) {
    camera->clearMode = ClearMode::Skybox;
    const Asset<Material> floor = Material::Create("Lit");
    std::vector<int> triangles;
    // Kept outside the loop, so that the second round goes on at 200 and lengthens the same floor
    // to 2000. The added cubes lie too far off to be drawn and must not raise the triangle count.
    int z = 0;
    for (const int length : {200, 2000}) {
        for (; z < length; z += 2) Cube({0, -2, z}, floor);
        Graphics::DrawFrame();
        triangles.push_back(Graphics::LastFrame().triangles);
    }
    EXPECT_EQ(triangles[0], triangles[1]);
}

TEST_F(DrawingTest, ACasterDarkensTheGroundBehindItOnly) {
    // The light is turned by 45 degrees, so a shadow moves as far sideways as it travels in depth.
    // From the caster at z -3 it falls on the wall, whose face is at z 0, around x 3. The same
    // spot on the other side must not change at all.
    Place(R"({"Light": {}, "rotation": [0, 45, 0]})");
    Cube({0, 0, 0.5f}, Material::Create("Lit"), {12, 12, 1});
    const Pixel open = PixelAt({3, 0, 0});
    const Ref<MeshRenderer> caster = Cube({0, 0, -3}, Flat(kRed));
    EXPECT_LT(PixelAt({3, 0, 0}).r, open.r - 40);
    EXPECT_EQ(PixelAt({-3, 0, 0}), open);
    // Without its shadow the caster must leave the spot exactly as it was before.
    caster->SetCastsShadows(false);
    EXPECT_EQ(PixelAt({3, 0, 0}), open);
}

// What lies beyond the shadow map has a program of its own, which must light it the same.
TEST_F(DrawingTest, GroundBeyondTheShadowsIsLitAsOpenGroundWithinThem) {
    Place(R"({"Light": {}})");
    const Asset<Material> lit = Material::Create("Lit");
    const Ref<MeshRenderer> near = Cube({0, 0, 0.5f}, lit, {12, 12, 1});
    const Pixel open = PixelAt({0, 0, 0});
    // Makes sure that the light has an effect, as two black pixels would be equal too.
    EXPECT_GT(open.r, 100);
    // The near wall would hide the far one. The far wall faces the same way and is larger, so that
    // it still fills the middle of the picture from 70 units away.
    near->SetEnabled(false);
    Cube({0, 0, 60.5f}, lit, {60, 60, 1});
    EXPECT_THAT(PixelAt({0, 0, 60}), Shows(open.ToColor()));
}

// Gloss and paint are rare beyond the shadow map, so there they keep the program of what lies within the
// map's reach, whose look-ups must find no shadow where the map doesn't reach, whatever the map holds.
TEST_F(DrawingTest, RareSurfacesBeyondTheShadowsNeedNoProgramOfTheirOwnAndAreUnshadowed) {
    const Asset<Material> glossy = Material::Create("Lit");
    glossy->SetFloat("_Gloss", 0.5f);
    const Asset<Material> painted = Material::Create("Lit");
    // A single texel of half-transparent green paints the whole surface evenly.
    painted->SetTexture("_PaintTex", Texture::FromBitmap({1, 1, Pixel::From(kGreen.WithAlpha(0.5f))}));
    const Ref<Light> light = Place(R"({"Light": {}})")->Get<Light>();
    for (const Asset<Material>& rare : {glossy, painted}) {
        SCOPED_TRACE(rare == glossy ? "gloss" : "paint");
        // The round before left the strength at 0.
        light->shadowStrength = 1;
        const Ref<MeshRenderer> near = Cube({0, 0, 0.5f}, rare, {12, 12, 1});
        const Ref<MeshRenderer> caster = Cube({0, -2, -5}, Flat(kRed));
        // Drawn for its effects and not its pixel: it links the program for this surface near the
        // camera and fills the shadow map with the caster. Without it, the check for no newly
        // linked programs would fail.
        PixelAt({});
        near->object.DestroyNow();
        const Ref<MeshRenderer> far = Cube({0, 0, 60.5f}, rare, {60, 60, 1});
        const Pixel shadowed = PixelAt({0, 0, 60});
        EXPECT_EQ(Graphics::LastFrame().programsLinked, 0);
        // With the strength at 0 no shadow can darken anything. An equal pixel therefore means
        // that there was none on the far wall before, though the caster was still in the scene.
        light->shadowStrength = 0;
        EXPECT_EQ(PixelAt({0, 0, 60}), shadowed);
        caster->object.DestroyNow();
        far->object.DestroyNow();
    }
}

TEST_F(DrawingTest, BlendedSurfacesAreDrawnFromTheBack) {
    // The nearer cube is created first, so the order of creation would give the wrong result. From
    // the back, blue plus green is (0, 1, 1), and half red over it is (0.5, 0.5, 0.5). The other
    // way round, green would come out as 1.
    Cube({0, 0, -2}, Flat(kRed.WithAlpha(0.5f), Blend::Transparent));
    Cube({0, 0, 0}, Flat(kGreen, Blend::Additive));
    EXPECT_THAT(PixelAt({}), Shows(Color{0.5f, 0.5f, 0.5f}));
}

TEST_F(DrawingTest, TheOverlayIsClippedGreyedAndPatched) {
    const Asset<Texture> atlas = Texture::FromBitmap({1, 2, Pixel::From(kRed)}, {TextureWrap::Clamp, false});
    // The callback belongs to the camera and runs for each picture, so the second capture is built
    // anew from the changed atlas.
    Overlay::collect.Add(camera.Get(), [&](Overlay& overlay, const Camera*) {
        // The rectangle is 40 wide but is clipped at 20, so x 10 shows the atlas and x 30 the
        // background.
        overlay.AddRect({atlas, Rect{{0, 0}, {20, 40}}}, {{0, 0}, {40, 40}}, Color::White());
        overlay.AddRect({.isGrey = true}, {{50, 0}, {60, 10}}, kGreen);
    });
    EXPECT_THAT(Graphics::Capture().At(10, 35), Shows(kRed));

    // Replaces the upper of the two texels while the texture is in use: the upper half of the
    // rectangle has to turn green and the lower stay red.
    atlas->Patch({1, 1, Pixel::From(kGreen)}, 0, 1);
    const Bitmap picture = Graphics::Capture();
    EXPECT_THAT(picture.At(10, 35), Shows(kGreen));
    EXPECT_THAT(picture.At(10, 5), Shows(kRed));
    EXPECT_THAT(picture.At(30, 5), Shows(kBlue));
    // Green counts 0.587 towards brightness, so as grey it has that value in all three channels.
    EXPECT_THAT(picture.At(55, 5), Shows(Color{0.587f, 0.587f, 0.587f}));
}

// Passes the camera's picture through whatever shader its material has. The pipeline asks
// ChangesImage() whether there is anything to do, so a strength of 0 takes the effect out of the
// frame.
class Tint : public Component, public ImageEffect {
public:
    bool ChangesImage() const override { return material->GetFloat("_Strength") > 0; }
    void OnRenderImage(const Asset<RenderTexture>& source, const Asset<RenderTexture>& destination) override {
        Graphics::Blit(source, destination, *material);
    }

    Asset<Material> material = Material::Create("Hidden/Negative");
};

TEST_F(DrawingTest, EffectsReworkThePictureAndCostNothingWhenIdle) {
    const Ref<Tint> tint = camera->object.Add<Tint>();
    // Set while another shader is in use; the value has to outlast the changes of shader until the
    // last case. There it halves each channel's distance from 0.5: 0 becomes 0.25 and 1 becomes
    // 0.75.
    tint->material->SetFloat("_Cont", 0.5f);
    const std::pair<const char*, Color> cases[] = {
        {"Hidden/Negative", {1, 1, 0}},
        {"Hidden/Greyscale", {0.114f, 0.114f, 0.114f}},
        {"Hidden/Sepia", {0.13f, 0.11f, 0.08f}},
        {"Hidden/Contrast&Brightness", {0.25f, 0.25f, 0.75f}},
    };
    for (const auto& [shader, color] : cases) {
        tint->material->SetShader(Shader::Find(shader));
        EXPECT_THAT(PixelAt({}), Shows(color)) << shader;
    }

    const int calls = Graphics::LastFrame().drawCalls;
    tint->material->SetFloat("_Strength", 0);
    EXPECT_THAT(PixelAt({}), Shows(kBlue));
    // The pass of the effect is gone altogether, and not merely drawn without a visible change.
    EXPECT_EQ(Graphics::LastFrame().drawCalls, calls - 1);
}

TEST_F(DrawingTest, ALaterCameraDrawsOverItsViewportOnly) {
    // Stands 50 units aside, so that the cameras don't see each other's things. It is drawn later
    // for its greater depth and clears depth only, so the first camera's blue remains wherever its
    // cube isn't.
    Place(
        R"({"position": [50, 0, -10], "Camera": {"depth": 1, "clearMode": "Depth", "viewportMin": [0.5, 0.5]}})");
    Cube({50, 0, 0}, Flat(kRed), Vec3{3});
    for (const EdgeSmoothing mode :
         {EdgeSmoothing::None, EdgeSmoothing::Filter, EdgeSmoothing::Multisample}) {
        Graphics::edgeSmoothing = mode;
        // In a picture of 200 by 100 the viewport starts at (100, 50). The three points are its
        // middle, a corner of it without the cube, and a pixel just below it.
        const Bitmap picture = Graphics::Capture(200, 100);
        EXPECT_THAT(picture.At(150, 75), Shows(kRed));
        EXPECT_THAT(picture.At(105, 55), Shows(kBlue));
        EXPECT_THAT(picture.At(100, 48), Shows(kBlue));
    }
    EXPECT_EQ(Screen::Width(), kSide);
}

TEST_F(DrawingTest, ACameraRendersToATextureThatSurvivesAsAPngOrAJpeg) {
    Cube({0, 3, 0}, Flat(kRed), Vec3{2});
    // A disabled camera takes no part in ordinary frames but can still be captured by name.
    camera->SetEnabled(false);
    camera->backgroundColor = kGreen.WithAlpha(0.5f);
    const std::filesystem::path file = DataFolder() / "cards/card.png";
    ASSERT_TRUE(Graphics::Capture(*camera, 60, 40).Write(file));
    const Bitmap card = Bitmap::Read(file);
    EXPECT_EQ(Bitmap::ReadSize(file), Vec2(60, 40));
    // The cube is above the middle, so looking at both halves also shows that the picture isn't
    // saved upside down. The lower one checks that a PNG keeps its alpha.
    EXPECT_THAT(card.At(30, 30), Shows(kRed));
    EXPECT_THAT(card.At(30, 10), Shows(kGreen.WithAlpha(0.5f)));
    ASSERT_TRUE(card.Write(DataFolder() / "card.jpg"));
    EXPECT_THAT(ReadFile(DataFolder() / "card.jpg").value(), testing::StartsWith("\xff\xd8\xff"));
    // The folder of this path is a file, so nothing can be written there; the failure is returned
    // and not thrown.
    EXPECT_FALSE(card.Write(DataFolder() / "card.jpg/inside.png"));

    // A link planted at the card's name is replaced, not written through.
    const std::filesystem::path victim = DataFolder() / "victim.txt",
                                planted = DataFolder() / "cards/planted.png";
    std::ofstream{victim} << "untouched";
    std::filesystem::create_symlink(victim, planted);
    ASSERT_TRUE(card.Write(planted));
    EXPECT_EQ(ReadFile(victim), "untouched");
    EXPECT_FALSE(std::filesystem::is_symlink(planted));
    EXPECT_EQ(Bitmap::ReadSize(planted), Vec2(60, 40));

    camera->targetTexture = RenderTexture::Create(60, 40);
    camera->RenderWithShader(Shader::Find("Silhouette"));
    EXPECT_THAT(camera->targetTexture->ReadPixels().At(30, 30), Shows(Color{0, 0, 0, 0.4f}));
}

TEST_F(DrawingTest, TheSkyChangesWithItsMaterial) {
    camera->clearMode = ClearMode::Skybox;
    // Nothing stands at this point, so the pixel belongs to the sky.
    const Pixel day = PixelAt({0, 5, 0});
    Sky::Set(Assets::Load<Material>("materials/sky/night"));
    EXPECT_LT(PixelAt({0, 5, 0}).g, day.g / 2);
}

TEST_F(DrawingTest, TheSkyTurnsByItsRotation) {
    camera->clearMode = ClearMode::Skybox;
    const Bitmap before = Graphics::Capture();
    Sky::Current()->SetFloat("_Rotation", 40);
    EXPECT_NE(Graphics::Capture().Pixels(), before.Pixels());
}

TEST_F(DrawingTest, DebugLinesLastOneFrame) {
    const Bitmap empty = Graphics::Capture();
    // Whole pictures are compared, so the lines are noticed wherever they fall.
    DebugLines::AddWireBox({{}, Vec3{4}}, kRed);
    EXPECT_NE(Graphics::Capture().Pixels(), empty.Pixels());
    RunFrames();
    EXPECT_EQ(Graphics::Capture().Pixels(), empty.Pixels());
}

TEST_F(DrawingTest, RaysAndScreenPointsAgreeAndNarrowScreensKeepTheirWidth) {
    camera->object.SetEulerAngles({20, 10, 0});
    const Vec3 point{2, -3, 1};
    for (const bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        // Projects the point and goes back along the ray through that pixel. At the point's own
        // distance from the ray's origin the ray must meet it again, in either projection.
        const Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(point));
        EXPECT_THAT(ray.PointAt(Distance(ray.origin, point)), IsNear(point, 1e-3f));

        // The width stays and only the height grows, so a point must keep its x: a taller screen
        // shows more above and below, and cuts nothing off at the sides.
        Screen::Resize(540, 960);
        const float x = camera->WorldToScreenPoint(point).x;
        Screen::Resize(540, 1260);
        EXPECT_NEAR(camera->WorldToScreenPoint(point).x, x, 0.01f);
    }
}

TEST_F(DrawingTest, BrokenMaterialsSayWhere) {
    // An unknown shader, an unknown property, a texture that doesn't exist, and a material based
    // on itself. The message has to give the file first and then the path to the faulty entry.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"shader": "Shiny"})", "shader"},
        {R"({"properties": {"_Colour": "#ffffff"}})", "properties._Colour"},
        {R"({"properties": {"_MainTex": "textures/none"}})", "properties._MainTex"},
        {R"({"base": "broken"})", "base"},
    };
    for (const auto& [text, place] : cases) {
        // The same name is used in every round, so a failed load must leave nothing behind that
        // answers for the next.
        WriteAsset("broken.json", text);
        EXPECT_THAT(ErrorOf([] { Material::Load("broken"); }),
                    HasSubstr(std::string{"broken.json: "} + place));
    }
}

}  // namespace
}  // namespace test
