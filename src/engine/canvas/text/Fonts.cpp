/*
 * Opens font files with FreeType and turns their outlines into distance fields on pages that all
 * faces share. A lookup goes through FaceOf, which opens the face on first use, to that face's own
 * cache; a glyph not yet there is drawn large, padded, halved into a field and added to the atlas.
 * Results stay cached for the life of the face, failures included.
 */
#include "engine/canvas/text/Fonts.h"

#include "FontFiles.h"
#include "engine/data/TypeInfo.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <charconv>
#include <fstream>

namespace fennick::inline engine {
namespace {

/// The icon package lists each as `"name": F002,`.
std::map<std::string, char32_t, std::less<>> ReadIconNames(const char* path) {
    std::map<std::string, char32_t, std::less<>> icons;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);) {
        const std::size_t open = line.find('"');
        const std::size_t close = line.find("\": ");
        std::uint32_t code = 0;
        // Without an opening quote, open is npos and fails the comparison. In "home": F002, the
        // closing quote is at 5, so the hexadecimal number is read from 8 and ends at the comma.
        if (close != std::string::npos && open < close &&
            std::from_chars(line.data() + close + 3, line.data() + line.size(), code, 16).ec == std::errc()) {
            icons.emplace(line.substr(open + 1, close - open - 1), code);
        }
    }
    // A file that cannot be opened yields no lines, and so ends here too.
    if (icons.empty()) {
        throw DataError(std::string(path) + ": expected the icons' names");
    }
    return icons;
}

} // namespace

class Fonts::Face {
public:
    /// Glyphs are drawn at twice `texelsPerEm`, and their fields halved. Strokes are `thickening` ems wider.
    Face(const char* path, int texelsPerEm, float thickening) : _pixelsPerEm(2 * texelsPerEm), _thickening(thickening) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Owned before anything can throw, so that a failed load still frees the library and its
        // face.
        _library.reset(library);
        if (!library || FT_New_Face(library, path, 0, &_face) || FT_Set_Pixel_Sizes(_face, 0, _pixelsPerEm)) {
            throw DataError(std::string(path) + ": expected a font");
        }
        const bool hasCapitals = FT_Get_Char_Index(_face, 'H') && !FT_Load_Char(_face, 'H', FT_LOAD_NO_SCALE);
        // Thickening grows a glyph up from its baseline, which lifts the middle by half as much: a
        // capital of 0.7 ems thickened by 0.04 centres on 0.37.
        _middle = _thickening / 2 +
                  ToEms(hasCapitals ? _face->glyph->metrics.height : _face->ascender + _face->descender) / 2;
    }

    float Middle() const { return _middle; }

    float Advance(char32_t code) {
        const auto [entry, isNew] = _advances.try_emplace(code);
        if (isNew && !FT_Load_Char(_face, code, FT_LOAD_NO_SCALE)) {
            entry->second = ToEms(_face->glyph->metrics.horiAdvance) + _thickening / 2;
        }
        return entry->second;
    }

    const Glyph* Find(char32_t code, GlyphAtlas& atlas) {
        // An empty entry marks a glyph that gave no ink, so it is not drawn again. Entries are
        // never erased and the map does not move them, so the pointer stays good as long as the
        // face.
        const auto [entry, isNew] = _glyphs.try_emplace(code);
        if (isNew) {
            entry->second = Draw(code, atlas);
        }
        const std::optional<Glyph>& glyph = entry->second;
        return glyph ? &*glyph : nullptr;
    }

private:
    float ToEms(FT_Pos units) const { return static_cast<float>(units) / static_cast<float>(_face->units_per_EM); }

    std::optional<Glyph> Draw(char32_t code, GlyphAtlas& atlas) {
        const auto em = static_cast<float>(_pixelsPerEm);
        // The outline has to be thickened before it is rendered to pixels. FreeType takes the
        // strength in 64ths of a pixel, so 0.04 ems at 128 pixels to the em is 328.
        if (FT_Load_Char(_face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
            FT_Outline_Embolden(&_face->glyph->outline, std::lround(_thickening * em * 64)) ||
            FT_Render_Glyph(_face->glyph, FT_RENDER_MODE_NORMAL) || !_face->glyph->bitmap.buffer) {
            return {};
        }
        const FT_Bitmap& bitmap = _face->glyph->bitmap;
        const Vector2Int ink(bitmap.width, bitmap.rows);
        // Two pixels more than the spread, so that filtering never reaches a neighbour in the atlas.
        const int margin = static_cast<int>(Spread * em) + 2;

        // Rounded up to even, so that halving drops no row or column: ink 71 wide with margins of
        // 26 makes 123, and so 124.
        GreyImage coverage = {(ink + 2 * margin + 1) / 2 * 2};
        coverage.pixels.resize(static_cast<std::size_t>(coverage.size.x) * coverage.size.y);
        for (std::ptrdiff_t y = 0; y < ink.y; ++y) {
            // The bitmap starts with its top row and the field with its bottom one, so rows are
            // copied in reverse.
            std::copy_n(bitmap.buffer + (ink.y - 1 - y) * bitmap.pitch, ink.x,
                        coverage.pixels.begin() + (y + margin) * coverage.size.x + margin);
        }
        const GlyphAtlas::Place place = atlas.Add(ToDistanceField(coverage, Spread * em / 2));
        const Vector2 corner(_face->glyph->bitmap_left, _face->glyph->bitmap_top - ink.y);
        // Places are in texels, each two drawn pixels wide. A field at 100 with a margin of 26 has
        // its ink start at 226 of the page's 2048.
        const Vector2 start = 2 * place.corner + margin;
        constexpr float PixelsPerPage = 2 * GlyphAtlas::PageSide;
        return Glyph{{corner / em, (corner + Vector2(ink)) / em},
                     place.page,
                     {start / PixelsPerPage, (start + Vector2(ink)) / PixelsPerPage}};
    }

    /// Owns the face.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library = {nullptr, FT_Done_FreeType};
    FT_Face _face = nullptr;
    int _pixelsPerEm;
    float _thickening;
    float _middle = 0;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<char32_t, std::optional<Glyph>> _glyphs;
};

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

float Fonts::Advance(Font font, char32_t code) {
    return FaceOf(font).Advance(code);
}

float Fonts::Middle(Font font) {
    return FaceOf(font).Middle();
}

const Fonts::Glyph* Fonts::FindGlyph(Font font, char32_t code) {
    return FaceOf(font).Find(code, _atlas);
}

std::optional<char32_t> Fonts::FindIcon(std::string_view name) {
    if (_icons.empty()) {
        _icons = ReadIconNames(IconNamesFile);
    }
    const auto found = _icons.find(name);
    return found != _icons.end() ? std::optional(found->second) : std::nullopt;
}

Fonts::Face& Fonts::FaceOf(Font font) {
    // In the order of Font. Heavy opens the bold file again as a separate face, which keeps its
    // wider advances and thicker glyphs apart from Bold's.
    static constexpr std::array Paths = {RegularFontFile, BoldFontFile, BoldFontFile, IconFontFile};
    const auto index = static_cast<std::size_t>(font);
    if (!_faces[index]) {
        _faces[index] =
            std::make_unique<Face>(Paths[index], font == Font::Icons ? 96 : 64, font == Font::Heavy ? 0.04f : 0);
    }
    return *_faces[index];
}

void ExpectIcon(const std::string& name) {
    Expect(name.empty() || Fonts::Get().FindIcon(name), "the name of an icon, which \"" + name + "\" is not");
}

} // namespace fennick::inline engine
