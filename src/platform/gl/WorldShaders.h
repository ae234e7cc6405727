/*
 * Holds the GLSL of three programs: one for surfaces, one that writes depth alone and one for the
 * sky. The surface pair is built in variants, where LIT, SHADOWED, TEXTURED, ROUND and BLENDED
 * switch blocks on, and SHADOWED needs SHADOW_MAP_SIZE as well. Its vertex stage passes on the
 * colour in the shade and the gain that full sun adds, and its fragment stage adds a share of that
 * gain. Light is summed first and its square root multiplies the colour, so a light of 0.25 halves
 * it. Input locations must match the attributes that the mesh buffers set.
 */
#pragma once

#include <string_view>

namespace fennick::platform::shaders {

/// Light is worked out at the vertices, once in the sun and once in the shade, so that a pixel has only to choose
/// between the two. That is what keeps a software renderer within its time.
inline constexpr std::string_view SurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;

uniform mat4 worldToClip, worldToShadow;
uniform vec4 depthRow, eye;
uniform vec3 toSun, sunLight, skyLight, groundLight, rimLight;
uniform vec2 fogRamp, shadowRamp;
uniform float shadowPixel;

out vec4 shaded;
out vec3 sunGain;
out vec3 inShadowMap;
out vec2 fades;
out vec2 inTexture;
invariant gl_Position;

void main() {
    vec4 world = vec4(vec4(position, 1.0) * rows, 1.0);
    gl_Position = worldToClip * world;
    float depth = dot(depthRow, world);
    fades = vec2(depth * fogRamp.x + fogRamp.y, depth * shadowRamp.x + shadowRamp.y);
    inTexture = uv;
    shaded = color * tint;
#ifdef LIT
    vec3 x = rows[0].xyz, y = rows[1].xyz, z = rows[2].xyz;
    vec3 facing = normalize(normal * mat3(cross(y, z), cross(z, x), cross(x, y)));
    float sunward = dot(facing, toSun);
    // Walls in the shade get a little more light the more they turn to the sun, or they would all look alike.
    vec3 ambient = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) * (0.92 + 0.16 * sunward);
    // Less of the sky reaches the foot of a wall, which sets things on the ground.
    float foot = (1.0 - abs(facing.y)) * (1.0 - clamp(world.y * 0.3, 0.0, 1.0));
    ambient *= 1.0 - 0.45 * foot;
    // Sides seen edge on catch a little more of the sky, which lifts rounded things off what is behind them. Faces
    // turned up get none, so that the ground stays even.
    float edgeOn = 1.0 - clamp(dot(facing, normalize(eye.xyz - world.xyz * eye.w)), 0.0, 1.0);
    ambient += rimLight * (edgeOn * edgeOn * edgeOn * (1.0 - max(facing.y, 0.0)));
    vec3 inSun = shaded.rgb * sqrt(ambient + sunLight * max(sunward, 0.0) * (1.0 - 0.2 * foot));
    shaded.rgb *= sqrt(ambient);
    sunGain = inSun - shaded.rgb;
    // Looking up the shadow a little way off the surface keeps it from shading itself.
    inShadowMap = (worldToShadow * vec4(world.xyz + facing * shadowPixel, 1.0)).xyz;
#endif
})";

// Sunshine returns 1 in full sun and 0 in full shade. The largest of the look-ups' mean, the
// distance fade and the border term wins. The border term is 0.5 at 0.495 from the map's centre
// and 1 at 0.5, so points off the map count as lit. ROUND needs a softEdge above 0, as smoothstep
// is undefined for equal edges. BLENDED output is premultiplied: a covering of 1 writes (rgb * a,
// a), and one of 0 writes (rgb * a, 0), which only adds. Fog is scaled by covering too, so
// additive surfaces fade to black and thus to nothing.
inline constexpr std::string_view SurfaceFragment = R"(
uniform sampler2D picture;
uniform sampler2DShadow shadowMap;
uniform vec4 fogColor;
uniform float softEdge, covering;

in vec4 shaded;
in vec3 sunGain;
in vec3 inShadowMap;
in vec2 fades;
in vec2 inTexture;
out vec4 pixel;

float Sunshine() {
#ifdef SHADOWED
    // Three filtered look-ups in a triangle hide the map's steps as well as four in a square do.
    const vec3 reach = vec3(0.85, 0.85, 0.0) / SHADOW_MAP_SIZE;
    float sum = texture(shadowMap, inShadowMap + reach * vec3(0.966, 0.259, 0.0)) +
                texture(shadowMap, inShadowMap + reach * vec3(-0.707, 0.707, 0.0)) +
                texture(shadowMap, inShadowMap + reach * vec3(-0.259, -0.966, 0.0));
    vec2 offCenter = abs(inShadowMap.xy - 0.5);
    float outside = (max(offCenter.x, offCenter.y) - 0.49) * 100.0;
    return clamp(max(sum / 3.0, max(fades.y, outside)), 0.0, 1.0);
#else
    return 1.0;
#endif
}

void main() {
    vec4 color = shaded;
#ifdef LIT
    color.rgb += sunGain * Sunshine();
#endif
#ifdef TEXTURED
    color *= texture(picture, inTexture);
#endif
#ifdef ROUND
    color.a *= smoothstep(0.0, softEdge, 1.0 - length(inTexture * 2.0 - 1.0));
#endif
    color.rgb = mix(color.rgb, fogColor.rgb * covering, clamp(fades.x, 0.0, 1.0));
#ifdef BLENDED
    pixel = vec4(color.rgb, covering) * color.a;
#else
    pixel = vec4(color.rgb, 1.0);
#endif
})";

// The position must be computed by the same expression as in the surface shader, and marked
// invariant in both. Only then does the colour pass of a ghost meet depths equal to those written
// here; a change to one alone would make it vanish in patches.
inline constexpr std::string_view DepthVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in mat3x4 rows;
uniform mat4 worldToClip;
invariant gl_Position;

void main() {
    gl_Position = worldToClip * vec4(vec4(position, 1.0) * rows, 1.0);
})";

// An ES program does not link without a fragment stage, so this one is there with nothing to do:
// depth is written without its help.
inline constexpr std::string_view DepthFragment = "void main() {}";

/// One triangle that covers the screen, at the far plane.
inline constexpr std::string_view SkyVertex = R"(
uniform mat4 screenToSight, clipToWorld;
out vec3 sight;
out vec4 nearPoint, farPoint;

void main() {
    vec2 corner = vec2(gl_VertexID == 2 ? 3.0 : -1.0, gl_VertexID == 1 ? 3.0 : -1.0);
    gl_Position = vec4(corner, 1.0, 1.0);
    sight = mat3(screenToSight) * vec3(corner, 1.0);
    nearPoint = clipToWorld * vec4(corner, -1.0, 1.0);
    farPoint = clipToWorld * vec4(corner, 1.0, 1.0);
})";

/// Below the horizon the sight may meet the far ground, which takes the fog as the surfaces do.
inline constexpr std::string_view SkyFragment = R"(
uniform vec4 zenith, horizon, ground, fogColor, depthRow;
uniform vec3 groundColor;
uniform vec2 fogRamp;
uniform float groundHeight, hasGround;
in vec3 sight;
in vec4 nearPoint, farPoint;
out vec4 pixel;

void main() {
    float height = normalize(sight).y;
    float nearness = 1.0 - abs(height);
    vec3 color = mix(height > 0.0 ? zenith.rgb : ground.rgb, horizon.rgb, nearness * nearness * nearness);
    vec3 from = nearPoint.xyz / nearPoint.w;
    vec3 along = farPoint.xyz / farPoint.w - from;
    if (hasGround > 0.0 && from.y > groundHeight && along.y < 0.0) {
        vec3 hit = from + along * ((groundHeight - from.y) / along.y);
        float fog = clamp(dot(depthRow, vec4(hit, 1.0)) * fogRamp.x + fogRamp.y, 0.0, 1.0);
        color = mix(groundColor, fogColor.rgb, fog);
    }
    pixel = vec4(color, 1.0);
})";

} // namespace fennick::platform::shaders
