/*
 * Reads the window's pixels back from OpenGL and writes them as a PNG without alpha.
 */
#include "platform/window/Screenshot.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <stb_image_write.h>

#include <vector>

namespace fennick::platform {

void SaveScreenshot(const Window& window, const std::filesystem::path& file) {
    const Vector2Int size = window.Size();
    std::vector<glm::u8vec4> drawn(static_cast<std::size_t>(size.x) * size.y);
    // Framebuffer 0 is the window's own; another may still be bound for reading.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, drawn.data());

    std::vector<glm::u8vec3> picture;
    picture.reserve(drawn.size());
    // OpenGL gives the bottom row first and PNG wants the top one first, so rows are copied from
    // the end. Of three rows 0, 1, 2, the picture gets 2, 1, 0. Building a `u8vec3` from each
    // pixel drops its alpha.
    for (auto rowEnd = drawn.end(); rowEnd != drawn.begin(); rowEnd -= size.x) {
        picture.insert(picture.end(), rowEnd - size.x, rowEnd);
    }
    if (!stbi_write_png(file.c_str(), size.x, size.y, 3, picture.data(), 0)) {
        throw std::runtime_error(fmt::format("{} could not be written.", file.string()));
    }
}

} // namespace fennick::platform
