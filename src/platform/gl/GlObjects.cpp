/*
 * Builds shader programs and wraps a few GL calls for the passes. A program is made by compiling
 * both stages with a common preamble, attaching them and linking; only the link's result is
 * tested.
 */
#include "platform/gl/GlObjects.h"

#include <stdexcept>

namespace fennick::platform {
namespace {

constexpr std::string_view Preamble = "#version 300 es\n"
                                      "precision highp float;\n"
                                      "precision highp sampler2DShadow;\n";

/// Returns the compiler's messages.
std::string Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
    // GLSL wants the version line first, so the defines can only follow the preamble.
    const std::string text = fmt::format("{}{}\n{}", Preamble, defines, source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> log = {};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // An attached shader is only marked here, and goes when its program is deleted.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

void SetAttribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised: for unsigned bytes, 255 arrives as 1 and 51 as 0.2.
    glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

void SetEnabled(GLenum capability, bool isEnabled) {
    isEnabled ? glEnable(capability) : glDisable(capability);
}

GLint GetInteger(GLenum name) {
    // Stays 0 if GL rejects the name and writes nothing.
    GLint value = 0;
    glGetIntegerv(name, &value);
    return value;
}

GlProgram::GlProgram(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines)
    : _name(glCreateProgram()) {
    std::string messages = Attach(_name, GL_VERTEX_SHADER, defines, vertexSource);
    messages += Attach(_name, GL_FRAGMENT_SHADER, defines, fragmentSource);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    // A stage that did not compile makes the link fail as well, so this one test covers both, and
    // the compiler's messages join the linker's.
    if (!isLinked) {
        std::array<char, 2048> log = {};
        glGetProgramInfoLog(_name, log.size(), nullptr, log.data());
        // The destructor does not run for an object whose constructor throws, so the name is
        // released here.
        glDeleteProgram(_name);
        throw std::runtime_error(fmt::format("The graphics driver refused a shader: {}{}", messages, log.data()));
    }
}

} // namespace fennick::platform
