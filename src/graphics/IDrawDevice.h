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

    // (Re)makes the back buffer with these parameters; false when the device cannot.
    virtual bool Reset(const PresentParameters& parameters) = 0;
    // Ok, Lost (wait and ask again) or NotReset (Reset, then ask again).
    virtual DeviceStatus TestCooperativeLevel() = 0;
    // Sets one fixed-function state; values are the RenderValue numbers or plain 0/1.
    virtual void SetRenderState(RenderState state, unsigned value) = 0;
    // Fills the back buffer with the colour and the depth buffer with the depth.
    virtual void Clear(unsigned argb, float depth, unsigned stencil) = 0;
    // Opens a frame's drawing; false when nothing can be drawn now (skip the frame).
    virtual bool BeginScene() = 0;
    // Closes the frame's drawing.
    virtual void EndScene() = 0;
    // False when the device was lost.
    virtual bool Present() = 0;

    // A four-vertex buffer for the role; null when the device cannot make one.
    virtual QuadBuffer* CreateQuadBuffer(QuadBuffer::Role role) = 0;
    // Frees the buffer; null is ignored.
    virtual void ReleaseQuadBuffer(QuadBuffer* quad) = 0;
    // The quad the next DrawQuad draws.
    virtual void SetStreamSource(QuadBuffer* quad) = 0;
    // The bound quad as a strip of two triangles, with the shading of the applied pass.
    virtual void DrawQuad() = 0;

    // Pixels of exactly colorKey (ARGB) become transparent black. Null on failure.
    virtual Texture* CreateTextureFromFile(const std::string& path, unsigned colorKey) = 0;
    // Frees the texture; null is ignored.
    virtual void ReleaseTexture(Texture* texture) = 0;

    // Builds the parsed effect's programs; false with the reasons when they do not compile.
    virtual bool CompileEffect(Effect& effect, std::string& errors) = 0;
    // Frees what CompileEffect built.
    virtual void ReleaseEffect(Effect& effect) = 0;
    // Binds the pass's program and states with the effect's current parameters.
    virtual void ApplyPass(const Effect& effect, unsigned pass) = 0;
    // Plain textured, tinted shading for when the basic effect could not be built.
    virtual void ApplyFallback(const Matrix4& worldViewProj, Texture* texture,
                               const float color[4]) = 0;

    // A font of that pixel height and weight (400 normal, 700 bold); null when none can be had.
    virtual Font* CreateFont(int height, int weight, const std::string& face) = 0;
    // Frees the font; null is ignored.
    virtual void ReleaseFont(Font* font) = 0;
    // Draws the text inside the rectangle (back-buffer pixels) as the TextFormat flags say.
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
