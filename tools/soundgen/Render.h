#pragma once

#include "soundgen/Recipe.h"

namespace fennick::soundgen {

/// A clip as the recipe makes it, before its level is set.
struct Take {
    std::string name;
    int rate = 22050;
    bool loop = false;
    std::string loudness;
    double drive = 0;
    std::vector<double> samples;
};

/// One take for each variant, named after the recipe, with a number when there are several.
std::vector<Take> Render(const Recipe& recipe);

/// Renders one variant. A loop comes out seamless: what sounds past its end is laid over its start, and its effects
/// run round it until they settle.
Take RenderVariant(const Recipe& recipe, const Variant& variant);

/// The notes of one instrument of the tune alone, through the same effects, to weigh it against the whole.
Take RenderInstrument(const Recipe& recipe, const Variant& variant, std::string_view instrument);

} // namespace fennick::soundgen
