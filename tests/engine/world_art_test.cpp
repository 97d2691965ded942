/*
 * Goes through the asset folders and loads or places what is there, so a new mesh, material or
 * effect is tested without a change here. AssetsIn supplies the names, and PlaceTemplate turns a
 * name into an object in the scene. A last test compares the backdrop with the space of the
 * course.
 */
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/render_components.h"
#include "support/engine_test.h"

namespace test {
namespace {

class WorldArtTest : public EngineTest {
protected:
    WorldArtTest() { RegisterRenderComponents(); }

    static std::vector<std::string> AssetsIn(std::string_view folder) {
        std::vector<std::string> paths = AssetFiles::List(folder);
        // Cuts the extension off, since the loaders and templates take names without one. A file
        // name without a dot would make erase throw.
        for (std::string& path : paths) path.erase(path.rfind('.'));
        // Without this check an empty folder would pass, as the loops would have nothing to test.
        EXPECT_FALSE(paths.empty());
        return paths;
    }
    static Ref<Object> PlaceTemplate(const std::string& path) {
        return Place(R"({"template": ")" + path + "\"}");
    }
};

TEST_F(WorldArtTest, EveryMeshAndMaterialLoads) {
    for (const std::string& path : AssetsIn("meshes"))
        EXPECT_FALSE(Mesh::Load(path)->Triangles().empty()) << path;
    for (const std::string& path : AssetsIn("materials"))
        EXPECT_EQ(ErrorOf([&] { Material::Load(path); }), "");
}

TEST_F(WorldArtTest, EveryEffectEmits) {
    for (const std::string& path : AssetsIn("effects")) {
        const Ref<ParticleSystem> system = PlaceTemplate(path)->GetInChildren<ParticleSystem>();
        ASSERT_TRUE(system) << path;
        system->Play();
        RunFrames(5);
        EXPECT_GT(system->ParticleCount(), 0) << path;
    }
}

TEST_F(WorldArtTest, TheBackdropKeepsClearOfTheCourse) {
    const Bounds course = Bounds::Between({-150, -40, -150}, {150, 500, 150});
    // One shared corner of the boxes is enough to fail: a piece from x = 140 to 160 at the
    // course's height and depth reaches 10 units into it.
    for (const Ref<MeshRenderer>& piece : PlaceTemplate("scenery/backdrop")->GetAllInChildren<MeshRenderer>())
        EXPECT_FALSE(piece->WorldBounds().Intersects(course)) << piece->Label();
}

}  // namespace
}  // namespace test
