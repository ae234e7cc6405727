#pragma once

#include "engine/math/Shapes.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace fennick::inline engine {

class DrawListBuilder;

/// A component that shows something in the world for as long as it is live.
class Renderer : public Component {
public:
    static void Describe(TypeBuilder<Renderer>& type);

    /// Multiplies the materials' colours, for this renderer alone.
    const Color& Tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

    /// What the slot is drawn with; empty for the renderer's plain look.
    Asset<Material> GetMaterial(int slot = 0) const;
    void SetMaterial(Asset<Material> material, int slot = 0);

    /// The slot's material as a copy that this renderer alone uses, until `SetMaterial`. A copy of the renderer
    /// starts from the shared one again.
    Material& OwnMaterial(int slot = 0);

    bool CastsShadow() const { return _castsShadow; }
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    /// The box around all that it shows.
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What a slot without a material looks like.
    virtual const Material& PlainMaterial() const { return Material::Plain(); }
    const Material& MaterialToDraw(int slot = 0) const;

private:
    friend class DrawListBuilder;
    friend class Rendering;

    /// Called only if the camera or the sun's shadow can see the bounds.
    virtual void Draw(DrawListBuilder& builder) const = 0;

    Color _tint = Color::White();
    std::vector<Asset<Material>> _materials;
    bool _castsShadow = true;

    std::vector<std::unique_ptr<Material>> _ownMaterials;
    std::size_t _place = 0;
};

} // namespace fennick::inline engine
