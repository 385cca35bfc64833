/*
 * Reads a sprite's data, ties it to its texture and Transform, and walks its sprite-sheet
 * animation. Serialize fills the texture name that Initialize resolves, so it has to run first.
 * PrepareCell writes into the one cell quad held by gGraphics, so a sprite must be drawn before
 * another one prepares its cell.
 */
#include "graphics/Sprite.h"

#include "graphics/AnimationLibrary.h"
#include "graphics/Graphics.h"
#include "graphics/QuadBuffer.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"

namespace Frame
{

Sprite::Sprite()
{
    type = ComponentTypeId::Sprite;
}

Sprite::~Sprite()
{
    // Graphics' list holds plain pointers, so a sprite left in it would dangle.
    if (gGraphics)
        gGraphics->UnregisterSprite(this);
    if (gAnimations)
        gAnimations->fading.remove(this);
}

void Sprite::Initialize()
{
    texture = gGraphics ? gGraphics->GetTexture(textureName) : nullptr;
    transform = owner ? owner->Get<Transform>(ComponentTypeId::Transform) : nullptr;
    if (gGraphics)
        gGraphics->RegisterSprite(this);
}

void Sprite::Serialize(std::istream& stream)
{
    std::string animation;
    int scrollFlag = 0;
    float depthValue = 0.0f;
    StreamRead(stream, textureName);
    StreamRead(stream, animation);
    StreamRead(stream, scrollFlag);
    scrolling = scrollFlag != 0;
    StreamRead(stream, depthValue);
    depth = -depthValue;
    StreamRead(stream, size);
    for (float& channel : color)
        StreamRead(stream, channel);
    // Grid sizes are in the stream only when an animation is named; reading them otherwise would
    // swallow the data that follows.
    if (animation != "0")
    {
        StreamRead(stream, columns);
        StreamRead(stream, rows);
        if (gAnimations)
            frames = gAnimations->FindAnimation(animation);
        animated = true;
    }
}

void Sprite::PrepareCell()
{
    QuadBuffer* quad = gGraphics ? gGraphics->cellQuad : nullptr;
    if (!quad)
        return;
    QuadVertex* v = quad->Lock();
    if (!v)
        return;
    // A sheet without a sane grid shows whole.
    int across = columns > 0 ? columns : 1;
    int down = rows > 0 ? rows : 1;
    int c = cell > 0 ? cell : 0;
    // Cells run row by row: cell 5 of a 4 by 2 sheet is column 1, row 1, so u runs from 0.25 to
    // 0.5 and v from 0.5 to 1.
    int col = c % across;
    int row = c / across;
    float left = float(col) / float(across), right = float(col + 1) / float(across);
    float top = float(row) / float(down), bottom = float(row + 1) / float(down);
    v[0] = {-0.5f, -0.5f, 0.0f, left, bottom};
    v[1] = {-0.5f, 0.5f, 0.0f, left, top};
    v[2] = {0.5f, -0.5f, 0.0f, right, bottom};
    v[3] = {0.5f, 0.5f, 0.0f, right, top};
    quad->Unlock();
}

bool Sprite::StepAnimation()
{
    if (cell < 0)
        return false;
    // With ticks at 3, two calls hold the cell and the third moves on.
    --ticks;
    if (ticks > 0)
        return true;
    int count = int(frames.size());
    // A cell without an entry, or an entry pointing past the list, holds the animation still.
    if (cell >= count)
    {
        ticks = 0;
        return true;
    }
    int next = frames[size_t(cell)].next;
    if (next == -1)
    {
        // The negative cell makes later calls return before they destroy the owner again.
        cell = -1;
        if (owner)
            DestroyObject(owner);
        return false;
    }
    if (next < 0 || next >= count)
    {
        ticks = 0;
        return true;
    }
    cell = next;
    ticks = frames[size_t(cell)].duration;
    return true;
}

void Sprite::RegisterKeyword()
{
    ComponentRegistry::Register(
        "Sprite", ComponentTypeId::Sprite, []() -> GameObjectComponent* { return new Sprite(); },
        true);
}

} // namespace Frame
