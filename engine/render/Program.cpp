/*
 * Compiles two shaders and links them into one program in the current context. A step that fails
 * logs the driver's text, deletes what was made so far and gives 0, so a caller has nothing to
 * clean up after a failure.
 */
#include "engine/render/Program.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <string>

#include "engine/services/Services.h"

namespace engine {
namespace {

using ReadParameter = void (*)(GLuint, GLenum, GLint*);
using ReadLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Drivers write their account over several lines, and the log takes one line for each failure.
std::string accountOf(GLuint object, ReadParameter readParameter, ReadLog readLog) {
    // Stays 0 if the query fails, and then no log is read.
    GLint length = 0;
    readParameter(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    GLsizei written = 0;
    if (length > 0) readLog(object, length, &written, text.data());
    // GL counts the closing null in the length but not in what it wrote: for the log "bad" the
    // length is 4 and written is 3, so this cuts the null off.
    text.resize(static_cast<std::size_t>(written));
    std::ranges::replace(text, '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() ? "the driver gives no reason" : text;
}

GLuint compile(GLenum kind, const char* source) {
    const char* const what = kind == GL_VERTEX_SHADER ? "vertex" : "fragment";
    const GLuint shader = glCreateShader(kind);
    if (shader == 0) {
        logError("cannot make a %s shader: is an OpenGL ES 2 context current?", what);
        return 0;
    }
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        logError("the %s shader does not compile: %s", what,
                 accountOf(shader, glGetShaderiv, glGetShaderInfoLog).c_str());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

unsigned linkProgram(const char* vertexSource, const char* fragmentSource,
                     std::span<const char* const> attributes) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    if (vertex == 0) return 0;
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    if (fragment == 0) {
        // No program owns the vertex shader yet, so it would leak without this.
        glDeleteShader(vertex);
        return 0;
    }

    const GLuint program = glCreateProgram();
    for (const GLuint shader : {vertex, fragment}) {
        glAttachShader(program, shader);
        glDeleteShader(shader);  // it goes when the program goes
    }
    // Bindings take effect only at the next link, so they have to come before it. The renderer
    // relies on these numbers when it sets its vertex pointers.
    for (GLuint location = 0; location < attributes.size(); ++location) {
        glBindAttribLocation(program, location, attributes[location]);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        logError("the shaders do not link: %s",
                 accountOf(program, glGetProgramiv, glGetProgramInfoLog).c_str());
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

}  // namespace engine
