#pragma once

#include "engine/data/References.h"

namespace fennick::inline engine {

class Mesh;

/// Colours by name, shared by the models.
class Palette final : public DataAsset {
public:
    static void Describe(TypeBuilder<Palette>& type) { type.Field("colors", &Palette::colors); }

    std::map<std::string, Color, std::less<>> colors;
};

/// A colour, or the name of one in the mesh's palette.
struct PartColor {
    std::string name;
    Color color = Color::White();
};

template <>
struct Codec<PartColor> {
    static void Read(PartColor& color, const DataReader& data);
    static void Write(const PartColor& color, const DataWriter& data);
};

/// Each is centred on the part's position and fills its size. The round ones stand along Y.
enum class PartShape {
    Box,
    Sphere,
    /// The upper half of a sphere, closed below.
    Dome,
    Cylinder,
    Cone,
    Capsule,
    /// Lies flat; the size's y is the thickness of the tube.
    Torus,
    /// A ramp that rises towards +Z.
    Wedge,
    /// A gabled roof, with its ridge along Z.
    Prism,
    /// Faces up.
    Plane,
    /// Round, and faces up.
    Disc,
    /// Faces -Z, which is towards a camera turned as it is.
    Quad
};

/// One shaped primitive of a mesh, or another mesh placed in it.
struct MeshPart {
    static void Describe(TypeBuilder<MeshPart>& type);

    PartShape shape = PartShape::Box;
    /// Takes the place of the shape: `size` scales it, `color` tints it, and it keeps its slots.
    Asset<Mesh> mesh;

    Vector3 size = Vector3(1);
    Vector3 position;
    Quaternion rotation;

    PartColor color;
    /// The colour at the part's foot, where it is to shade from one to the other.
    std::optional<PartColor> footColor;
    int slot = 0;

    /// How much is cut from the edges of a box or a cylinder.
    float bevel = 0;
    /// The width and depth of the top, as shares of the bottom's.
    Vector2 taper = Vector2(1);
    /// The sides of a round shape, or the squares along each side of a box or a plane; 0 picks the usual number.
    int segments = 0;
    /// Shades a round shape as a curve, not in facets.
    bool isSmooth = false;

    /// Copies along each of the mesh's axes, `step` apart, from `position` on.
    Vector3Int repeat = Vector3Int(1);
    Vector3 step;
    /// Adds the same again on the other side of the mesh's X.
    bool isMirrored = false;
};

} // namespace fennick::inline engine
