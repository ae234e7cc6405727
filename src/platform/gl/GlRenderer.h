#pragma once

#include <memory>

namespace fennick::inline engine {
struct DrawList;
} // namespace fennick::inline engine

namespace fennick::platform {

/// What a frame's world took, the shadow map and the sky apart.
struct DrawCounts {
    int drawCalls = 0;
    int triangles = 0;
};

/// Draws lists with OpenGL ES 3.0. One context must be current from before it is made until after it is destroyed.
class GlRenderer {
public:
    /// Throws if the driver cannot do what is needed.
    GlRenderer();
    ~GlRenderer();

    /// Fills the framebuffer that is bound, which should have the list's size and 8 bits a channel. It needs no
    /// depth buffer and no multisampling: the renderer has its own.
    DrawCounts Draw(const DrawList& list);

private:
    struct Passes;

    std::unique_ptr<Passes> _passes;
};

} // namespace fennick::platform
