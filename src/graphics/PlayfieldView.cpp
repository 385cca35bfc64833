/*
 * Turns sprites into textured quads and composes the world frame from them. DrawWorld sets the
 * order: backgrounds, registered sprites, particles, the player's ship in state 0, the optional
 * hitbox, then the meters. The drawn flag, reset at the start of a frame, keeps the general loop
 * from repeating sprites handled elsewhere. The draw variants choose position, shift and quad, and
 * end in DrawQuad, which applies the camera's viewProjection. The window and cell quads are shared
 * between sprites, so their contents count only until the next one uses them.
 */
#include "graphics/PlayfieldView.h"

#include "objects/Playfield.h"

#include "engine/GameState.h"
#include "engine/PlayState.h"
#include "graphics/Effect.h"
#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/Matrix4.h"
#include "graphics/QuadBuffer.h"
#include "graphics/Sprite.h"
#include "graphics/WorldLinks.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Physics.h"

#include <cmath>

namespace Frame
{

namespace
{
int CurrentState()
{
    return CurrentGameState(0);
}

bool PhysicsPaused()
{
    return gPhysics && gPhysics->paused;
}

// scale(size) * rotateZ(angle) * translate(x, y, z), written out.
Matrix4 WorldMatrix(float width, float height, float angle, float x, float y, float z)
{
    // Starts as identity, so only the scaled, turned axes and the translation row need filling.
    // With width 100, height 50 and a quarter turn, the corner (0.5, 0.5) lands at (-25, 50) from
    // x, y.
    Matrix4 world;
    float c = std::cos(angle), s = std::sin(angle);
    world.m[0][0] = width * c;
    world.m[0][1] = width * s;
    world.m[1][0] = -height * s;
    world.m[1][1] = height * c;
    world.m[3][0] = x;
    world.m[3][1] = y;
    world.m[3][2] = z;
    return world;
}

} // namespace

void PlayfieldView::DrawQuad(QuadBuffer* quad, const Matrix4& world, Texture* texture,
                             const float color[4])
{
    if (!quad || !graphics.device)
        return;
    Matrix4 worldViewProj = world * graphics.viewProjection;
    IDrawDevice* device = graphics.device;
    device->SetStreamSource(quad);
    Effect* effect = graphics.effects[0];
    if (!effect)
    {
        device->ApplyFallback(worldViewProj, texture, color);
        device->DrawQuad();
        return;
    }
    effect->SetTechnique("Technique0");
    effect->SetMatrix("WorldViewProj", worldViewProj);
    unsigned passes = effect->Begin();
    // Texture and colour must be on the effect before BeginPass: a device may copy them when the
    // pass is applied, as RecordingDevice does, and later values would miss the draw.
    effect->SetTexture("texture0", texture);
    effect->SetVector("color", color);
    for (unsigned pass = 0; pass < passes; ++pass)
    {
        effect->BeginPass(pass);
        device->DrawQuad();
        effect->EndPass();
    }
    effect->End();
}

void PlayfieldView::DrawGeneral(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    float x = std::floor(transform->position.x);
    float y = std::floor(transform->position.y);
    float rotation = transform->rotation;
    // A both-sides body is drawn at plus Offset by DrawSecondCopy and at minus Offset by the rest
    // of this method. Without a body, a both-sides sprite stays where it is.
    if (CurrentState() != 0)
    {
        if (transform->side == Side::Alien)
            x += Playfield::Offset;
        else if (transform->side == Side::Human)
            x -= Playfield::Offset;
        else if (transform->side == Side::Both && WorldLinks::HasBody(sprite->owner))
        {
            DrawSecondCopy(sprite);
            x -= Playfield::Offset;
        }
    }
    // The parent's position is floored on its own before it is added, so 10.7 with a parent at 5.6
    // gives 15, not 16. Only the child's side decides the shift.
    if (transform->parent)
    {
        rotation += transform->parent->rotation;
        x += std::floor(transform->parent->position.x);
        y += std::floor(transform->parent->position.y);
    }
    QuadBuffer* quad = graphics.staticQuad;
    if (sprite->animated)
    {
        sprite->PrepareCell();
        quad = graphics.cellQuad;
        if (!sprite->StepAnimation())
            return;
    }
    DrawQuad(quad, WorldMatrix(sprite->size.x, sprite->size.y, rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void PlayfieldView::DrawHitbox(Body* body)
{
    Transform* transform = WorldLinks::BodyTransform(body);
    float w = 0.0f, h = 0.0f;
    // The negated comparisons also reject a NaN size, which w <= 0 would let through.
    if (!transform || !WorldLinks::Size(body, w, h) || !(w > 0.0f) || !(h > 0.0f))
        return;
    // In front of the sprites and the particles (at -5).
    constexpr float depth = -6.0f;
    constexpr float line = 1.5f;
    static const float fill[4] = {1.0f, 0.3f, 0.9f, 0.35f};
    static const float edge[4] = {1.0f, 0.3f, 0.9f, 1.0f};
    float x = std::floor(transform->position.x);
    const float y = std::floor(transform->position.y);
    if (CurrentState() != 0 && transform->side == 0)
        x += 200.0f;
    else if (CurrentState() != 0 && transform->side == 1)
        x -= 200.0f;
    const float angle = transform->rotation;
    const float c = std::cos(angle), s = std::sin(angle);
    Texture* white = graphics.GetTexture("Assets/Square.png");
    DrawQuad(graphics.staticQuad, WorldMatrix(w, h, angle, x, y, depth), white, fill);
    // The edges, each centred on its side of the turned box.
    struct Side
    {
        float along, across, width, height;
    };
    // The offsets turn with the box: for w 40 and h 20, the first edge is centred at (x + 20, y)
    // when upright and at (x, y + 20) after a quarter turn. Half of each line's thickness, 0.75,
    // lies outside the box.
    for (const Side& side : {Side{w / 2.0f, 0.0f, line, h}, Side{-w / 2.0f, 0.0f, line, h},
                             Side{0.0f, h / 2.0f, w, line}, Side{0.0f, -h / 2.0f, w, line}})
        DrawQuad(graphics.staticQuad,
                 WorldMatrix(side.width, side.height, angle, x + side.along * c - side.across * s,
                             y + side.along * s + side.across * c, depth),
                 white, edge);
}

// The shifted x of the second-copy, scrolling and bar variants.
namespace
{
// Shifts only sprites with a body, with signs opposite to DrawGeneral's and in any game state.
// sideTwoCounts lets a both-sides body move too, which DrawSecondCopy needs to land on the other
// half.
float BodyShiftedX(const Sprite* sprite, bool sideTwoCounts)
{
    const Transform* transform = sprite->transform;
    if (WorldLinks::HasBody(sprite->owner))
    {
        if (transform->side == Side::Alien)
            return std::floor(transform->position.x - Playfield::Offset);
        if (transform->side == Side::Human || (sideTwoCounts && transform->side == Side::Both))
            return std::floor(transform->position.x + Playfield::Offset);
    }
    return std::floor(transform->position.x);
}
} // namespace

void PlayfieldView::DrawSecondCopy(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    float x = BodyShiftedX(sprite, true);
    float y = std::floor(transform->position.y);
    QuadBuffer* quad = graphics.staticQuad;
    if (sprite->animated)
    {
        sprite->PrepareCell();
        quad = graphics.cellQuad;
        sprite->StepAnimation();
    }
    DrawQuad(quad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void PlayfieldView::DrawScrolling(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform || !graphics.windowQuad)
        return;
    Transform* transform = sprite->transform;
    // Shows the texture from scrollStart to scrollEnd as fractions of the sprite's height: height
    // 600 with 150 to 750 gives v from 0.25 to 1.25. Start belongs to the lower edge, so raising
    // both values moves the picture down. A height that truncates to 0 is divided by 1 instead.
    if (QuadVertex* v = graphics.windowQuad->Lock())
    {
        int h = int(sprite->size.y);
        float divisor = h != 0 ? float(h) : 1.0f;
        float start = sprite->scrollStart / divisor, end = sprite->scrollEnd / divisor;
        v[0] = {-0.5f, -0.5f, 0.0f, 0.0f, start};
        v[1] = {-0.5f, 0.5f, 0.0f, 0.0f, end};
        v[2] = {0.5f, -0.5f, 0.0f, 1.0f, start};
        v[3] = {0.5f, 0.5f, 0.0f, 1.0f, end};
        graphics.windowQuad->Unlock();
    }
    float x = BodyShiftedX(sprite, false);
    float y = std::floor(transform->position.y);
    DrawQuad(graphics.windowQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void PlayfieldView::DrawBar(Sprite* sprite, float percent)
{
    if (!sprite->visible || !sprite->transform || !graphics.windowQuad)
        return;
    Transform* transform = sprite->transform;
    float p = percent;
    if (p > 99.0f)
        p = 99.0f;
    // NaN fails this comparison too, so it becomes 0 together with the negatives.
    if (!(p >= 0.0f))
        p = 0.0f;
    if (QuadVertex* v = graphics.windowQuad->Lock())
    {
        // The slice is a hundredth of the texture wide: 40 shows u from 0.40 to 0.41. The cap at
        // 99 puts the last right edge at 1.0, so 150 still stays inside the texture.
        float left = p / 100.0f, right = (p + 1.0f) / 100.0f;
        v[0] = {-0.5f, -0.5f, 0.0f, left, 1.0f};
        v[1] = {-0.5f, 0.5f, 0.0f, left, 0.0f};
        v[2] = {0.5f, -0.5f, 0.0f, right, 1.0f};
        v[3] = {0.5f, 0.5f, 0.0f, right, 0.0f};
        graphics.windowQuad->Unlock();
    }
    float x = BodyShiftedX(sprite, false);
    float y = std::floor(transform->position.y);
    DrawQuad(graphics.windowQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void PlayfieldView::DrawPlain(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    DrawQuad(graphics.staticQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation,
                         std::floor(transform->position.x), std::floor(transform->position.y),
                         sprite->depth),
             sprite->texture, sprite->color);
}

namespace
{
// Goes from the body's transform to its owning game object and that object's sprite; a missing
// transform or owner gives null, so callers test the result.
Sprite* ShipSprite(Body* body)
{
    Transform* transform = WorldLinks::BodyTransform(body);
    return transform && transform->owner ? transform->owner->Get<Sprite>(ComponentTypeId::Sprite)
                                         : nullptr;
}
} // namespace

void PlayfieldView::DrawWorld()
{
    graphics.SetupCamera();
    // A flag left from the last frame would hide the sprite from the general loop below.
    for (Sprite* sprite : graphics.sprites)
        sprite->drawn = false;

    bool paused = PhysicsPaused();
    struct Layer
    {
        Sprite* sprite;
        float speed;
    };
    const Layer layers[] = {
        {graphics.humanBackground, 1.8f},      {graphics.alienBackground, 1.8f},
        {graphics.frontAlienBackground, 2.1f}, {graphics.frontHumanBackground, 2.1f},
        {graphics.backHumanBackground, 0.5f},  {graphics.backAlienBackground, 0.5f}};
    for (const Layer& layer : layers)
    {
        if (!layer.sprite)
            continue;
        DrawScrolling(layer.sprite);
        // Both ends move together, which keeps the window's height. The speed is per call, not per
        // second: over 100 unpaused frames a layer at 2.1 moves 210 and one at 0.5 moves 50.
        if (!paused)
        {
            layer.sprite->scrollStart += layer.speed;
            layer.sprite->scrollEnd += layer.speed;
        }
        layer.sprite->drawn = true;
    }

    // Marked without being drawn, so the general loop passes them over.
    for (Sprite* hud :
         {graphics.rageMeterSprite, graphics.shieldSprite, graphics.wormholeMeterSprite,
          graphics.humanBossBarSprite, graphics.alienBossBarSprite, graphics.rageBubbleSprite,
          graphics.shieldBubbleSprite})
        if (hud)
            hud->drawn = true;

    int state = CurrentState();
    Body* player = gPlay ? gPlay->player : nullptr;
    Body* parked = gPlay ? gPlay->parkedPlayer : nullptr;
    Sprite* playerSprite = ShipSprite(player);
    // In state 0 the player's ship is held back and drawn after the particles. A parked ship is
    // kept out of the general loop in every state, and its body goes to DrawMeters.
    if (playerSprite && state == 0)
        playerSprite->drawn = true;
    if (Sprite* parkedSprite = ShipSprite(parked))
        parkedSprite->drawn = true;

    for (Sprite* sprite : graphics.sprites)
    {
        Transform* transform = sprite->transform;
        // Culling tests the unshifted position, without the parent's offset. The bounds are
        // strict, so a sprite at exactly HalfWidth is skipped. Both-sides, overlay and laser
        // sprites are exempt, and one without a transform passes here but is turned away by the
        // draw method.
        if (state != 0 && transform && transform->side != Side::Both &&
            transform->side != Side::Overlay && !WorldLinks::IsLaser(sprite->owner))
        {
            float x = transform->position.x, y = transform->position.y;
            if (!(x > -Playfield::HalfWidth && x < Playfield::HalfWidth && y > -900.0f &&
                  y < 900.0f))
                continue;
        }
        if (!sprite->drawn && sprite->visible)
        {
            if (sprite->scrolling)
                DrawScrolling(sprite);
            else
                DrawGeneral(sprite);
        }
    }

    if (graphics.drawParticles && graphics.hasParticles && graphics.hasParticles())
    {
        // Particles add their colour to the frame. The other blend must come back afterwards, or
        // the quads that follow would be additive as well.
        graphics.device->SetRenderState(RenderState::DestBlend, RenderValue::BlendOne);
        graphics.drawParticles(graphics.device, graphics.effects[0]);
        graphics.device->SetRenderState(RenderState::DestBlend, RenderValue::BlendInvSrcAlpha);
    }

    if (playerSprite && state == 0)
        DrawGeneral(playerSprite);
    if (graphics.showHitbox)
        DrawHitbox(player);

    graphics.hud.DrawMeters(player, parked);
}

} // namespace Frame
