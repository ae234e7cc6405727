/*
 * Gives the world multisampled buffers to be drawn into, which ResolveTo then averages into a
 * plain framebuffer with a blit. The constructor reads the alpha bits of the framebuffer that is
 * bound at that moment to choose its colour format, so that one must be like the later
 * destination. It puts the binding back before it checks for failure, so a throw leaves it as it
 * was.
 */
#include "platform/gl/SmoothTarget.h"

#include <stdexcept>

namespace fennick::platform {
namespace {

/// Every ES 3.0 driver has this many.
constexpr int Samples = 4;

void Attach(GLenum attachment, const GlRenderbuffer& buffer, GLenum format, Vector2Int size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, Samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

} // namespace

SmoothTarget::SmoothTarget(Vector2Int size) : _size(size) {
    // Samples can be averaged only into a buffer of the same format.
    const GLenum format = GetInteger(GL_ALPHA_BITS) > 0 ? GL_RGBA8 : GL_RGB8;
    const GLuint bound = BoundFramebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    Attach(GL_COLOR_ATTACHMENT0, _color, format, size);
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size);
    const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
    if (!isComplete) {
        throw std::runtime_error(fmt::format("The graphics driver cannot draw at {}x{}", size.x, size.y));
    }
}

void SmoothTarget::ResolveTo(GLuint destination) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination);
    // ES 3.0 resolves samples only between equal rectangles, so this cannot scale: the destination
    // needs the same size.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, destination);
}

} // namespace fennick::platform
