#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vectors.h"

#include <GLES3/gl3.h>

#include <span>
#include <string_view>
#include <utility>

// For this folder only. Each of these needs its GL context to be current from first to last.

namespace fennick::platform {

/// Owns the name of one GL object.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    ~GlName() { Delete(1, &_name); }
    GlName(GlName&& other) noexcept : _name(std::exchange(other._name, 0)) {}

    GlName& operator=(GlName&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// Replaces the buffer's contents, and leaves it bound. Bind the vertex array first for an index buffer.
template <class List>
void Upload(GLenum target, const GlBuffer& buffer, const List& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
}

/// GL takes a place in a buffer as a pointer.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

/// Feeds a shader's input from the bound vertex buffer. Bytes arrive as 0 to 1.
void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset);

void SetEnabled(GLenum capability, bool isEnabled);
GLint GetInteger(GLenum name);

inline GLuint BoundFramebuffer() {
    return static_cast<GLuint>(GetInteger(GL_DRAW_FRAMEBUFFER_BINDING));
}

/// A linked pair of shaders. Their sources leave out the version and the default precisions.
class GlProgram {
public:
    /// `defines` goes in front of both. Throws with the driver's words if they do not compile.
    GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(_name); }

    // These set a uniform of the program in use, if it has one of that name.

    void Set(const char* name, int value) const { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
    void Set(const char* name, const Vector2& value) const { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vector3& value) const { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Vector4& value) const { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const Color& value) const { Set(name, Vector4(value.r, value.g, value.b, value.a)); }
    void Set(const char* name, const Matrix4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }

private:
    GLint Find(const char* name) const { return glGetUniformLocation(_name, name); }

    GLuint _name;
};

} // namespace fennick::platform
