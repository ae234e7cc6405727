#pragma once

#include "engine/render/Environment.h"
#include "presentation/visual/VisualParameters.h"

namespace fennick::presentation {

/// Gives a camera's sky a copy of a look's sky material, so that changing the copy never touches the asset.
class SkyboxHandler final : public Component {
public:
    static void Describe(TypeBuilder<SkyboxHandler>& type);

    void Init(const SkyParameters& parameters);

    /// Nothing for a missing material.
    void SetMaterial(const Asset<SkyMaterial>& material);

    /// The copy in use, or the sky's own material that `Init` found.
    Asset<SkyMaterial> Material() const { return _material; }

private:
    Handle<CameraSky> _skybox;
    Asset<SkyMaterial> _material;
    /// The copy that `_material` points at; it goes with this component.
    std::unique_ptr<SkyMaterial> _copy;
};

} // namespace fennick::presentation
