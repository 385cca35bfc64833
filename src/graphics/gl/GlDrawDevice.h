#pragma once

#include "graphics/IDrawDevice.h"
#include "graphics/PresentParameters.h"
#include "graphics/TextureCoverage.h"

#include <memory>

namespace Frame
{

// The OpenGL 3.3 core draw device. The back buffer is an offscreen framebuffer of the requested
// size; presenting letterboxes it into the window at its own aspect. Consecutive quads with the
// same program, texture and states go to the GPU as one draw.
class GlDrawDevice : public IDrawDevice
{
public:
    // sdlWindow: the window to present to; ownsWindow: made by us (offscreen) and destroyed with
    // us.
    GlDrawDevice(void* sdlWindow, void* glContext, bool ownsWindow);
    ~GlDrawDevice() override;
    GlDrawDevice(const GlDrawDevice&) = delete;
    GlDrawDevice& operator=(const GlDrawDevice&) = delete;

    // Builds the framebuffer, buffers and built-in programs; false with a reason.
    bool Start(const PresentParameters& parameters, std::string& error);

    bool Reset(const PresentParameters& parameters) override;
    DeviceStatus TestCooperativeLevel() override { return DeviceStatus::Ok; }
    void SetRenderState(RenderState state, unsigned value) override;
    void Clear(unsigned argb, float depth, unsigned stencil) override;
    bool BeginScene() override;
    void EndScene() override;
    bool Present() override;

    QuadBuffer* CreateQuadBuffer(QuadBuffer::Role role) override;
    void ReleaseQuadBuffer(QuadBuffer* quad) override;
    void SetStreamSource(QuadBuffer* quad) override { stream = quad; }
    void DrawQuad() override;

    Texture* CreateTextureFromFile(const std::string& path, unsigned colorKey) override;
    void ReleaseTexture(Texture* texture) override;

    bool CompileEffect(Effect& effect, std::string& errors) override;
    void ReleaseEffect(Effect& effect) override;
    void ApplyPass(const Effect& effect, unsigned pass) override;
    void ApplyFallback(const Matrix4& worldViewProj, Texture* texture,
                       const float color[4]) override;

    Font* CreateFont(int height, int weight, const std::string& face) override;
    void ReleaseFont(Font* font) override;
    void DrawText(Font* font, const std::string& text, int left, int top, int right, int bottom,
                  unsigned format, unsigned argb) override;

    void SetOutputSize(int width, int height) override;
    bool ReadBackBuffer(std::vector<unsigned char>& rgba, int& width, int& height) override;
    void Sleep(int milliseconds) override;
    void Finish() override;

    // Texture made from raw top-down RGBA (tests and generated images).
    Texture* CreateTextureFromPixels(const unsigned char* rgba, int width, int height);

private:
    struct State;
    // Adds the current quad to the batch, drawn through the scissor rectangle `clip` when one
    // is given.
    void Gather(unsigned program, const unsigned states[9], const TextureCoverage::Rect* clip);
    std::unique_ptr<State> s;
    QuadBuffer* stream = nullptr;
};

} // namespace Frame
