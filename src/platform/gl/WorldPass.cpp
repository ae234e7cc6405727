/*
 * Draws a world in a fixed order: the shadow map, the opaque batches, the sky and then the blended
 * batches. Draw sets the depth, blend and culling state that the later steps rely on, and raises a
 * frame number that tells each shader variant when its uniforms are out of date. For each batch
 * UseSurface picks the surface program, building it on first need, and the mesh buffers then issue
 * the draw.
 */
#include "platform/gl/WorldPass.h"

#include "platform/gl/WorldShaders.h"

#include <glm/gtc/matrix_access.hpp>

namespace fennick::platform {
namespace {

constexpr int ShadowUnit = 1;

/// Shadows start to fade at this share of their distance.
constexpr float ShadowFadeStart = 0.85f;

/// The shader takes the root again, which is near enough to the sRGB curve for adding lights.
Vector3 Linear(const Color& color) {
    return {color.r * color.r, color.g * color.g, color.b * color.b};
}

/// The factor and the term that map `from` to 0 and `to` to 1.
Vector2 Ramp(float from, float to) {
    // Ramp(10, 60) gives (0.02, -0.2): a depth of 10 maps to 10 * 0.02 - 0.2 = 0 and one of 60 to
    // 1. The lower bound on the width keeps equal ends from dividing by zero.
    return Vector2(1, -from) / std::max(to - from, 1e-3f);
}

/// Turns (x, y, 1), with the screen's corners at 1 and -1, into the direction in which the sky is seen there.
Matrix4 ScreenToSight(const WorldView& view) {
    // An orthographic camera has one line of sight, and so would have a sky of one colour.
    const bool isPerspective = view.viewToClip[3][3] == 0;
    // The inverse of the projection's scale is how far the sight spreads at a depth of 1: a scale
    // of 2 puts the screen's edge 0.5 to the side.
    const Vector2 spread = isPerspective ? 1.0f / Vector2(view.viewToClip[0][0], view.viewToClip[1][1]) : Vector2(0.5f);
    // The transpose undoes the view's rotation as long as the view has no scale. The translation
    // ends up in the bottom row, which no user of this matrix reads.
    return glm::transpose(view.worldToView) * Compose({}, {}, {spread, 1});
}

/// True for a view down on a town with no far ground, where clearing the screen does for a sky.
bool IsSkyPlain(const WorldView& view) {
    // Row 1 yields the upward part of the sight at (x, y, 1). Over the screen it is at most |x| +
    // |y| + z, so if that is not above 0, no pixel looks over the horizon. A row of (0, 0.5, -0.8)
    // gives -0.3 and is plain; (0, 0.5, -0.3) gives 0.2 and needs the sky.
    const Vector3 rise = glm::row(ScreenToSight(view), 1);
    return !view.ground.isEnabled && view.sky.ground == view.sky.horizon &&
           std::abs(rise.x) + std::abs(rise.y) + rise.z <= 0;
}

/// The far ground as the surface shader lights a face turned up in the sun, so that it matches the ground laid
/// in the scene.
Vector3 LitFarGround(const WorldView& view) {
    // For a face turned straight up the shader's mix is all sky, and its foot and rim terms are 0,
    // which leaves these factors. They repeat the shader's 0.92 and 0.16, so a change there must
    // be made here too, or a seam shows where the two grounds meet.
    const float sunward = (view.sun.rotation * -Axis::Forward).y;
    const Vector3 ambient = Linear(view.ambient.sky) * (0.92f + 0.16f * sunward);
    const Vector3 light = ambient + Linear(view.sun.color) * view.sun.intensity * std::max(sunward, 0.0f);
    const Color& color = view.ground.color;
    return Vector3(color.r, color.g, color.b) * glm::sqrt(light);
}

/// The camera's place with a w of 1, or for an orthographic camera the way back along its sight with a w of 0.
Vector4 EyeOf(const WorldView& view) {
    const Matrix4 viewToWorld = glm::inverse(view.worldToView);
    const bool isPerspective = view.viewToClip[3][3] == 0;
    // With either w the shader's eye.xyz - world.xyz * eye.w points from the surface towards the
    // eye.
    return isPerspective ? viewToWorld[3] : -viewToWorld[2];
}

void SetFrameUniforms(const GlProgram& program, const DrawList& list) {
    const WorldView& view = list.view.value();
    program.Set("worldToClip", view.viewToClip * view.worldToView);
    program.Set("depthRow", glm::row(view.worldToView, 2));
    program.Set("toSun", view.sun.rotation * -Axis::Forward);
    program.Set("sunLight", Linear(view.sun.color) * view.sun.intensity);
    program.Set("skyLight", Linear(view.ambient.sky));
    program.Set("groundLight", Linear(view.ambient.ground));
    program.Set("rimLight", Linear(view.ambient.rim));
    program.Set("eye", EyeOf(view));
    program.Set("fogColor", view.fog.color);
    // A ramp of zeros gives 0 at any depth, so switching fog off needs no shader variant of its
    // own.
    program.Set("fogRamp", view.fog.isEnabled ? Ramp(view.fog.startDistance, view.fog.endDistance) : Vector2());
    if (list.shadow) {
        // Clip space runs from -1 to 1, but texture coordinates and stored depths from 0 to 1.
        // Halving and adding 0.5 converts them: -0.5 becomes 0.25.
        program.Set("worldToShadow", Compose(Vector3(0.5f), {}, Vector3(0.5f)) * list.shadow->worldToClip);
        program.Set("shadowPixel", list.shadow->pixelSize);
        program.Set("shadowRamp", Ramp(view.sun.shadowDistance * ShadowFadeStart, view.sun.shadowDistance));
        program.Set("shadowMap", ShadowUnit);
    }
}

} // namespace

WorldPass::Variant::Variant(std::string_view defines)
    : program(shaders::SurfaceVertex, shaders::SurfaceFragment, defines) {}

WorldPass::WorldPass(TextureCache& textures)
    : _textures(textures),
      _depthProgram(shaders::DepthVertex, shaders::DepthFragment),
      _skyProgram(shaders::SkyVertex, shaders::SkyFragment) {
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, ShadowView::MapSize, ShadowView::MapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The surface shader reads the map through a sampler2DShadow, which needs this mode: a look-up
    // then returns how far a point is lit, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);

    const GLuint bound = BoundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
}

void WorldPass::Draw(const DrawList& list, GLuint framebuffer) {
    // Variants start with a prepared frame of 0, so the number is raised before anything is drawn.
    // Each variant then gets the frame's uniforms at its first use in a frame, and only then.
    ++_frame;
    _meshes.BeginFrame(list);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    // Equal depths must pass. The sky lies on the far plane, at the very depth the buffer is
    // cleared to, and a ghost's colours are drawn at the depths its own first pass wrote.
    glDepthFunc(GL_LEQUAL);
    // Clearing depth obeys this mask, which the previous frame left off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    if (list.shadow) {
        DrawShadowMap(list);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, list.screenSize.x, list.screenSize.y);
    const Color& backdrop = list.view.value().sky.ground;
    glClearColor(backdrop.r, backdrop.g, backdrop.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    DrawBatches(list, list.opaque);

    // The sky follows the solids, so that the depth test spares it the pixels they cover, and
    // precedes the blended batches, which mix with what is behind them.
    glDepthMask(GL_FALSE);
    if (!IsSkyPlain(list.view.value())) {
        DrawSky(list.view.value());
    }
    glEnable(GL_BLEND);
    // The shader's colours are already multiplied by alpha, so they are added whole. An additive
    // surface writes an alpha of 0, which leaves what is behind it undimmed, so one blend state
    // serves both kinds.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawBatches(list, list.blended);

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
}

void WorldPass::DrawShadowMap(const DrawList& list) {
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowTarget);
    glViewport(0, 0, ShadowView::MapSize, ShadowView::MapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the sun, and more so on steep slopes, so that lit faces
    // do not shade themselves.
    glPolygonOffset(1.5f, 4);
    _depthProgram.Use();
    _depthProgram.Set("worldToClip", list.shadow.value().worldToClip);
    for (const DrawBatch& batch : list.shadowCasters) {
        SetEnabled(GL_CULL_FACE, !batch.surface.isTwoSided);
        _meshes.Draw(batch);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);

    // The map stays on its own unit for the surface programs. Unit 0 must be active again
    // afterwards, because the texture cache binds to whichever unit is active.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, _shadowMap);
    glActiveTexture(GL_TEXTURE0);
}

void WorldPass::DrawSky(const WorldView& view) {
    _skyProgram.Use();
    _skyProgram.Set("screenToSight", ScreenToSight(view));
    _skyProgram.Set("zenith", view.sky.zenith);
    _skyProgram.Set("horizon", view.sky.horizon);
    _skyProgram.Set("ground", view.sky.ground);
    _skyProgram.Set("clipToWorld", glm::inverse(view.viewToClip * view.worldToView));
    _skyProgram.Set("depthRow", glm::row(view.worldToView, 2));
    _skyProgram.Set("fogColor", view.fog.color);
    _skyProgram.Set("fogRamp", view.fog.isEnabled ? Ramp(view.fog.startDistance, view.fog.endDistance) : Vector2());
    _skyProgram.Set("hasGround", view.ground.isEnabled ? 1.0f : 0.0f);
    _skyProgram.Set("groundHeight", view.ground.height);
    _skyProgram.Set("groundColor", LitFarGround(view));
    // The sky shader derives its corners from gl_VertexID, so the array bound here has no inputs.
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void WorldPass::DrawBatches(const DrawList& list, std::span<const DrawBatch> batches) {
    for (const DrawBatch& batch : batches) {
        SetEnabled(GL_CULL_FACE, !batch.surface.isTwoSided);
        // Writing the ghost's nearest depths first lets its colours through only there, so its own
        // far sides do not show through it. This has to precede UseSurface, as it changes the
        // program.
        if (batch.surface.isGhost) {
            DrawDepthOnly(list.view.value(), batch);
        }
        UseSurface(list, batch.surface);
        _meshes.Draw(batch);
    }
}

// It ends with depth writes off, which is the state of the blended pass, so ghosts belong among
// the blended batches.
void WorldPass::DrawDepthOnly(const WorldView& view, const DrawBatch& batch) {
    _depthProgram.Use();
    _depthProgram.Set("worldToClip", view.viewToClip * view.worldToView);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    _meshes.Draw(batch);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void WorldPass::UseSurface(const DrawList& list, const Surface& surface) {
    const std::array<std::pair<const char*, bool>, 5> features = {{{"LIT", surface.isLit},
                                                                   {"SHADOWED", surface.isLit && list.shadow},
                                                                   {"TEXTURED", surface.texture != nullptr},
                                                                   {"ROUND", surface.softEdge > 0},
                                                                   {"BLENDED", surface.blending != Blending::Opaque}}};
    // Each feature is one bit, the first being the highest: LIT and TEXTURED alone give binary
    // 10100, which is 20.
    unsigned key = 0;
    for (const auto& [name, isOn] : features) {
        key = key << 1 | (isOn ? 1 : 0);
    }
    if (!_variants.contains(key)) {
        // The \".0\" matters, since GLSL ES does not turn an integer into a float by itself.
        std::string defines = fmt::format("#define SHADOW_MAP_SIZE {}.0\n", ShadowView::MapSize);
        for (const auto& [name, isOn] : features) {
            defines += isOn ? fmt::format("#define {}\n", name) : "";
        }
        _variants.try_emplace(key, defines);
    }

    Variant& variant = _variants.at(key);
    variant.program.Use();
    if (std::exchange(variant.preparedFrame, _frame) != _frame) {
        SetFrameUniforms(variant.program, list);
    }
    variant.program.Set("softEdge", surface.softEdge);
    variant.program.Set("covering", surface.blending == Blending::Additive ? 0.0f : 1.0f);
    if (surface.texture) {
        _textures.Bind(surface.texture);
    }
}

} // namespace fennick::platform
