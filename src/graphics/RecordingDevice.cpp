/*
 * Stands in for a real device by logging what it is asked to draw. ApplyPass or ApplyFallback
 * fills a pending record, DrawQuad completes it from the current stream and render states and
 * appends it to draws, and Present marks where the frame ends. Counters follow scene, reset and
 * resource calls, while public flags and queued statuses make chosen calls report failure.
 */
#include "graphics/RecordingDevice.h"

#include "graphics/Effect.h"
#include "graphics/Font.h"
#include "graphics/PresentParameters.h"
#include "graphics/Texture.h"
#include "graphics/image/ImageFile.h"

namespace Frame
{

bool RecordingDevice::Reset(const PresentParameters& parameters)
{
    ++resets;
    backWidth = parameters.backBufferWidth;
    backHeight = parameters.backBufferHeight;
    windowed = parameters.windowed;
    return true;
}

DeviceStatus RecordingDevice::TestCooperativeLevel()
{
    // Each call uses up one queued status, so with two queued the third call answers Ok.
    if (statuses.empty())
        return DeviceStatus::Ok;
    DeviceStatus status = statuses.front();
    statuses.pop_front();
    return status;
}

void RecordingDevice::SetRenderState(RenderState state, unsigned value)
{
    states[int(state)] = value;
}

void RecordingDevice::Clear(unsigned argb, float, unsigned)
{
    lastClear = argb;
    ++clears;
}

bool RecordingDevice::BeginScene()
{
    if (failBeginScene)
        return false;
    inScene = true;
    ++scenes;
    return true;
}

bool RecordingDevice::Present()
{
    ++presents;
    // An exclusive end index: entries 3 and 7 mean the second frame is draws 3 to 6. It is logged
    // even when loss is reported.
    frameEnds.push_back(draws.size());
    return !loseOnPresent;
}

QuadBuffer* RecordingDevice::CreateQuadBuffer(QuadBuffer::Role role)
{
    auto* quad = new QuadBuffer();
    quad->role = role;
    ++buffersAlive;
    return quad;
}

void RecordingDevice::ReleaseQuadBuffer(QuadBuffer* quad)
{
    if (!quad)
        return;
    --buffersAlive;
    delete quad;
}

void RecordingDevice::DrawQuad()
{
    if (!stream || !havePass)
        return;
    ++drawCount;
    Draw draw = pending;
    draw.role = stream->role;
    // Vertices are copied because a shared quad can be rewritten for the next sprite. The pending
    // record stays as it is, so a second draw in the same pass reuses its matrix, colour and
    // texture.
    for (int i = 0; i < 4; ++i)
        draw.vertices[i] = stream->vertices[i];
    draw.additive = states[int(RenderState::DestBlend)] == RenderValue::BlendOne;
    draw.alphaReference = states[int(RenderState::AlphaRef)];
    draws.push_back(draw);
}

Texture* RecordingDevice::CreateTextureFromFile(const std::string& path, unsigned colorKey)
{
    std::vector<unsigned char> pixels;
    int width = 0, height = 0;
    // The file is really decoded, so an unreadable image fails here too, but only its path and
    // size are kept.
    if (!ImageFile::Load(path, colorKey, pixels, width, height))
        return nullptr;
    auto* texture = new Texture();
    texture->path = path;
    texture->width = width;
    texture->height = height;
    ++texturesAlive;
    return texture;
}

void RecordingDevice::ReleaseTexture(Texture* texture)
{
    if (!texture)
        return;
    --texturesAlive;
    delete texture;
}

bool RecordingDevice::CompileEffect(Effect&, std::string&)
{
    return true;
}

void RecordingDevice::ReleaseEffect(Effect&) {}

void RecordingDevice::ApplyPass(const Effect& effect, unsigned)
{
    pending.worldViewProj = effect.worldViewProj;
    for (int i = 0; i < 4; ++i)
        pending.color[i] = effect.color[i];
    // Kept as a path, not a pointer, so the log stays readable after the texture is released.
    pending.texture = effect.texture0 ? effect.texture0->path : std::string();
    pending.fallback = false;
    havePass = true;
}

void RecordingDevice::ApplyFallback(const Matrix4& worldViewProj, Texture* texture,
                                    const float color[4])
{
    pending.worldViewProj = worldViewProj;
    for (int i = 0; i < 4; ++i)
        pending.color[i] = color[i];
    pending.texture = texture ? texture->path : std::string();
    pending.fallback = true;
    havePass = true;
}

Font* RecordingDevice::CreateFont(int height, int weight, const std::string& face)
{
    if (failFont)
        return nullptr;
    auto* font = new Font();
    font->height = height;
    font->weight = weight;
    font->face = face;
    return font;
}

void RecordingDevice::ReleaseFont(Font* font)
{
    delete font;
}

void RecordingDevice::DrawText(Font*, const std::string& text, int left, int top, int right,
                               int bottom, unsigned format, unsigned argb)
{
    // Unlike a quad, text needs no applied pass to be logged.
    texts.push_back(Text{text, left, top, right, bottom, format, argb});
}

} // namespace Frame
