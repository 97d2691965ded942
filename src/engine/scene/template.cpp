/*
 * Finds the file behind an extensionless asset path, reads it into an object tree and shares that
 * tree through the asset cache. A template starts as a bare path, and the first call to Root loads
 * the tree and keeps it. Loading picks the first registered format whose file exists, marks the
 * path as being read, then runs the format's reader, which may load further templates in turn.
 */
#include "engine/scene/template.h"

#include <set>

#include "engine/core/log.h"
#include "engine/scene/tree_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

struct Format {
    std::string extension;
    Template::Reader reader;
};

std::vector<Format>& Formats() {
    static std::vector<Format> formats{
        {".json",
         [](const std::string& file) {
             return TreeBuilder::Read(AssetFiles::ReadJson(file), World::Library());
         }},
    };
    return formats;
}

// The result points into the registry, so it holds only until the next AddFormat.
const Format* FormatOf(const std::string& path) {
    for (const Format& format : Formats()) {
        if (AssetFiles::Find(path + format.extension)) return &format;
    }
    return nullptr;
}

// Marks a template as being read, which catches one that includes itself.
class ReadingMark {
public:
    // The body uses this->path because the parameter has been moved from. When the path is already
    // marked, the throw leaves the constructor, so no destructor runs and the outer mark keeps its
    // entry.
    explicit ReadingMark(std::string path) : path(std::move(path)) {
        if (!Paths().insert(this->path).second) throw AssetError{this->path + ": includes itself"};
    }
    ~ReadingMark() { Paths().erase(path); }

private:
    static std::set<std::string>& Paths() {
        static std::set<std::string> paths;
        return paths;
    }

    std::string path;
};

}  // namespace

struct Template::Tree {
    std::unique_ptr<Object> root;

    static Asset<Tree> Load(const std::string& path) {
        const Format* format = FormatOf(path);
        if (!format) throw AssetError{path + ": no such template"};
        const ReadingMark mark{path};
        const auto tree = std::make_shared<Tree>(Tree{format->reader(path + format->extension)});
        // For "props/crate" the slash is at 5, which gives "crate". Without a slash, npos + 1
        // wraps to 0 and the whole path is the name.
        if (tree->root->Name().empty()) tree->root->SetName(path.substr(path.rfind('/') + 1));
        return tree;
    }
};

void Template::AddFormat(std::string extension, Reader reader) {
    std::erase_if(Formats(), [&](const auto& format) { return format.extension == extension; });
    Formats().insert(Formats().begin(), {std::move(extension), std::move(reader)});
}

Template Template::Read(const Json& json) {
    if (json.IsNull()) return {};
    Template named{json.Text()};
    if (!named.Exists()) json.Fail("there is no template " + named.path);
    return named;
}

Template Template::InFile(std::string_view file) {
    for (const Format& format : Formats()) {
        // With ".level.json" registered, "a.level.json" gives "a"; with ".json" alone it gives
        // "a.level".
        if (file.ends_with(format.extension))
            return Template{std::string{file.substr(0, file.size() - format.extension.size())}};
    }
    return {};
}

std::vector<Template> Template::AllIn(std::string_view folder) {
    std::vector<Template> templates;
    for (const std::string& file : AssetFiles::List(folder)) {
        if (const Template found = InFile(file)) templates.push_back(found);
    }
    return templates;
}

bool Template::Exists() const {
    return tree || FormatOf(path);
}

const Object& Template::Root() const {
    if (path.empty()) throw MissingReference{"used a template that isn't set"};
    if (!tree) tree = Assets::Load<Tree>(path);
    return *tree->root;
}

Routine Template::LoadAsync(bool& succeeded) const {
    // The result is written after this wait, so the caller's bool must outlive the routine.
    co_await NextFrame{};
    try {
        Root();
        succeeded = true;
    } catch (const AssetError& error) {
        Log::Error("{}", error.what());
        succeeded = false;
    }
}

}  // namespace engine
