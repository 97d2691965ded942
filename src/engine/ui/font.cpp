/*
 * Finds installed fonts through fontconfig and has FreeType measure and draw single characters.
 * The first call of Advance or Rasterize builds Fonts, which opens the faces and throws AssetError
 * if one can't be had. Each weight pairs its own main face with a common fallback. Faces, stroker
 * and cached advances are shared, so calls must not overlap.
 */
#include "engine/ui/font.h"

#include <memory>
#include <unordered_map>

#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/immortal.h"
#include "engine/core/json.h"

namespace engine {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    return RoundToInt(pixels * 64);
}

// A font file read as its glyphs are needed. Mapped whole, as FreeType would have it, every glyph drawn
// keeps the pages around it resident: the Chinese font's were some 2.4 MB of the game's memory.
FT_Stream OpenStream(const char* file) {
    const int descriptor = open(file, O_RDONLY | O_CLOEXEC);
    struct stat status {};
    if (descriptor < 0 || fstat(descriptor, &status) != 0) {
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    auto* stream = new FT_StreamRec{};
    stream->size = static_cast<unsigned long>(status.st_size);
    stream->descriptor.value = descriptor;
    // Called with no bytes to move to an offset, which must then be within the file.
    stream->read = [](FT_Stream self, unsigned long offset, unsigned char* buffer, unsigned long count) {
        // Zero means success for such a move, but failure for a read.
        if (count == 0) return offset > self->size ? 1ul : 0ul;
        const ssize_t read =
            pread(static_cast<int>(self->descriptor.value), buffer, count, static_cast<off_t>(offset));
        return read > 0 ? static_cast<unsigned long>(read) : 0ul;
    };
    stream->close = [](FT_Stream self) {
        close(static_cast<int>(self->descriptor.value));
        // FreeType closes a stream it was given but doesn't free its record.
        delete self;
    };
    return stream;
}

// FreeType's objects, which last as long as the program.
struct Library {
    Library() {
        if (FT_Init_FreeType(&handle) != 0 || FT_Stroker_New(handle, &stroker) != 0)
            throw AssetError{"FreeType can't be started"};
    }

    // The installed face that best matches a fontconfig pattern.
    FT_Face Open(const std::string& name) const {
        const Pattern wanted{FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy};
        // Both substitutions must come before FcFontMatch. That picks the nearest font, so a
        // missing family normally gives another font and no error.
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern match{FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy};
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch) {
            throw AssetError{"no font is installed for " + name};
        }
        FT_Open_Args arguments{};
        arguments.flags = FT_OPEN_STREAM;
        // The file name belongs to match, which must live until the stream is open.
        arguments.stream = OpenStream(reinterpret_cast<const char*>(file));
        FT_Face face = nullptr;
        // FreeType closes the stream when it fails to open the face.
        if (!arguments.stream || FT_Open_Face(handle, &arguments, index, &face) != 0)
            throw AssetError{"the font installed for " + name + " can't be read"};
        return face;
    }

    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;
};

// The fallback face is the same for both weights, so emboldening makes the difference: 0.03 ems is
// 1.2 pixels at 40 pixels per em.
struct Typeface {
    FT_Face main;
    FT_Face fallback;
    float fallbackEmboldening;  // ems
    std::unordered_map<char32_t, float> advances;

    // Index 0 means that the main face lacks the character. If the fallback lacks it too, its
    // missing-glyph shape is used.
    FT_Face FaceOf(char32_t character) const { return FT_Get_Char_Index(main, character) ? main : fallback; }
};

// The order of members matters: library must exist before a face is opened, and chinese before the
// typefaces that take it.
struct Fonts {
    Library library;
    FT_Face chinese = library.Open("WenQuanYi Micro Hei");
    Typeface bold{library.Open("Quicksand:bold"), chinese, 0.03f, {}};
    Typeface medium{library.Open("Quicksand Medium"), chinese, 0.006f, {}};

    Typeface& Of(FontWeight weight) { return weight == FontWeight::Bold ? bold : medium; }
};

Fonts& Loaded() {
    static Immortal<Fonts> fonts;
    return *fonts;
}

// Goes row by row, since the pitch may exceed the width. FreeType gives the top edge above the
// baseline, so a top of 20 with 26 rows puts the bottom at -6.
GlyphImage Copy(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    const glm::ivec2 size{bitmap.width, bitmap.rows};
    GlyphImage image{size, {glyph.left, glyph.top - size.y}, {}};
    for (int row = 0; row < size.y; ++row) {
        const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
        image.coverage.insert(image.coverage.end(), start, start + size.x);
    }
    return image;
}

}  // namespace

// Unscaled advances are in font units, so one cached value serves all sizes: 600 of 1000 units are
// 0.6. A character that can't be loaded counts as 0 before any emboldening, and is cached too.
float Font::Advance(char32_t character, FontWeight weight) {
    Typeface& typeface = Loaded().Of(weight);
    const auto [entry, isNew] = typeface.advances.try_emplace(character);
    if (isNew) {
        const FT_Face face = typeface.FaceOf(character);
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) == 0)
            entry->second = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
        if (face == typeface.fallback) entry->second += typeface.fallbackEmboldening;
    }
    return entry->second;
}

GlyphImage Font::Rasterize(char32_t character, FontWeight weight, float pixelsPerEm, float outline,
                           float nudge) {
    const Typeface& typeface = Loaded().Of(weight);
    const FT_Face face = typeface.FaceOf(character);
    // At 72 dots per inch a point is a pixel. The size is set on each call because a face serves
    // all sizes, and bitmaps are refused because the steps below need an outline.
    if (FT_Set_Char_Size(face, 0, Fixed(pixelsPerEm), 72, 72) != 0 ||
        FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    if (face == typeface.fallback)
        FT_Outline_Embolden(&face->glyph->outline, Fixed(typeface.fallbackEmboldening * pixelsPerEm));

    // Like the emboldening, this changes the face's own outline, so it must come before
    // FT_Get_Glyph copies that.
    FT_Outline_Translate(&face->glyph->outline, Fixed(nudge), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (outline > 0) {
        const FT_Stroker stroker = Loaded().library.stroker;
        FT_Stroker_Set(stroker, Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    }
    const bool isRendered = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, since the calls above may replace the glyph; it must be freed
    // whether or not rendering worked.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner{glyph, FT_Done_Glyph};
    return isRendered ? Copy(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace engine
