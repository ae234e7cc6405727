#pragma once

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleValues.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace fennick::inline engine {

class DrawListBuilder;

enum class ParticleForm {
    /// A square that faces the camera.
    Billboard,
    /// The same, drawn out behind the particle by its speed.
    Streak,
    /// A square that lies level.
    Flat,
    /// The look's mesh, or a ball.
    Mesh,
    /// A line of up to 23 symbols from a texture that holds ten by ten, counted from its lower left. Each number of
    /// the custom streams gives three symbols, as two decimal digits each: column, then row. The last two digits of
    /// all are the length instead.
    Symbols
};

/// How a system's particles are shown.
struct ParticleLook {
    static void Describe(TypeBuilder<ParticleLook>& type);

    /// Solid and lit for meshes; a soft, unlit disc for most else.
    const Material& PlainMaterial() const;

    Bounds BoundsOf(std::span<const Particle> particles, const Matrix4& toWorld) const;
    void Draw(DrawListBuilder& builder, std::span<const Particle> particles, const Matrix4& toWorld,
              const Material& material, const Color& tint) const;

    ParticleForm form = ParticleForm::Billboard;
    Asset<Mesh> mesh;
    /// A streak's tail is as long as the way it goes in this time.
    float streakSeconds = 0.05f;

    /// These run from birth at 0 to death at 1.
    Curve sizeOverLife = Curve::Constant(1);
    Gradient colorOverLife;

private:
    const Mesh& MeshToDraw() const;
    Vector3 SizeOf(const Particle& particle) const;
};

} // namespace fennick::inline engine
