#pragma once

#include "platform/gl/GlObjects.h"

namespace fennick::platform {

/// A colour and a depth buffer with several samples to a pixel, which is what smooths the world's edges.
class SmoothTarget {
public:
    /// Made to match the framebuffer that is bound.
    explicit SmoothTarget(Vector2Int size);

    Vector2Int Size() const { return _size; }
    GLuint Framebuffer() const { return _framebuffer; }

    /// Averages the samples into `destination`, and leaves that bound.
    void ResolveTo(GLuint destination) const;

private:
    Vector2Int _size;
    GlFramebuffer _framebuffer;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
};

} // namespace fennick::platform
