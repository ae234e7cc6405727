/*
 * Draws a whole frame: the world first, if there is a view, then the interface over it. The world
 * goes straight to the screen when that is multisampled, and otherwise through a target of its own
 * that is resolved to the screen. The passes share one texture cache.
 */
#include "platform/gl/GlRenderer.h"

#include "platform/gl/CanvasPass.h"
#include "platform/gl/SmoothTarget.h"
#include "platform/gl/WorldPass.h"

namespace fennick::platform {
namespace {

DrawCounts Count(const DrawList& list) {
    DrawCounts counts;
    for (const auto* batches : {&list.opaque, &list.blended}) {
        for (const DrawBatch& batch : *batches) {
            // A ghost counts twice: 36 indices in 10 instances are 120 triangles in one call, or
            // 240 in two. The interface is not counted.
            const int calls = batch.surface.isGhost ? 2 : 1;
            counts.drawCalls += calls;
            counts.triangles += calls * static_cast<int>(batch.section.indexCount / 3 * batch.instanceCount);
        }
    }
    return counts;
}

} // namespace

struct GlRenderer::Passes {
    // Members are built in order and destroyed in reverse, so the cache must come before the
    // passes that refer to it.
    TextureCache textures;
    WorldPass world{textures};
    CanvasPass canvas{textures};
    std::optional<SmoothTarget> target;
};

GlRenderer::GlRenderer() : _passes(std::make_unique<Passes>()) {
    // The compiler's built-in functions take several megabytes; a variant compiled later makes them anew, once.
    glReleaseShaderCompiler();
}

// Defined here because destroying `Passes` needs its full type.
GlRenderer::~GlRenderer() = default;

DrawCounts GlRenderer::Draw(const DrawList& list) {
    Passes& the = *_passes;
    the.textures.Sweep();
    glClearColor(0, 0, 0, 1);

    // A driver may multisample the screen unasked, and then nothing can be averaged into it.
    const GLuint screen = BoundFramebuffer();
    if (!list.view) {
        glViewport(0, 0, list.screenSize.x, list.screenSize.y);
        glClear(GL_COLOR_BUFFER_BIT);
    } else if (GetInteger(GL_SAMPLES) > 0) {
        the.world.Draw(list, screen);
    } else {
        // Made at the first frame that needs it, and again whenever the screen's size changes.
        if (!the.target || the.target->Size() != list.screenSize) {
            the.target.emplace(list.screenSize);
        }
        the.world.Draw(list, the.target->Framebuffer());
        the.target->ResolveTo(screen);
    }
    the.canvas.Draw(list.canvas, list.screenSize);
    return Count(list);
}

} // namespace fennick::platform
