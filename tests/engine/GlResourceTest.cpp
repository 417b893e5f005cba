/*
 * Checks what becomes of GL objects when GL refuses them, when the context is replaced, and when
 * their last owner goes. The tests on refusals note how many errors are recorded, provoke a new
 * one, and compare both its wording and what shows in the window afterwards. The test on forgotten
 * names makes a surface of its own instead of using the stage, since it needs two contexts in a
 * row. The tests on cached textures watch through weak pointers when a picture is freed.
 */
#include <GLES2/gl2.h>

#include "engine/render/Program.h"
#include "engine/scene/RenderTexture.h"
#include "engine/services/Services.h"
#include "tests/engine/StageTest.h"
#include "tools/replay/OffscreenSurface.h"

using namespace engine;
using testing::ElementsAre;
using testing::SizeIs;
using testing::StartsWith;

namespace {

int longestTextureSide() {
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    return side;
}

Image filled(int width, int height, Color color) {
    Image image(width, height);
    std::ranges::fill(image.pixels, color);
    return image;
}

class GlResources : public StageTest {
protected:
    // What the latest drawing left in the window, without painting a frame over it.
    static Color inWindow(int x, int y) {
        Color color;
        // Framebuffer 0 is the window's, and it stays bound afterwards. The bytes go straight into
        // color, which therefore has to be laid out as red, green, blue and alpha, one byte each.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &color);
        return color;
    }

    Lines errorsSince(std::size_t count) const {
        return {record.errors.begin() + count, record.errors.end()};
    }
};

TEST_F(GlResources, AProgramThatCannotBeMadeSaysWhyInOneLine) {
    constexpr const char* kVertex = "attribute vec4 position; void main() { gl_Position = position; }";
    constexpr const char* kFragment = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";
    constexpr const char* kAttributes[] = {"position"};
    struct Case {
        const char* vertex;
        const char* fragment;
        const char* complaint;
    };
    // The third pair compiles, but its fragment shader reads a varying that the vertex shader
    // doesn't declare, which comes out only when the two are linked.
    const Case cases[] = {
        {"void main() { gl_Position = nowhere; }", kFragment, "the vertex shader does not compile: "},
        {kVertex, "void main() { gl_FragColor = ; }", "the fragment shader does not compile: "},
        {kVertex, "precision mediump float; varying vec4 tint; void main() { gl_FragColor = tint; }",
         "the shaders do not link: "},
    };
    for (const Case& broken : cases) {
        const std::size_t before = record.errors.size();
        EXPECT_EQ(linkProgram(broken.vertex, broken.fragment, kAttributes), 0u);
        const Lines said = errorsSince(before);
        ASSERT_THAT(said, ElementsAre(StartsWith(broken.complaint)));
        EXPECT_GT(said[0].size(), std::string_view(broken.complaint).size()) << "the driver's account";
        // Drivers often spread their accounts over several lines, so linkProgram has to bring them
        // into one.
        EXPECT_EQ(said[0].find('\n'), std::string::npos);
    }

    const std::size_t before = record.errors.size();
    const unsigned program = linkProgram(kVertex, kFragment, kAttributes);
    EXPECT_NE(program, 0u);
    EXPECT_EQ(record.errors.size(), before);
    glDeleteProgram(program);
}

TEST_F(GlResources, APictureThatGlRefusesDrawsNothingAndComesUpAgainAfterALostContext) {
    const int tooWide = longestTextureSide() + 1;
    stage().addChild(square(kWhite, {100, 100}, 100));
    auto& refused = add<Sprite>(make<Texture>("wide", filled(tooWide, 1, kRed)));
    refused.setPosition({100, 100});
    refused.setScale(20);
    const std::string complaint = formatted("cannot upload wide, %d by 1 pixels: GL error 0x501", tooWide);
    EXPECT_THAT(record.errors, ElementsAre(complaint));
    EXPECT_EQ(refused.texture()->id(), 0u);

    // A texture with no name would show as opaque black.
    EXPECT_EQ(shown({100, 100}), kWhite);
    loseContext();
    EXPECT_THAT(record.errors, ElementsAre(complaint, complaint));
    EXPECT_EQ(shown({100, 100}), kWhite);
    // The refused strip would be 20 high, y 90 to 110, so this point shows the white square alone
    // and that it came back too.
    EXPECT_EQ(shown({60, 60}), kWhite);
}

TEST_F(GlResources, ATargetThatCannotBeMadeTakesNoDrawingAndTheNextOneDoes) {
    const int tooWide = longestTextureSide() + 1;
    struct Case {
        Size size;
        std::string complaint;
    };
    const Case cases[] = {
        {{0, 0}, "cannot draw into a render target, 0 by 0 pixels: framebuffer status 0x"},
        {{static_cast<float>(tooWide), 1},
         formatted("cannot upload a render target, %d by 1 pixels: GL error 0x501", tooWide)},
    };
    // Covers row 0, the only row that a target 1 pixel high has.
    const auto stamp = square(kRed, {10, 0});
    for (const Case& broken : cases) {
        // Paints a black frame first, so that a colour found in the window afterwards must come
        // from the drawing below.
        shot();
        const std::size_t before = record.errors.size();
        auto& canvas = add<RenderTexture>(broken.size);
        EXPECT_THAT(errorsSince(before), ElementsAre(StartsWith(broken.complaint)));
        {
            const auto drawing = canvas.beginDrawing();
            drawing.clear(kGreen);
            drawing.draw(*stamp);
        }
        // Without a framebuffer of its own, the drawing would land in the window and be copied back from it.
        EXPECT_EQ(inWindow(10, 0), kBlack);
        EXPECT_THAT(canvas.pixels().pixels, testing::Each(kTransparent));
        // Drawing into a broken target mustn't leave an error pending, which a later check would
        // take for its own.
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }

    auto& canvas = add<RenderTexture>(Size{20, 20});
    canvas.beginDrawing().draw(*stamp);
    EXPECT_EQ(pixel(canvas.pixels(), {10, 0}), kRed);
    EXPECT_THAT(record.errors, SizeIs(std::size(cases)));
}

// A context hands out the names of its objects afresh, so a name from the context before may now stand for
// something else.
TEST(ForgottenGlNames, AreNotDeletedInTheContextAfter) {
    OffscreenSurface surface(16, 16);
    auto before = make<Texture>("before", filled(2, 2, kRed));
    surface.replaceContext();
    GLuint now = 0;
    glGenTextures(1, &now);
    // A generated name becomes a texture only when it is first bound; without this glIsTexture
    // would say no.
    glBindTexture(GL_TEXTURE_2D, now);
    // The new context must have given out the same name, or the test would prove nothing.
    ASSERT_EQ(now, before->id());

    // Has to come before the reset: once forgotten, the old texture no longer deletes its name,
    // which now belongs to another.
    GlResource::forgetAll();
    before.reset();
    EXPECT_TRUE(glIsTexture(now));
    glDeleteTextures(1, &now);
}

using CachedTextures = StageTest;

TEST_F(CachedTextures, APictureIsLoadedOnceAndFreedWithItsLastSprite) {
    auto one = make<Sprite>(kPicture);
    auto other = make<Sprite>(kPicture);
    EXPECT_EQ(one->texture(), other->texture());
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<Texture> loaded = one->texture();
    one.reset();
    EXPECT_FALSE(loaded.expired());
    other.reset();
    EXPECT_TRUE(loaded.expired());

    auto again = make<Sprite>(kPicture);
    stage().addChild(again);
    again->setPosition({512, 384});
    EXPECT_NE(shown({512, 384}), kBlack);
}

TEST_F(CachedTextures, TheRunningScenesPicturesAreFreedBeforeTheNextSceneIsBuilt) {
    const std::weak_ptr<Texture> shownBefore = add<Sprite>(kPicture).texture();
    ASSERT_FALSE(shownBefore.expired());
    bool freedFirst = false;
    director().replaceScene([&] {
        // Asked inside the builder, at the moment that counts: the old scene's picture has to be
        // gone before the new scene loads anything.
        freedFirst = shownBefore.expired();
        return make<Scene>();
    });
    director().showNextScene();
    EXPECT_TRUE(freedFirst);
}

}  // namespace
