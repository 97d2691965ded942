#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace test {
namespace {

using testing::HasSubstr;

class MeshFileTest : public SandboxTest {
protected:
    // Returns a copy, so the mesh outlives the next rewrite of the file. An error in the JSON
    // surfaces here, which is why the error tests call this inside ErrorOf.
    Mesh Read(std::string_view json) const {
        WriteAsset("part.json", json);
        return *Mesh::Load("part");
    }
};

// Measured from a point off every axis, so that a hole or a face turned inwards changes it.
float Volume(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.Positions()[mesh.Triangles()[i]] - Vec3{3, 5, 7}; };
    float volume = 0;
    // Each triangle adds the signed volume of the tetrahedron it spans with the chosen point, a
    // sixth of the triple product. On a closed surface the parts outside the solid cancel out.
    for (size_t i = 0; i < mesh.Triangles().size(); i += 3)
        volume += Dot(corner(i), Cross(corner(i + 1), corner(i + 2))) / 6;
    return volume;
}

int NormalsAgainstTheirFace(const Mesh& mesh) {
    const auto corner = [&](size_t i) { return mesh.Positions()[mesh.Triangles()[i]]; };
    int count = 0;
    for (size_t i = 0; i < mesh.Triangles().size(); ++i) {
        // Rounds down to the triangle's first corner: index 5 gives 3. The count is therefore of
        // corners, up to three for a triangle.
        const size_t first = i - i % 3;
        const Vec3 facing = Cross(corner(first + 1) - corner(first), corner(first + 2) - corner(first));
        // 0.6 allows a smooth normal to lean about 53 degrees from its flat face. Writing it as a
        // negated "greater" also counts a triangle without area, whose normalized normal is not a
        // number and fails every comparison.
        count += !(Dot(glm::normalize(facing), mesh.Normals()[mesh.Triangles()[i]]) > 0.6f);
    }
    return count;
}

TEST_F(MeshFileTest, SolidsAreClosedAndFaceOutwards) {
    // The volumes come from formulas. A box of size 2 with bevel 1 is a ball of radius 1; a
    // quarter torus is 2 * pi^2 * 2 * 1^2 / 4 = pi^2; the half ring swept over 2 is (4 - 1) * pi /
    // 2 * 2 = 3 pi. The negative scale mirrors the sphere, so its triangles must be turned round
    // to keep the volume positive.
    const std::pair<const char*, float> solids[] = {
        {R"({"shape": "box", "size": [1, 2, 3]})", 6},
        {R"({"shape": "box", "size": 2, "bevel": 1, "bevelSegments": 8})", kPi * 4 / 3},
        {R"({"shape": "wedge", "size": [1, 2, 3]})", 3},
        {R"({"mesh": "meshes/sphere", "scale": [-2, 2, 2]})", kPi * 4 / 3},
        {R"({"mesh": "meshes/capsule"})", kPi / 4 + kPi / 6},
        {R"({"mesh": "meshes/cylinder", "faceted": true})", kPi / 4},
        {R"({"shape": "cylinder", "radius": 1, "topRadius": 0, "height": 3})", kPi},
        {R"({"shape": "torus", "radius": 2, "tubeRadius": 1, "tubeSegments": 32, "angle": 90})", kPi * kPi},
        {R"({"shape": "lathe", "profile": [[0, 0], [1, 0], [1, 2], [0, 2]]})", 2 * kPi},
        {R"({"shape": "extrusion", "outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [1, 0]]})", 3},
        {R"({"shape": "extrusion", "outline": [{"radius": 1}], "depth": 2, "bevel": 0.05})", 2 * kPi},
        {R"({"shape": "sweep", "profile": [{"from": 180, "to": 360, "radius": 2}, {"from": 360, "to": 180, "radius": 1}],
             "path": [{"length": 2}]})",
         3 * kPi},
        {R"({"shape": "sweep", "profile": [{}], "path": [{"turn": -90, "radius": 2}, {"rise": 90, "radius": 2}]})",
         kPi * kPi / 2},
        {R"({"parts": [{"shape": "box", "repeat": {"count": 3, "position": [2, 0, 0]}}]})", 3},
    };
    for (const auto& [json, volume] : solids) {
        SCOPED_TRACE(json);
        const Mesh mesh = Read(json);
        // Two percent leaves room for flat facets, which cut a little off a curved solid.
        EXPECT_NEAR(Volume(mesh), volume, volume * 0.02f);
        EXPECT_EQ(NormalsAgainstTheirFace(mesh), 0);
    }
}

TEST_F(MeshFileTest, APathTurnsRightAndRises) {
    const Mesh mesh = Read(R"({"shape": "sweep", "closed": false, "profile": [[0, 0], [-1, 0]],
                               "path": [{"length": 1}, {"turn": 90, "radius": 2}, {"rise": 90, "radius": 3}]})");
    EXPECT_THAT(mesh.Normals().front(), IsNear(kUp));
    // The path goes to (0, 0, 1), turns right to (2, 0, 3) and rises to (5, 3, 3). The last
    // profile point lies 1 to the left, which is forward when heading right, hence z = 4.
    EXPECT_THAT(mesh.Positions().back(), IsNear({5, 3, 4}));
    EXPECT_THAT(mesh.Normals().back(), IsNear(-kRight));
}

TEST_F(MeshFileTest, ListedVerticesKeepTheirOrderAndAreTurnedWithoutCrumbs) {
    const Mesh mesh =
        Read(R"({"shape": "vertices", "rotation": [90, 0, 0], "uv": {"scale": 2, "offset": [0, 1]},
        "vertices": [[0, 0, 0, 0, 0, -1, 0, 0], [1, 0, 0, 0, 0, -1, 1, 0], [0, 1, 0, 0, 0, -1, 0, 1]],
        "faces": [[0, 1, 2]]})");
    EXPECT_THAT(mesh.Positions(), testing::ElementsAre(IsNear({}), IsNear(kRight), IsNear(kForward)));
    // Compared exactly, not nearly: a quarter turn computed with a rounded cosine would leave a
    // tiny sideways part in the normal.
    EXPECT_EQ(Horizontal(mesh.Normals()[0]), Vec3{});
    // (1, 0) * 2 + (0, 1) = (2, 1), so the scale is applied before the offset.
    EXPECT_EQ(mesh.Uvs()[1], Vec2(2, 1));
    EXPECT_EQ(NormalsAgainstTheirFace(mesh), 0);
}

TEST_F(MeshFileTest, TrianglesAreGroupedByMaterial) {
    const Mesh mesh = Read(R"({"parts": [{"shape": "quad", "material": 2},
        {"shape": "box", "faceMaterials": [{"facing": [0, 1, 0], "material": 1}]}]})");
    // A box has 12 triangles, or 36 indices; its top face takes 6 of them for material 1 and
    // leaves 30.
    EXPECT_EQ(mesh.Part(0).size(), 30);
    ASSERT_EQ(mesh.Part(1).size(), 6);
    for (const size_t index : mesh.Part(1)) EXPECT_EQ(mesh.Normals()[index], kUp);
    // The quad is the first part, so its four vertices have the indices 0 to 3.
    EXPECT_THAT(mesh.Part(2), testing::Each(testing::Lt(4)));
}

TEST_F(MeshFileTest, AStandInIsDrawnFromItsDistanceOnAndForgottenWhenTheMeshChanges) {
    WriteAsset("far.json", R"({"parts": [{"shape": "box"}, {"shape": "quad", "material": 1}]})");
    WriteAsset("part.json", R"({"distant": {"mesh": "far", "beyond": 10},
        "parts": [{"shape": "sphere"}, {"shape": "quad", "material": 1}]})");
    const Asset<Mesh> mesh = Mesh::Load("part");
    EXPECT_EQ(&mesh->ForDistance(9, 1), mesh.get());
    const Mesh& far = mesh->ForDistance(11, 1);
    EXPECT_EQ(far.Triangles().size(), 36 + 6);
    // Twice the size is seen as well from twice as far.
    EXPECT_EQ(&mesh->ForDistance(19, 2), mesh.get());
    // The distance is divided by the size: 19 / 2 = 9.5 is still short of 10, while 21 / 2 = 10.5
    // is past it.
    EXPECT_EQ(&mesh->ForDistance(21, 2), &far);
    EXPECT_EQ(&mesh->ForShadow(), &far);

    mesh->SetUvs(std::vector<Vec2>(mesh->Positions().size(), Vec2{0.5f}));
    EXPECT_EQ(&mesh->ForDistance(100, 1), mesh.get());
    EXPECT_EQ(&mesh->ForShadow(), mesh.get());

    const std::pair<const char*, const char*> cases[] = {
        {R"({"distant": {"mesh": "nothing"}, "shape": "box"})", "distant.mesh: there is no mesh"},
        {R"({"distant": {"mesh": "far"}, "shape": "box"})",
         "distant.mesh: a mesh's distant stand-in must have"},
        {R"({"distant": {"mesh": "far", "near": 3}, "parts": [{"shape": "box"}, {"shape": "quad", "material": 1}]})",
         "distant.near: unknown key"},
        {R"({"parts": [{"distant": {"mesh": "far"}, "shape": "box"}]})", "parts[0].distant: unknown key"},
    };
    for (const auto& [json, message] : cases) EXPECT_THAT(ErrorOf([&] { Read(json); }), HasSubstr(message));
}

TEST_F(MeshFileTest, AStandInMayHaveItsOwnForFartherOffButNotStandInForItself) {
    WriteAsset("farther.json", R"({"shape": "box"})");
    WriteAsset("far.json",
               R"({"distant": {"mesh": "farther", "beyond": 40}, "shape": "sphere", "segments": 8})");
    WriteAsset("part.json", R"({"distant": {"mesh": "far", "beyond": 10}, "shape": "sphere"})");
    const Asset<Mesh> mesh = Mesh::Load("part");
    const Mesh& far = mesh->ForDistance(11, 1);
    const Mesh& farther = mesh->ForDistance(41, 1);
    EXPECT_LT(far.Triangles().size(), mesh->Triangles().size());
    EXPECT_EQ(farther.Triangles().size(), 36);
    // At twice the size the limits 10 and 40 become 20 and 80, so 79 still picks the middle mesh
    // and 81 the last.
    const std::pair<float, const Mesh*> choices[] = {
        {9, mesh.get()}, {39, &far}, {79, &far}, {81, &farther}, {1000, &farther}};
    for (const auto& [distance, chosen] : choices) {
        EXPECT_EQ(&mesh->ForDistance(distance, 2), chosen) << distance << " m at twice the size";
    }
    // The simplest casts the shadow.
    EXPECT_EQ(&mesh->ForShadow(), &farther);

    // Closes a ring over three files: part leads to far, far to farther, and farther back to part.
    // Loading has to find the loop through the files in between.
    WriteAsset("farther.json", R"({"distant": {"mesh": "part"}, "shape": "box"})");
    EXPECT_THAT(ErrorOf([&] { Mesh::Load("part"); }),
                HasSubstr("distant.mesh: the mesh stands in for itself"));
}

TEST_F(MeshFileTest, ErrorsNameTheFileAndThePlace) {
    // The expected text gives the place as a path into the JSON, with list positions counted from
    // 0. The self-including case relies on the helper saving under the name "part".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"shape": "blob"}]})", "part.json: parts[0].shape: unknown shape"},
        {R"({"shape": "box", "radius": 1})", "part.json: radius: unknown key"},
        {R"({"shape": "sphere", "segments": 0})", "part.json: segments: expected a number from 3"},
        {R"({"parts": [{"shape": "polygon", "outline": [[0, 0], [1, 1]]}]})",
         "parts[0]: the outline has too few"},
        {R"({"shape": "vertices", "vertices": [], "faces": [[0, 1, 2]]})",
         "faces[0][0]: there is no such vertex"},
        {R"({"mesh": "part"})", "part.json: mesh: the mesh includes itself"},
        {R"({"mesh": "nothing"})", "part.json: mesh: there is no mesh"},
    };
    for (const auto& [json, message] : cases) EXPECT_THAT(ErrorOf([&] { Read(json); }), HasSubstr(message));
}

}  // namespace
}  // namespace test
