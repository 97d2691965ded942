#include "engine/ui/sprite.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

Insets ReadBorder(const std::string& file) {
    constexpr std::string_view kAttribute = "data-border=\"";
    const std::string svg = AssetFiles::ReadText(file);
    const size_t found = svg.find(kAttribute);
    if (found == svg.npos) return {};

    const size_t start = found + kAttribute.size();
    const std::string sides = svg.substr(start, svg.find('"', start) - start);
    return Insets::Read(Json::Parse("[" + ReplaceAll(Trim(sides), " ", ",") + "]", file + ": data-border"));
}

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
    if (const std::string png = path + ".png"; AssetFiles::Find(png))
        return std::make_shared<Sprite>(Sprite{png, Bitmap::ReadSize(png), {}});
    const std::string file = path + ".svg";
    return std::make_shared<Sprite>(Sprite{file, Bitmap::ReadSize(file), ReadBorder(file)});
}

}  // namespace engine
