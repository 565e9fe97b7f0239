// The OpenGL window keeps no buffer the 2D drawing does not use (the window ctest runs this under Xvfb with
// OpenGL; elsewhere it is skipped): the driver would hold a depth and stencil buffer of the window's size,
// 4 bytes a pixel with Mesa, that sprites drawn in order never read.
#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "engine/render/render_service.h"
#include "test_world.h"

namespace {

class GlWindowTest : public testing_support::TestWorld {};

TEST_F(GlWindowTest, TheWindowHasNoDepthOrStencilBuffer) {
    if (!std::getenv("BRAWL_WINDOW_TESTS")) GTEST_SKIP() << "needs a display: the window ctest runs it";
    engine::RenderService& render = engine::AddRenderServices(engine, {.headless = false, .vsync = false});
    ASSERT_TRUE(render.ok());
    ASSERT_FALSE(render.headless()) << "no window could be opened";
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(render.renderer(), &info), 0);
    ASSERT_STREQ(info.name, "opengl");
    render.Draw();  // the context has drawn and shown a frame
    // The default framebuffer's attachments, asked of GL itself: GL_NONE where there is no buffer.
    using GetAttachment = void(APIENTRY*)(GLenum, GLenum, GLenum, GLint*);
    auto get =
        reinterpret_cast<GetAttachment>(SDL_GL_GetProcAddress("glGetFramebufferAttachmentParameteriv"));
    ASSERT_NE(get, nullptr);
    GLint depth = -1, stencil = -1, color = -1;
    get(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &depth);
    get(GL_FRAMEBUFFER, GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &stencil);
    get(GL_FRAMEBUFFER, GL_BACK_LEFT, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &color);
    EXPECT_EQ(color, GL_FRAMEBUFFER_DEFAULT);  // the query itself works
    EXPECT_EQ(depth, GL_NONE);
    EXPECT_EQ(stencil, GL_NONE);
}

}  // namespace
