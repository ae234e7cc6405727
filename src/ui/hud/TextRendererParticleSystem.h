#pragma once

#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture.h"

#include <map>
#include <optional>

namespace fennick::ui {

/// A texture of symbols in ten rows of ten, and which symbol stands in which cell.
struct SymbolsTextureData {
    static void Describe(TypeBuilder<SymbolsTextureData>& type);

    /// The cell of a character, counted from the lower left, regardless of case; (0, 0) for one it lacks.
    Vector2 GetTextureCoordinates(char32_t character) const;

    Asset<Texture> texture;
    /// The symbols in the texture's order, row by row from the top left.
    std::string chars;

private:
    mutable std::optional<std::map<char32_t, Vector2>> charsDict;
};

/// Draws short texts, such as a signed amount, each as a single particle of a system that shows symbols.
class TextRendererParticleSystem final : public Component {
public:
    static void Describe(TypeBuilder<TextRendererParticleSystem>& type);

    static constexpr int MostSymbols = 23;

    /// Up to 23 characters, at `position` in the system's space.
    void SpawnParticle(const Vector3& position, const std::string& message, const Color& color,
                       std::optional<float> startSize = {});

    /// The amount rounded, with its sign; nothing for 0.
    void SpawnParticle(const Vector3& position, float amount, const Color& color, std::optional<float> startSize = {});

    /// "Hello world!" in red, where the object is.
    void TestText();

    SymbolsTextureData textureData;

private:
    ParticleSystem& System();

    Handle<ParticleSystem> particleSystemRenderer;
    Handle<ParticleSystem> particleSystem;
};

} // namespace fennick::ui
