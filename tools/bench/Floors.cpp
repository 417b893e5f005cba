/*
 * Measures bare OpenGL by drawing one blended, textured quad over and over off screen and taking
 * the median time of a frame. The surface must come first, because it supplies the context;
 * useTexturedQuads then sets state that lasts in that context, and medianFrameMs draws with it.
 */
#include "tools/bench/Floors.h"

#include <GLES2/gl2.h>

#include "platform/CommandLine.h"
#include "tools/bench/Measuring.h"
#include "tools/replay/OffscreenSurface.h"

namespace {

constexpr int kFrames = 200;
constexpr int kStampSide = 48;
constexpr int kStampsAFrame = 500;

void useTexturedQuads(int width, int height) {
    const char* vertex =
        "attribute vec4 a; varying vec2 t; void main() { gl_Position = a; t = a.xy * .5 + .5; }";
    const char* fragment =
        "precision highp float; uniform sampler2D s; varying vec2 t;"
        "void main() { gl_FragColor = texture2D(s, t); }";
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {std::pair(GL_VERTEX_SHADER, vertex), {GL_FRAGMENT_SHADER, fragment}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);

    const std::vector<engine::Color> pixels(static_cast<std::size_t>(width) * height, {60, 40, 20, 128});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Neither 768 nor 48 is a power of two. OpenGL ES 2 samples such a texture as black unless it
    // does without mipmaps and clamps at both edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);

    // Static, because OpenGL keeps only the pointer and reads the corners at each draw, after this
    // function has returned.
    static constexpr float kCorners[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kCorners);
    glEnableVertexAttribArray(0);
    glEnable(GL_BLEND);
    // The source colour is added as it is, so the texture's 60, 40 and 20 count as already
    // multiplied by their alpha of 128.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

double medianFrameMs(int quads, bool cleared) {
    Samples frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        frames.time([=] {
            if (cleared) glClear(GL_COLOR_BUFFER_BIT);
            for (int quad = 0; quad < quads; ++quad) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
            // Waits for the drawing itself; otherwise the reading could cover little more than
            // queueing the calls.
            glFinish();
        });
    }
    return frames.medianMs();
}

}  // namespace

double layersFloorMs(int layers) {
    const platform::FrameSize frame;
    const OffscreenSurface surface(frame.width, frame.height);
    useTexturedQuads(1024, 768);
    return medianFrameMs(layers, true);
}

double stampFloorMs() {
    const platform::FrameSize frame;
    const OffscreenSurface surface(frame.width, frame.height);
    useTexturedQuads(kStampSide, kStampSide);
    // The quad spans the whole viewport, so this shrinks it to 48 by 48 pixels, one texel to each.
    glViewport(0, 0, kStampSide, kStampSide);
    return medianFrameMs(kStampsAFrame, false) / kStampsAFrame;
}
