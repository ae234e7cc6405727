/*
 * Draws a whole text as one particle by packing the texture cells of its characters into the
 * particle's custom data. A message is decoded to code points, each is looked up in a map of
 * cells, and every three cells become one float, eight floats in all. The last cell carries the
 * length instead of a symbol. The particle system is found and set up on demand, before each
 * emission.
 */
#include "ui/hud/TextRendererParticleSystem.h"

#include "engine/core/Utf8.h"
#include "engine/math/Scalars.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneObject.h"
#include "foundation/text/CharExtensions.h"

#include <fmt/format.h>

#include <array>

namespace fennick::ui {
namespace {

constexpr int SymbolsPerSide = 10;

/// Three cells as six decimal digits: column, then row, of each.
float Pack(const Vector2& a, const Vector2& b, const Vector2& c) {
    // Cells (1, 9), (2, 9) and (3, 9) give 192939. Each coordinate must be a single digit; the
    // largest result, 999999, is still a whole number that a float holds exactly.
    return a.x * 100000 + a.y * 10000 + b.x * 1000 + b.y * 100 + c.x * 10 + c.y;
}

} // namespace

void SymbolsTextureData::Describe(TypeBuilder<SymbolsTextureData>& type) {
    type.Namespace("Velkrin.UI")
        .Field("texture", &SymbolsTextureData::texture)
        .Field("chars", &SymbolsTextureData::chars);
}

Vector2 SymbolsTextureData::GetTextureCoordinates(char32_t character) const {
    // Built on the first lookup and then kept, so a later change to the symbols has no effect on
    // this object.
    if (!charsDict) {
        charsDict.emplace();
        const std::u32string symbols = DecodeUtf8(chars);
        // Rows are listed from the top but counted from the bottom: index 13 is column 3 of the
        // second row, which gives (3, 8).
        for (int i = 0; i < static_cast<int>(symbols.size()); ++i) {
            // The first of equal symbols keeps its cell.
            charsDict->try_emplace(foundation::ToLower(symbols[i]),
                                   Vector2(i % SymbolsPerSide, SymbolsPerSide - 1 - i / SymbolsPerSide));
        }
    }
    const auto found = charsDict->find(foundation::ToLower(character));
    // The fallback is also the real lower left cell, so an unknown character is drawn as whatever
    // symbol stands there, that of index 90.
    return found == charsDict->end() ? Vector2() : found->second;
}

void TextRendererParticleSystem::Describe(TypeBuilder<TextRendererParticleSystem>& type) {
    type.Namespace("Velkrin.UI")
        .Requires<ParticleSystem>()
        .Field("textureData", &TextRendererParticleSystem::textureData)
        .Field("particleSystemRenderer", &TextRendererParticleSystem::particleSystemRenderer)
        .Field("particleSystem", &TextRendererParticleSystem::particleSystem)
        .Operation("TestText", &TextRendererParticleSystem::TestText);
}

ParticleSystem& TextRendererParticleSystem::System() {
    if (!particleSystem) {
        particleSystem = Owner().Find<ParticleSystem>();
    }
    if (!particleSystemRenderer) {
        // With no separate renderer assigned, the system that emits also does the drawing.
        particleSystemRenderer = particleSystem;
    }
    // The symbols are read from the particles' custom streams by this look alone.
    ParticleLook& look = particleSystemRenderer->Look();
    look.form = ParticleForm::Symbols;
    // The material is touched only when its texture differs, so repeated spawns leave it alone.
    if (textureData.texture && (!particleSystemRenderer->GetMaterial() ||
                                particleSystemRenderer->GetMaterial()->texture != textureData.texture)) {
        particleSystemRenderer->OwnMaterial().texture = textureData.texture;
    }
    return *particleSystem;
}

void TextRendererParticleSystem::SpawnParticle(const Vector3& position, const std::string& message, const Color& color,
                                               std::optional<float> startSize) {
    const std::u32string characters = DecodeUtf8(message);
    const int length = std::min(MostSymbols, static_cast<int>(characters.size()));
    std::array<Vector2, MostSymbols + 1> cells{};
    // The length goes into the last pair of digits, with 0 as the column: 12 characters end the
    // eighth float in 12, and 23 in 23, as the row may spill into the tens here.
    cells[MostSymbols] = {0, length};
    for (int i = 0; i < length; ++i) {
        cells[i] = textureData.GetTextureCoordinates(characters[i]);
    }
    std::array<Vector4, 2> packed{};
    for (int vector = 0; vector < 2; ++vector) {
        for (int component = 0; component < 4; ++component) {
            const int first = vector * 12 + component * 3;
            packed[vector][component] = Pack(cells[first], cells[first + 1], cells[first + 2]);
        }
    }

    ParticleSystem& system = System();
    Particle* particle = system.EmitAt(position);
    // No particle was given, so this text is dropped.
    if (!particle) {
        return;
    }
    particle->color = color;
    // One unit of width per character keeps the symbols' proportions: "+25" is 3 wide and 1 high
    // before any scaling.
    particle->size = Vector3(static_cast<float>(length), 1, 1);
    if (startSize) {
        particle->size *= *startSize * system.StartSize();
    }
    particle->custom = packed;
}

void TextRendererParticleSystem::SpawnParticle(const Vector3& position, float amount, const Color& color,
                                               std::optional<float> startSize) {
    // Halves go to the even neighbour, so 2.5 shows "+2" and 0.5 becomes 0 and shows nothing. A
    // negative number brings its own sign.
    const int rounded = static_cast<int>(RoundHalfEven(amount));
    if (rounded == 0) {
        return;
    }
    SpawnParticle(position, fmt::format("{}{}", rounded > 0 ? "+" : "", rounded), color, startSize);
}

void TextRendererParticleSystem::TestText() {
    ParticleSystem& system = System();
    // In any space but the world's, the position is relative, so the origin is used.
    const Vector3 here = system.Space() == ParticleSpace::World ? GetTransform().Position() : Vector3();
    SpawnParticle(here, std::string("Hello world!"), Color{1, 0, 0, 1});
}

} // namespace fennick::ui
