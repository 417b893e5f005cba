/*
 * Gathers quads as triangles in clip space and sends them to GL in batches. The current output
 * applies to quads still to come, while the batch state belongs to those already waiting; a
 * difference between the two, another texture or a full batch sends the waiting ones first. Scopes
 * swap the current output and put the former one back, so they must end in the reverse order of
 * their making. When a scope leaves a target or viewport, its quads are sent and the target's
 * changed rows are copied to main memory.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "engine/render/Program.h"

namespace engine {
namespace {

// Two triangles that share the diagonal from corner 0 to corner 2, six vertices for each quad.
constexpr int kTriangleCorners[] = {0, 1, 2, 0, 2, 3};
// 6144 vertices, a multiple of six, so a batch fills up exactly between two quads and a test for
// equality is enough.
constexpr std::size_t kBatchCapacity = 1024 * std::size(kTriangleCorners);

enum Attribute : GLuint { kPosition, kTexel, kColor };
// Their names in the vertex shader, in the same order.
constexpr const char* kAttributes[] = {"position", "texel", "color"};

constexpr const char* kVertexShader = R"(
    attribute vec4 position;
    attribute vec2 texel;
    attribute vec4 color;
    varying vec2 where;
    varying vec4 tint;
    void main() {
        gl_Position = position;
        where = texel;
        tint = color;
    })";

// Medium precision can't tell the texels of a window-wide picture apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 where;
    varying vec4 tint;
    void main() { gl_FragColor = texture2D(picture, where) * tint; })";

GLenum toGl(BlendFactor factor) {
    // In the order of BlendFactor, whose numbers are the index.
    constexpr GLenum kFactors[] = {GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA};
    return kFactors[static_cast<int>(factor)];
}

constexpr Blend kBlendReplace{BlendFactor::One, BlendFactor::Zero};

void selectBlend(Blend blend) {
    (blend == kBlendReplace ? glDisable : glEnable)(GL_BLEND);
    // Weighing the source's alpha by itself would leave a see-through seam in an opaque target.
    const BlendFactor forAlpha = blend.source == BlendFactor::SourceAlpha ? BlendFactor::One : blend.source;
    // With straight alpha, a source alpha of 0.5 over an opaque pixel gives 0.5 + 1 * 0.5 = 1.
    // Weighed by itself it would give 0.25 + 0.5 = 0.75.
    glBlendFuncSeparate(toGl(blend.source), toGl(blend.destination), toGl(forAlpha), toGl(blend.destination));
}

// A transform may turn or mirror the quad, so no corner can be taken for the lowest or the
// leftmost.
Rect boundsOf(const Quad& quad) {
    const auto [left, right] = std::ranges::minmax(quad, {}, [](const Vertex& v) { return v.position.x; });
    const auto [bottom, top] = std::ranges::minmax(quad, {}, [](const Vertex& v) { return v.position.y; });
    return Rect::between({left.position.x, bottom.position.y}, {right.position.x, top.position.y});
}

}  // namespace

// The share cuts the picture instead of squeezing it: over a box 200 wide, a share of 0.25 ends 50
// from the left, at texel 0.25.
Quad quadOver(const Rect& box, Color tint, float share) {
    const Color color = tint.premultiplied();
    const float right = box.left() + box.size.width * share;
    return {{{box.origin, {0, 1}, color},
             {{right, box.bottom()}, {share, 1}, color},
             {{right, box.top()}, {share, 0}, color},
             {{box.left(), box.top()}, {0, 0}, color}}};
}

Renderer::Scope::Scope(Renderer& renderer, const Output& output)
    : renderer_(renderer), before_(renderer.output_) {
    renderer_.output_ = output;
}

Renderer::Scope::~Scope() {
    const Output ending = std::exchange(renderer_.output_, before_);
    // A scope that changed only the mask or the clip can leave its quads waiting, as the batch
    // state remembers both.
    if (ending.target == before_.target && ending.viewport == before_.viewport) return;
    // Has to come before the copy, which would otherwise miss the quads still waiting. It draws
    // into the ending target although the output is already restored, because it goes by the batch
    // state.
    renderer_.flush();
    if (ending.target) ending.target->copyTouchedRows();
}

Renderer::Renderer() {
    batch_.reserve(kBatchCapacity);
    Renderer::rebuild();
}

Renderer::~Renderer() {
    if (program_ != 0) glDeleteProgram(program_);
}

bool Renderer::rebuild() {
    program_ = linkProgram(kVertexShader, kFragmentShader, kAttributes);
    // A new context starts without these settings. The scissor test stays on for good, so each
    // output needs a clip, if only its whole viewport.
    glEnable(GL_SCISSOR_TEST);
    glDisable(GL_DITHER);
    for (const Attribute attribute : {kPosition, kTexel, kColor}) glEnableVertexAttribArray(attribute);
    return program_ != 0;
}

Renderer::Scope Renderer::intoWindow(Size pixels, Size space) {
    const PixelBox all{0, 0, static_cast<int>(pixels.width), static_cast<int>(pixels.height)};
    return {*this, {nullptr, all, all, {}, space}};
}

Renderer::Scope Renderer::into(RenderTarget& target) {
    const PixelBox all{0, 0, target.pixels().width, target.pixels().height};
    return {*this, {&target, all, all, {}, target.size()}};
}

Renderer::Scope Renderer::masked(ColorMask mask) {
    Output output = output_;
    output.mask = mask;
    return {*this, output};
}

Renderer::Scope Renderer::clipped(const Rect& box) {
    const Rect inside = box.overlap({{}, output_.space});
    const Point one = toClipSpace(inside.origin);
    const Point other = toClipSpace(inside.topRight());
    const auto pixel = [](float at, int extent) {
        // With a space 320 wide on a viewport of 640 pixels, x = 80 becomes -0.5 in clip space and
        // then pixel 160.
        return static_cast<int>(std::lround((at + 1.0) / 2 * extent));
    };
    const int left = pixel(one.x, output_.viewport.width);
    // In a target the y axis is flipped, so the box's origin may be its upper edge here.
    const int low = pixel(std::min(one.y, other.y), output_.viewport.height);

    Output output = output_;
    // The extent is the difference of two rounded edges, so boxes that touch get clips that touch,
    // with no gap or overlap.
    output.clip = {left, low, pixel(other.x, output_.viewport.width) - left,
                   pixel(std::max(one.y, other.y), output_.viewport.height) - low};
    return {*this, output};
}

// Targets are drawn upside down, which puts their top row first, as in every other texture.
Point Renderer::toClipSpace(Point point) const {
    // In a target 100 high, y = 100 gives 1 and is flipped to -1, GL's lowest row and the first
    // one in memory.
    const float y = point.y * 2 / output_.space.height - 1;
    return {point.x * 2 / output_.space.width - 1, output_.target ? -y : y};
}

void Renderer::touchRows(float bottom, float top) const {
    // Rows count from the top and y from the bottom: in a target 100 high, a quad from y = 10 to
    // 30 touches rows 70 to 90.
    if (output_.target) output_.target->touchRows(output_.space.height - top, output_.space.height - bottom);
}

bool Renderer::outputReady() const { return !output_.target || output_.target->framebuffer_ != 0; }

void Renderer::clear(Color color) {
    if (!outputReady()) return;
    // Quads drawn before the clear must reach GL before it.
    flush();
    // glClear obeys the scissor box and the colour mask, so both must be those of the current
    // output.
    select(output_);
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(color.red), share(color.green), share(color.blue), share(color.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
    touchRows(0, output_.space.height);
}

void Renderer::draw(const Retained<Texture>& texture, Blend blend, const Transform& transform, Quad quad) {
    if (program_ == 0 || texture->id() == 0 || !outputReady()) return;
    // Transforming here instead of in the shader lets quads of different nodes share one draw
    // call.
    for (Vertex& corner : quad) corner.position = transform.apply(corner.position);
    const Rect bounds = boundsOf(quad);
    if (bounds.empty() || !bounds.intersects({{}, output_.space})) return;

    // A backdrop hides what is under it, which then need not be read.
    const bool hides =
        blend == kBlendOver && texture->opaque() &&
        std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.alpha == 255; });
    // With every alpha at 1, blending over gives source * 1 + target * 0, which is the source
    // itself.
    const BatchState state{output_, hides ? kBlendReplace : blend};
    // Must come before the two assignments below, since flushing draws with the old state and
    // texture.
    if (state != batchState_ || texture != batchTexture_ || batch_.size() == kBatchCapacity) flush();
    batchState_ = state;
    batchTexture_ = texture;
    // Only now, because the bounds above and the touched rows are in the output's own units.
    for (Vertex& corner : quad) corner.position = toClipSpace(corner.position);
    for (const int corner : kTriangleCorners) batch_.push_back(quad[corner]);
    touchRows(bounds.bottom(), bounds.top());
}

void Renderer::select(const Output& output) {
    glBindFramebuffer(GL_FRAMEBUFFER, output.target ? output.target->framebuffer_ : 0);
    glViewport(0, 0, output.viewport.width, output.viewport.height);
    glScissor(output.clip.x, output.clip.y, output.clip.width, output.clip.height);
    glColorMask(output.mask.red, output.mask.green, output.mask.blue, output.mask.alpha);
}

void Renderer::flush() {
    // Past this point a texture is set, as draw stores one before it adds vertices.
    if (batch_.empty()) return;
    select(batchState_.output);
    selectBlend(batchState_.blend);
    glUseProgram(program_);
    glBindTexture(GL_TEXTURE_2D, batchTexture_->id());
    // The pointers lead into the batch itself, which GL reads during glDrawArrays, so the batch
    // may be cleared only after that call.
    glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch_[0].position);
    glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &batch_[0].texel);
    // Normalised, so that a channel of 255 reaches the shader as 1.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &batch_[0].color);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    batchTexture_.reset();
}

}  // namespace engine
