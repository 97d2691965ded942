#include <functional>

#include <fmt/format.h>

#include "engine/render/mesh.h"
#include "engine/render/shapes/shape_reader.h"

namespace engine {
namespace {

// The mesh files being read, each included by the one before.
using OpenFiles = std::vector<std::string>;

// What only the top of a mesh file may say, read from its keys.
using ReadTop = std::function<void(PartKeys&)>;

MeshBuilder ReadPart(const Json& json, const OpenFiles& files, const ReadTop& readTop = {});

// An included file's stand-in is the concern of the file itself, not of the mesh that includes it.
MeshBuilder ReadMeshFile(
    const std::string& path, OpenFiles files,
    const ReadTop& readTop = [](PartKeys& keys) { keys.Find("distant"); }) {
    // The list is this call's own copy, so two parts side by side may include the same mesh; only
    // an include inside itself is caught.
    files.push_back(path);
    return ReadPart(AssetFiles::ReadJson(path + ".json"), files, readTop);
}

MeshBuilder ReadGeometry(PartKeys& keys, const OpenFiles& files) {
    if (const std::optional<Json> parts = keys.Find("parts")) {
        MeshBuilder mesh;
        for (const Json& part : parts->Items()) mesh.Append(ReadPart(part, files));
        return mesh;
    }
    if (const std::optional<Json> included = keys.Find("mesh")) {
        const std::string& path = included->Text();
        if (std::ranges::count(files, path) > 0) included->Fail("the mesh includes itself");
        if (!AssetFiles::Find(path + ".json")) included->Fail(fmt::format("there is no mesh \"{}\"", path));
        return ReadMeshFile(path, files);
    }
    return ReadShape(keys.Require("shape"), keys);
}

Mat4 ReadPlacement(PartKeys& keys) {
    const Vec3 scale = keys.Triple("scale", Vec3{1});
    if (scale.x * scale.y * scale.z == 0) keys.Require("scale").Fail("a scale can't be 0");
    return ComposeMatrix(keys.Triple("position"), Euler(keys.Triple("rotation")), scale);
}

void MapTexture(MeshBuilder& mesh, const Json& json) {
    PartKeys keys{json};
    if (keys.Flag("project")) mesh.ProjectUvs();
    mesh.TransformUvs(keys.Pair("scale", Vec2{1}), keys.Number("rotation"), keys.Pair("offset"));
    keys.RejectOthers();
}

// The number for the whole part goes first, so that the rules can then override it for some faces;
// -1 stands for no number.
void AssignMaterials(MeshBuilder& mesh, PartKeys& keys) {
    if (const int index = keys.Count("material", -1, 0); index >= 0) mesh.AssignMaterial(index);
    const std::optional<Json> rules = keys.Find("faceMaterials");
    if (!rules) return;
    for (const Json& rule : rules->Items()) {
        PartKeys ruleKeys{rule};
        mesh.AssignMaterial(ruleKeys.Count("material", 0, 0), ruleKeys.Triple("facing", kUp));
        ruleKeys.RejectOthers();
    }
}

// The step adds up: with 3 copies and a scale of 0.5 they come out at 1, 0.5 and 0.25 of the size.
// The first stays where it is.
MeshBuilder Repeated(MeshBuilder copy, const Json& json) {
    PartKeys keys{json};
    const int count = keys.Count("count", 2);
    const Mat4 step = ReadPlacement(keys);
    keys.RejectOthers();
    MeshBuilder all;
    for (int i = 0; i < count; ++i) {
        all.Append(copy);
        copy.Transform(step);
    }
    return all;
}

Plane ReadMitre(const Json& json) {
    PartKeys keys{json};
    const Plane plane{keys.Triple("normal", kForward), keys.Triple("point")};
    keys.RejectOthers();
    // A plane with no z in its normal runs along the z axis, so it meets that axis nowhere or
    // everywhere.
    if (plane.normal.z == 0) json.Fail("the plane must cross the z axis");
    return plane;
}

// The order of the steps matters. Roughening, faceting and turning inside out work in the part's
// own space; the mitre, the texture mapping and the facing rules come after the placement and so
// use the axes of the parent. Repeating comes last, so that the copies take all of it along.
MeshBuilder ReadPart(const Json& json, const OpenFiles& files, const ReadTop& readTop) {
    PartKeys keys{json};
    if (readTop) readTop(keys);
    MeshBuilder mesh;
    try {
        mesh = ReadGeometry(keys, files);
    } catch (const std::invalid_argument& error) {
        json.Fail(error.what());
    }
    if (const Vec3 amount = keys.Triple("roughen"); amount != Vec3{})
        mesh.Roughen(amount, keys.Count("seed", 1));
    if (keys.Flag("faceted")) mesh.Facet();
    if (keys.Flag("insideOut")) mesh.TurnInsideOut();
    mesh.Transform(ReadPlacement(keys));
    if (const std::optional<Json> mitre = keys.Find("mitre")) mesh.Mitre(ReadMitre(*mitre));
    if (const std::optional<Json> uv = keys.Find("uv")) MapTexture(mesh, *uv);
    AssignMaterials(mesh, keys);
    if (const std::optional<Json> repeat = keys.Find("repeat")) mesh = Repeated(std::move(mesh), *repeat);
    keys.RejectOthers();
    return mesh;
}

// A stand-in may name a simpler one of its own, for farther off.
Asset<Mesh> LoadWithStandIns(const std::string& path, OpenFiles standingIn) {
    standingIn.push_back(path);
    std::optional<Json> distant;
    const auto mesh = std::make_shared<Mesh>(
        ReadMeshFile(path, {}, [&](PartKeys& keys) { distant = keys.Find("distant"); }).Build());
    if (!distant) return mesh;

    PartKeys keys{*distant};
    const Json file = keys.Require("mesh");
    const float beyond = keys.Positive("beyond", 20);
    keys.RejectOthers();
    if (!AssetFiles::Find(file.Text() + ".json"))
        file.Fail(fmt::format("there is no mesh \"{}\"", file.Text()));
    if (std::ranges::count(standingIn, file.Text()) > 0) file.Fail("the mesh stands in for itself");
    try {
        mesh->SetDistant(LoadWithStandIns(file.Text(), standingIn), beyond);
    } catch (const std::invalid_argument& error) {
        file.Fail(error.what());
    }
    return mesh;
}

}  // namespace

Asset<Mesh> Mesh::Load(const std::string& path) {
    return LoadWithStandIns(path, {});
}

}  // namespace engine
