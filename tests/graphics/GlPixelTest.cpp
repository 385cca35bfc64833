/*
 * Renders small scenes through the OpenGL device into an offscreen buffer and compares single
 * pixels of the result. Each test writes its content folder, creates the device, starts a
 * GraphicsWorld on it, runs a frame and reads the back buffer; if no device can be created, the
 * test is skipped. The scenes cover colour key, alpha test, depth, tint and additive blending, a
 * changed resolution and an effect that fails to compile.
 */
#include "GraphicsFixture.h"

#include "graphics/PresentParameters.h"
#include "graphics/gl/GlDevice.h"
#include "particles/ParticleSystem.h"

#include <algorithm>

using namespace Frame;

namespace
{

struct Pixel
{
    int r, g, b;
};

// Set device and call Read before At, which looks only at the last picture read.
class GlFrame
{
public:
    bool Read() { return device->ReadBackBuffer(pixels, width, height); }
    // World units to back-buffer pixels (800 by 600, top-down rows).
    Pixel At(float worldX, float worldY) const
    {
        // World (-325, 200) becomes pixel (75, 100). The point must lie in the picture: x from
        // -400 up to but not including 400, y above -300 and up to 300.
        int x = int(400.0f + worldX), y = int(300.0f - worldY);
        const unsigned char* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
        return Pixel{p[0], p[1], p[2]};
    }
    IDrawDevice* device = nullptr;
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
};

::testing::AssertionResult Near(Pixel got, Pixel want, int tolerance = 3)
{
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ") want (" << want.r << ", "
           << want.g << ", " << want.b << ")";
}

} // namespace

// One frame through the OpenGL device on SDL's offscreen driver, read back pixel by pixel.
TEST(GlPixels, ColourKeyAlphaTestDepthAndTint)
{
    TempContent content;
    content.CopyShaders();
    content.Image("Assets/Square.png", 4, 4, 0xFF28AAFF, 2, 0xFF0000FF);
    // Colours are given as RGBA, so this picture is black with an alpha of only 10.
    content.Image("Assets/particle.png", 2, 2, 0x0000000A);
    content.Image("Assets/Fighter.png", 3, 3, 0xFFFFFFFF);

    PresentParameters parameters;
    parameters.backBufferWidth = 800;
    parameters.backBufferHeight = 600;
    std::string error;
    IDrawDevice* device = GlDevice::CreateOffscreen(parameters, error);
    if (!device)
        GTEST_SKIP() << "no OpenGL 3.3 on the offscreen driver: " << error;
    GraphicsWorld world(device);
    world.Start();
    Graphics& g = world.graphics;
    ASSERT_NE(g.effects[0], nullptr);
    ASSERT_NE(g.effects[1], nullptr);

    Sprite* keyed = world.AddSprite(-300, 200, 0, 100, 100);
    keyed->texture = g.GetTexture("Assets/Square.png");
    Sprite* faint = world.AddSprite(0, 200, 0, 100, 100);
    faint->texture = g.GetTexture("Assets/particle.png");
    // The red and blue quads overlap from x 170 to 250. Red is nearer, at -2 against -1, and is
    // added first, so at 210 only the depth test keeps the later blue one from covering it. At 260
    // there is blue alone.
    Sprite* nearRed = world.AddSprite(200, -100, 0, 100, 100);
    nearRed->texture = g.GetTexture("Assets/Fighter.png");
    nearRed->depth = -2.0f;
    nearRed->color[1] = nearRed->color[2] = 0.0f;
    Sprite* farBlue = world.AddSprite(220, -100, 0, 100, 100);
    farBlue->texture = nearRed->texture;
    farBlue->depth = -1.0f;
    farBlue->color[0] = farBlue->color[1] = 0.0f;
    Sprite* green = world.AddSprite(-200, -150, 0, 60, 60);
    green->texture = nearRed->texture;
    green->color[0] = green->color[2] = 0.0f;
    Sprite* tooFar = world.AddSprite(0, -250, 0, 60, 60);
    tooFar->depth = 91.0f;
    tooFar->color[1] = 0.0f;
    // This black box covers columns 0 to 300 and rows 460 to 540 of the picture, so that white
    // text at (60, 490) stands out from the white background.
    Sprite* behindText = world.AddSprite(-250, -200, 0, 300, 80);
    behindText->texture = nearRed->texture;
    behindText->color[0] = behindText->color[1] = behindText->color[2] = 0.0f;
    behindText->depth = 5.0f;
    g.screenText->AddText("MMMMMM", 60, 490, 0);

    world.Frame();
    GlFrame frame;
    frame.device = device;
    ASSERT_TRUE(frame.Read());
    ASSERT_EQ(frame.width, 800);
    EXPECT_TRUE(Near(frame.At(-325, 200), {255, 0, 0})) << "opaque half of the keyed texture";
    EXPECT_TRUE(Near(frame.At(-275, 200), {255, 255, 255})) << "colour-keyed half is transparent";
    EXPECT_TRUE(Near(frame.At(0, 200), {255, 255, 255})) << "alpha 10 fails the test at 20";
    EXPECT_TRUE(Near(frame.At(210, -100), {255, 0, 0})) << "nearer quad drawn first stays in front";
    EXPECT_TRUE(Near(frame.At(260, -100), {0, 0, 255})) << "farther quad outside the overlap";
    EXPECT_TRUE(Near(frame.At(-200, -150), {0, 255, 0})) << "tint";
    EXPECT_TRUE(Near(frame.At(0, -250), {255, 255, 255})) << "beyond the far plane";
    EXPECT_TRUE(Near(frame.At(-390, -200), {0, 0, 0})) << "text backdrop";
    // Counts bright pixels in a strip of 100 by 20 that lies wholly inside the black box, so they
    // can only come from the text.
    int lit = 0;
    for (int y = 490; y < 510; ++y)
        for (int x = 60; x < 160; ++x)
            lit += frame.pixels[(size_t(y) * 800 + size_t(x)) * 4] > 200;
    EXPECT_GT(lit, 100) << "white text over the black backdrop";

    // After a reset the alpha reference is 1: the faint quad now darkens the white a little.
    g.ResetDevice();
    world.Frame();
    ASSERT_TRUE(frame.Read());
    Pixel faintPixel = frame.At(0, 200);
    // Alpha 10 now passes the test, and black blended over white gives 255 * (1 - 10 / 255) = 245.
    EXPECT_TRUE(Near(faintPixel, {245, 245, 245}, 2));

    // Particles are drawn with additive blending: a dim red one over the blue quad adds up.
    ParticleSystem particles;
    particles.Initialize();
    const float dimRed[4] = {0.5f, 0.0f, 0.0f, 1.0f};
    particles.emitters.push_back(std::make_unique<ParticleEmitter>(
        ParticleEmitter::Burst, 1, 20.0f, 260.0f, -100.0f, 0.0f, 1.0f, dimRed, dimRed));
    // The particle is filled in by hand. It covers x 250 to 270, where the blue quad lies clear of
    // the red one.
    ParticleEmitter::Particle& p = particles.emitters.back()->particles[0];
    p.life = 1.0f;
    p.x = 260.0f;
    p.y = -100.0f;
    p.width = p.height = 20.0f;
    std::copy(dimRed, dimRed + 4, p.color);
    world.Frame();
    ASSERT_TRUE(frame.Read());
    // Half red adds about 128 to the red channel while the blue already there stays at 255. Normal
    // blending at alpha 1 would have replaced the blue.
    EXPECT_TRUE(Near(frame.At(260, -100), {128, 0, 255}));
    EXPECT_TRUE(Near(frame.At(-200, -150), {0, 255, 0})) << "blending is back to normal after";
}

TEST(GlPixels, BackBufferFollowsTheResolution)
{
    TempContent content;
    content.CopyShaders();
    PresentParameters parameters;
    parameters.backBufferWidth = 800;
    parameters.backBufferHeight = 600;
    std::string error;
    IDrawDevice* device = GlDevice::CreateOffscreen(parameters, error);
    if (!device)
        GTEST_SKIP() << error;
    GraphicsWorld world(device);
    world.Start();
    world.graphics.ChangeResolution(400, 300);
    // The whole world still shows: a quad at the world's right edge lands at the right edge.
    Sprite* edge = world.AddSprite(390, 0, 0, 20, 20);
    edge->color[1] = edge->color[2] = 0.0f;
    world.Frame();
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadBackBuffer(pixels, w, h));
    ASSERT_EQ(w, 400);
    ASSERT_EQ(h, 300);
    // The picture is at half scale, so the quad from world x 380 to 400 fills columns 390 to 400.
    // Column 397 in the middle row lies inside it.
    const unsigned char* p = &pixels[(150 * 400 + 397) * 4];
    EXPECT_TRUE(Near(Pixel{p[0], p[1], p[2]}, {255, 0, 0}));
}

TEST(GlPixels, EffectThatDoesNotCompileFallsBackToPlainShading)
{
    TempContent content;
    // Both sections are present, so the text parses; the failure comes only when the device
    // compiles the vertex shader.
    content.Write("Shaders/Basic.fx",
                  "@technique Technique0\n@pass P0\n@vertex\nvoid main() { nonsense; }\n"
                  "@fragment\nvoid main() { fragColor = vec4(1.0); }\n@end\n");
    PresentParameters parameters;
    parameters.backBufferWidth = 800;
    parameters.backBufferHeight = 600;
    std::string error;
    IDrawDevice* device = GlDevice::CreateOffscreen(parameters, error);
    if (!device)
        GTEST_SKIP() << error;
    GraphicsWorld world(device);
    world.Start();
    EXPECT_EQ(world.graphics.effects[0], nullptr);
    EXPECT_EQ(world.graphics.effects[1], nullptr); // no file at all
    Sprite* tinted = world.AddSprite(0, 0, 0, 40, 40);
    tinted->color[0] = tinted->color[2] = 0.0f;
    world.Frame();
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    ASSERT_TRUE(device->ReadBackBuffer(pixels, w, h));
    // The middle of the picture lies inside the quad, and plain shading must still apply the tint,
    // so it reads green.
    const unsigned char* p = &pixels[(300 * 800 + 400) * 4];
    EXPECT_TRUE(Near(Pixel{p[0], p[1], p[2]}, {0, 255, 0}));
}
