#pragma once

#include "graphics/IDrawDevice.h"
#include "graphics/Matrix4.h"

#include <deque>
#include <string>
#include <vector>

namespace Frame
{

// The headless twin of the OpenGL device: no pixels, a log of every quad and text instead.
class RecordingDevice : public IDrawDevice
{
public:
    struct Draw
    {
        QuadBuffer::Role role = QuadBuffer::Static;
        QuadVertex vertices[4] = {};
        Matrix4 worldViewProj;
        float color[4] = {};
        std::string texture;
        bool additive = false;
        unsigned alphaReference = 0;
        bool fallback = false;

        // Where the quad's centre lands, in world units (the camera's view is 800 by 600).
        float X() const { return worldViewProj.m[3][0] * 400.0f; }
        float Y() const { return worldViewProj.m[3][1] * 300.0f; }
        // Quad extent in world units (unrotated quads).
        float Width() const { return worldViewProj.m[0][0] * 400.0f; }
        float Height() const { return worldViewProj.m[1][1] * 300.0f; }
    };
    struct Text
    {
        std::string text;
        int left, top, right, bottom;
        unsigned format, argb;
    };

    bool Reset(const PresentParameters& parameters) override;
    DeviceStatus TestCooperativeLevel() override;
    void SetRenderState(RenderState state, unsigned value) override;
    void Clear(unsigned argb, float depth, unsigned stencil) override;
    bool BeginScene() override;
    void EndScene() override { inScene = false; }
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

    void ClearLog()
    {
        draws.clear();
        texts.clear();
        frameEnds.clear();
    }

    // Scripted behaviour for tests: statuses returned by successive cooperative-level checks
    // (Ok once empty), a failing scene begin, a present that reports loss.
    std::deque<DeviceStatus> statuses;
    bool failBeginScene = false;
    bool loseOnPresent = false;
    bool failFont = false;

    std::vector<Draw> draws;
    std::vector<Text> texts;
    // draws.size() at each present, so frames can be told apart.
    std::vector<size_t> frameEnds;
    unsigned states[9] = {};
    unsigned lastClear = 0;
    int clears = 0;
    int scenes = 0;
    int presents = 0;
    int resets = 0;
    int texturesAlive = 0;
    int buffersAlive = 0;
    int backWidth = 0;
    int backHeight = 0;
    bool windowed = false;

private:
    QuadBuffer* stream = nullptr;
    bool inScene = false;
    bool havePass = false;
    Draw pending;
};

} // namespace Frame
