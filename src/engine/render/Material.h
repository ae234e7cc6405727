#pragma once

#include "engine/render/Texture.h"

namespace fennick::inline engine {

enum class Blending { Opaque, Translucent, Additive };

/// How a surface looks. Its colour multiplies the mesh's and the renderer's, and materials that differ only in
/// colour are drawn together. An opaque one fades, as a whole, while that alpha is below 1.
class Material final : public DataAsset {
public:
    static void Describe(TypeBuilder<Material>& type);

    /// White, lit and opaque.
    static const Material& Plain();

    /// White, unlit and translucent.
    static const Material& PlainBlended();

    /// A copy that belongs to the caller, and not to `Assets`.
    std::unique_ptr<Material> Copy() const;

    Color color = Color::White();
    Asset<Texture> texture;
    Blending blending = Blending::Opaque;
    /// An unlit surface has its plain colour, whatever the sun and the shadows do.
    bool isLit = true;
    bool isTwoSided = false;
    /// Above 0, a blended quad is cut to a disc, this share of whose radius fades out.
    float softEdge = 0;
};

} // namespace fennick::inline engine
