#pragma once

#include "graphics/QuadBuffer.h"

#include <string>
#include <vector>

namespace Frame
{

class Effect;
class Font;
class Texture;
struct Matrix4;
struct PresentParameters;

enum class DeviceStatus
{
    Ok,
    Lost,
    NotReset,
};

enum class RenderState
{
    CullMode,
    Lighting,
    AlphaBlendEnable,
    AlphaTestEnable,
    AlphaFunc,
    AlphaRef,
    SrcBlend,
    DestBlend,
    ZEnable,
};

// Values of the blend, comparison and cull states, numbered as the game's data expects.
namespace RenderValue
{
enum
{
    CullNone = 1,
    BlendOne = 2,
    BlendSrcAlpha = 5,
    BlendInvSrcAlpha = 6,
    CmpGreaterEqual = 7,
};
}

// Text format flags.
namespace TextFormat
{
enum : unsigned
{
    Left = 0x0,
    Center = 0x1,
    Right = 0x2,
    VCenter = 0x4,
    Bottom = 0x8,
    WordBreak = 0x10,
    SingleLine = 0x20,
    NoClip = 0x100,
};
}

// The draw device: what the game needs of a 3D API, with an OpenGL backend and a recording twin.
class IDrawDevice
{
public:
    virtual ~IDrawDevice() = default;

    virtual bool Reset(const PresentParameters& parameters) = 0;
    virtual DeviceStatus TestCooperativeLevel() = 0;
    virtual void SetRenderState(RenderState state, unsigned value) = 0;
    virtual void Clear(unsigned argb, float depth, unsigned stencil) = 0;
    virtual bool BeginScene() = 0;
    virtual void EndScene() = 0;
    // False when the device was lost.
    virtual bool Present() = 0;

    virtual QuadBuffer* CreateQuadBuffer(QuadBuffer::Role role) = 0;
    virtual void ReleaseQuadBuffer(QuadBuffer* quad) = 0;
    virtual void SetStreamSource(QuadBuffer* quad) = 0;
    // The bound quad as a strip of two triangles, with the shading of the applied pass.
    virtual void DrawQuad() = 0;

    // Pixels of exactly colorKey (ARGB) become transparent black. Null on failure.
    virtual Texture* CreateTextureFromFile(const std::string& path, unsigned colorKey) = 0;
    virtual void ReleaseTexture(Texture* texture) = 0;

    virtual bool CompileEffect(Effect& effect, std::string& errors) = 0;
    virtual void ReleaseEffect(Effect& effect) = 0;
    virtual void ApplyPass(const Effect& effect, unsigned pass) = 0;
    // Plain textured, tinted shading for when the basic effect could not be built.
    virtual void ApplyFallback(const Matrix4& worldViewProj, Texture* texture,
                               const float color[4]) = 0;

    virtual Font* CreateFont(int height, int weight, const std::string& face) = 0;
    virtual void ReleaseFont(Font* font) = 0;
    virtual void DrawText(Font* font, const std::string& text, int left, int top, int right,
                          int bottom, unsigned format, unsigned argb) = 0;

    // Size of the window's drawable area; the back buffer is letterboxed into it at 4:3.
    virtual void SetOutputSize(int width, int height) { (void)width, (void)height; }
    // Top-down RGBA rows of the back buffer; false when the device cannot read it.
    virtual bool ReadBackBuffer(std::vector<unsigned char>& rgba, int& width, int& height)
    {
        (void)rgba, (void)width, (void)height;
        return false;
    }
    // Waits until every command so far has been carried out (benchmarks time whole frames).
    virtual void Finish() {}
    // The pauses around a reset; devices without a driver to wait for skip them.
    virtual void Sleep(int milliseconds) { (void)milliseconds; }

    // Quads drawn since the device was made; every DrawQuad counts one.
    unsigned drawCount = 0;
};

} // namespace Frame
