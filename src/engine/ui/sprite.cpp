/*
 * Finds a sprite's file and its size. A PNG at the path wins over an SVG, and only an SVG's text
 * is searched for the nine-slice border and the detail share.
 */
#include "engine/ui/sprite.h"

#include "engine/render/bitmap.h"

namespace engine {
namespace {

// The numbers that the root element's attribute lists, none when it is absent.
std::optional<Json> ReadNumbers(const std::string& svg, const std::string& file, const std::string& name) {
    // A plain text search, not an XML parse: a value of 4 8 4 8 is cut out from between its quotes
    // and read as the JSON list [4,8,4,8], so single blanks must part the numbers.
    const std::string attribute = name + "=\"";
    const size_t found = svg.find(attribute);
    if (found == svg.npos) return std::nullopt;

    const size_t start = found + attribute.size();
    const std::string value = svg.substr(start, svg.find('"', start) - start);
    return Json::Parse("[" + ReplaceAll(Trim(value), " ", ",") + "]", file + ": " + name);
}

}  // namespace

Asset<Sprite> Sprite::Load(const std::string& path) {
    if (const std::string png = path + ".png"; AssetFiles::Find(png))
        return std::make_shared<Sprite>(Sprite{png, Bitmap::ReadSize(png), {}});
    const std::string file = path + ".svg";
    const std::string svg = AssetFiles::ReadText(file);
    auto sprite = std::make_shared<Sprite>(Sprite{file, Bitmap::ReadSize(file), {}});
    if (const auto border = ReadNumbers(svg, file, "data-border")) sprite->border = Insets::Read(*border);
    if (const auto detail = ReadNumbers(svg, file, "data-detail")) {
        sprite->detail = detail->Floats(1)[0];
        if (!(sprite->detail > 0 && sprite->detail <= 1))
            detail->Fail("is a share of the drawn size, up to 1");
    }
    return sprite;
}

}  // namespace engine
