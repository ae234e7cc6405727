#pragma once

#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/GlyphAtlas.h"
#include "engine/core/Service.h"

#include <array>
#include <map>
#include <optional>

namespace fennick::inline engine {

/// The typefaces and the icons. Each file is opened, and each glyph drawn, when first needed. Lengths are in ems.
class Fonts : public Service<Fonts> {
public:
    /// How far a glyph's distance field reaches past its edge, which bounds an outline and a blur.
    static constexpr float Spread = 0.1875f;

    struct Glyph {
        /// Round the ink, from the left end of the baseline.
        Rect box;
        const Texture* page = nullptr;
        /// The same box, in fractions of the page.
        Rect source;
    };

    Fonts();
    ~Fonts();

    float Advance(Font font, char32_t code);

    /// The height above the baseline to centre on: half a capital, or the middle of an icon.
    float Middle(Font font);

    /// Null for a glyph without ink.
    const Glyph* FindGlyph(Font font, char32_t code);

    std::optional<char32_t> FindIcon(std::string_view name);

private:
    class Face;

    Face& FaceOf(Font font);

    std::array<std::unique_ptr<Face>, 4> _faces;
    std::map<std::string, char32_t, std::less<>> _icons;
    GlyphAtlas _atlas;
};

/// For `AfterRead`: refuses a name that is neither empty nor an icon's.
void ExpectIcon(const std::string& name);

} // namespace fennick::inline engine
