#pragma once

#include <string_view>

namespace fennick::platform {

/// The inputs are those of `CanvasVertex`.
inline constexpr std::string_view CanvasVertexShader = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec4 inRimColor;
layout(location = 3) in vec2 inOffset;
layout(location = 4) in vec2 inSource;
layout(location = 5) in vec3 inShape;
layout(location = 6) in vec2 inEdge;
layout(location = 7) in vec3 inCut;

uniform vec2 screenSize;

out vec4 color;
out vec2 offset;
out vec2 source;
out vec3 cut;
flat out vec4 rimColor;
flat out vec3 shape;
flat out vec2 edge;

void main() {
    gl_Position = vec4(inPosition.xy * 2.0 / screenSize - inPosition.z, 0.0, inPosition.z);
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    rimColor = vec4(inRimColor.rgb * inRimColor.a, inRimColor.a);
    offset = inOffset;
    source = inSource;
    cut = inCut;
    shape = inShape;
    edge = vec2(inEdge.x, 1.0 / inEdge.y);
}
)";

/// One of FLAT, BOX, PICTURE and GLYPH is defined. The result is premultiplied.
inline constexpr std::string_view CanvasFragmentShader = R"(
in vec4 color;
in vec2 offset;
in vec2 source;
in vec3 cut;
flat in vec4 rimColor;
flat in vec3 shape;
flat in vec2 edge;

uniform sampler2D picture;

out vec4 result;

// A sharp edge covers a pixel in proportion to its depth; a blurred one eases out, or its limits would show.
float Coverage(float depth) {
    float share = clamp(depth * edge.y + 0.5, 0.0, 1.0);
    return edge.y < 1.0 ? share * share * (3.0 - 2.0 * share) : share;
}

float DepthInBox() {
    vec2 beyond = abs(offset) - shape.xy + shape.z;
    return shape.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float Uncut() {
    return clamp((cut.z > 0.5 ? max(cut.x, cut.y) : min(cut.x, cut.y)) + 0.5, 0.0, 1.0);
}

void main() {
#if defined(FLAT)
    result = color;
#elif defined(BOX)
    float depth = DepthInBox();
    result = (rimColor * Coverage(depth) + (color - rimColor) * Coverage(depth - edge.x)) * Uncut();
#elif defined(PICTURE)
    vec4 texel = texture(picture, source);
    result = color * vec4(texel.rgb, 1.0) * (texel.a * Coverage(DepthInBox()) * Uncut());
#elif defined(GLYPH)
    result = color * (Coverage((texture(picture, source).a - 0.5) * shape.x + edge.x) * Uncut());
#endif
}
)";

} // namespace fennick::platform
