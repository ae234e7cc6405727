/*
 * Draws particles as meshes or as camera-facing, level, stretched or text-bearing quads, and
 * estimates the bounds they fill. Draw computes centre, size and colour for each particle, then
 * either adds mesh sections or builds a Card, which DrawSymbols splits into characters and DrawOut
 * stretches into a streak. BoundsOf and Draw share SizeOf and MeshToDraw, so a change of size or
 * mesh reaches both.
 */
#include "engine/particles/ParticleLook.h"

#include "engine/core/Static.h"
#include "engine/render/DrawListBuilder.h"

namespace fennick::inline engine {
namespace {

constexpr int SymbolsPerSide = 10;
// The custom streams hold 8 numbers of 3 digit pairs, 24 in all. The last pair, at place 23, is
// the count, which leaves 23 for symbols.
constexpr int MostSymbols = 23;

struct SoftDisc {
    SoftDisc() { material->softEdge = 0.7f; }

    // A copy, so that the soft edge does not show up in everything else that uses the plain
    // material.
    std::unique_ptr<Material> material = Material::PlainBlended().Copy();
};

Static<SoftDisc> softDisc;

/// A rectangle in the world; `right` and `up` reach from its centre to its edges.
struct Card {
    Vector3 center;
    Vector3 right;
    Vector3 up;
    PackedColor color;
    Rect uvs = {{0, 0}, {1, 1}};

    DrawListBuilder::Quad Corners() const {
        const Vector3 normal = glm::cross(Normalized(up), Normalized(right));
        return {{{center - right - up, normal, uvs.min, color},
                 {center - right + up, normal, {uvs.min.x, uvs.max.y}, color},
                 {center + right + up, normal, uvs.max, color},
                 {center + right - up, normal, {uvs.max.x, uvs.min.y}, color}}};
    }
};

float LifeShare(const Particle& particle) {
    return InverseLerp(0, particle.lifetime, particle.Age());
}

/// The pair of digits at that place, 0 to 23, of the custom streams.
int SymbolAt(const Particle& particle, int place) {
    constexpr std::array Divisors = {10'000, 100, 1};
    // Place 16 is the middle pair of custom[1][1]. If that number is 123456, its three pairs are
    // 12, 34 and 56.
    const float number = particle.custom[place / 12][place / 3 % 4];
    // A float holds whole numbers of this size exactly, so no digit is lost. The range test also
    // turns NaN into 0 and keeps the conversion to int from overflowing.
    return number >= 0 && number < 1e7f ? static_cast<int>(std::lround(number)) / Divisors[place % 3] % 100 : 0;
}

void DrawSymbols(DrawListBuilder& builder, const Particle& particle, const Card& line, const Material& material) {
    // Two digits can say up to 99, so the count is capped before it reaches its own place.
    const int count = std::min(SymbolAt(particle, MostSymbols), MostSymbols);
    for (int place = 0; place < count; ++place) {
        const int symbol = SymbolAt(particle, place);
        // Whole-number division: symbol 37 is in column 3 and row 7, and its uvs run from 0.3 to
        // 0.4 and from 0.7 to 0.8.
        const Vector2 cell(symbol / SymbolsPerSide, symbol % SymbolsPerSide);
        Card card = line;
        card.right /= count;
        // `right` is already narrowed to one symbol's half width. For 3 symbols the shifts are -2,
        // 0 and 2 of those, so the text fills the width of the line and stays centred on it.
        card.center += card.right * static_cast<float>(2 * place + 1 - count);
        card.uvs = {cell / float{SymbolsPerSide}, (cell + 1.0f) / float{SymbolsPerSide}};
        builder.AddQuad(card.Corners(), material);
    }
}

/// Lays the card along `tail` as the camera sees it, and lengthens it by as much.
void DrawOut(Card& card, const Vector3& tail, const Vector3& sightLine) {
    // Only the part of the tail across the line of sight can be seen. If none is left, as for a
    // particle at rest or one flying straight at the camera, the card stays as it was.
    const Vector3 seen = tail - Project(tail, sightLine);
    if (const Vector3 along = Normalized(seen); along != Vector3()) {
        card.center += seen / 2.0f;
        card.right = glm::cross(along, sightLine) * glm::length(card.right);
        // Together with the shift of the centre this moves one end only. With a half height of 1
        // and a tail of 4, the centre moves by 2 and the half height becomes 3, so the card
        // reaches from -1 to 5.
        card.up = along * glm::length(card.up) + seen / 2.0f;
    }
}

} // namespace

void ParticleLook::Describe(TypeBuilder<ParticleLook>& type) {
    type.Field("form", &ParticleLook::form)
        .Field("mesh", &ParticleLook::mesh)
        .Field("streakSeconds", &ParticleLook::streakSeconds)
        .Field("sizeOverLife", &ParticleLook::sizeOverLife)
        .Field("colorOverLife", &ParticleLook::colorOverLife);
}

const Material& ParticleLook::PlainMaterial() const {
    if (form == ParticleForm::Mesh) {
        return Material::Plain();
    }
    return form == ParticleForm::Symbols ? Material::PlainBlended() : *softDisc->material;
}

Bounds ParticleLook::BoundsOf(std::span<const Particle> particles, const Matrix4& toWorld) const {
    const Bounds shape = form == ParticleForm::Mesh ? MeshToDraw().GetBounds() : Bounds::Around({}, {1, 1, 0});
    if (shape.IsEmpty()) {
        return {};
    }
    // The farthest reach from the origin on each axis, not half the size, because a mesh may sit
    // off-centre and particles turn about their origin.
    const Vector3 reach = glm::max(glm::abs(shape.min), glm::abs(shape.max)) * LargestScale(toWorld);
    Bounds bounds;
    for (const Particle& particle : particles) {
        const float tail =
            form == ParticleForm::Streak ? glm::length(glm::mat3(toWorld) * particle.velocity * streakSeconds) : 0;
        // The length of the whole reach covers the particle at any angle, so its rotation need not
        // be worked out.
        const float radius = glm::length(reach * SizeOf(particle)) + tail;
        bounds.Include(Bounds::Around(toWorld * Vector4(particle.position, 1), Vector3(2 * radius)));
    }
    return bounds;
}

void ParticleLook::Draw(DrawListBuilder& builder, std::span<const Particle> particles, const Matrix4& toWorld,
                        const Material& material, const Color& tint) const {
    // One factor for all axes: under an uneven scale, particles grow by the largest but keep their
    // proportions.
    const float scale = LargestScale(toWorld);
    // Flat particles lie level in the world whatever the camera does. The others take the camera's
    // rotation, the same for all of them wherever they are on screen.
    const Quaternion facing = form == ParticleForm::Flat ? FromEuler({90, 0, 0}) : builder.CameraRotation();
    for (const Particle& particle : particles) {
        const Vector3 center = toWorld * Vector4(particle.position, 1);
        const Vector3 size = SizeOf(particle) * scale;
        const Color color = particle.color * colorOverLife.Evaluate(LifeShare(particle)) * tint;

        if (form == ParticleForm::Mesh) {
            const Mesh& solid = MeshToDraw();
            const Matrix4 pose = Compose(center, AngleAxis(particle.angle, particle.spinAxis), size);
            for (const MeshSection& section : solid.GetGeometry().sections) {
                builder.AddMesh(solid, section, material, pose, color);
            }
            continue;
        }

        const Quaternion turn = facing * AngleAxis(particle.angle, Axis::Forward);
        // The card's colour includes the material's, whereas a mesh is handed over with the
        // particle's colour alone.
        Card card{center, turn * Axis::Right * (size.x / 2), turn * Axis::Up * (size.y / 2),
                  Pack(color * material.color)};
        if (form == ParticleForm::Symbols) {
            DrawSymbols(builder, particle, card, material);
            continue;
        }
        if (form == ParticleForm::Streak) {
            // Negative, so the tail trails behind: at a velocity of 10 and 0.1 streakSeconds it is
            // 1 unit long. The matrix already scales it, so `scale` is not applied again.
            DrawOut(card, glm::mat3(toWorld) * particle.velocity * -streakSeconds, builder.SightLine(center));
        }
        builder.AddQuad(card.Corners(), material);
    }
}

const Mesh& ParticleLook::MeshToDraw() const {
    return mesh ? *mesh : Mesh::Primitive(PartShape::Sphere);
}

Vector3 ParticleLook::SizeOf(const Particle& particle) const {
    // A curve may dip below 0, which would turn the particle inside out; it shrinks to nothing
    // instead.
    return particle.size * std::max(sizeOverLife.Evaluate(LifeShare(particle)), 0.0f);
}

} // namespace fennick::inline engine
