/*
 * Draws the HUD sprites held in the slots of Graphics and animates them by changing their alpha,
 * rotation and visibility; an empty slot is skipped. The countdowns, the glow's phase and the boss
 * health are kept in Graphics, so state carries over from frame to frame. The banners form a
 * sequence: DrawWarning counts warningTime down past zero, and DrawHostiles waits for that. Both
 * stand still while physics is paused.
 */
#include "graphics/Hud.h"

#include "engine/PlayState.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "graphics/WorldLinks.h"
#include "objects/Transform.h"
#include "physics/Physics.h"

#include <cmath>

namespace Frame
{

namespace
{
// The low-health glow's alpha when flashes are softened: there, but never pulsing.
constexpr float SteadyGlow = 0.25f;

bool PhysicsPaused()
{
    return gPhysics && gPhysics->paused;
}
} // namespace

// With neither body the ship's three bars are skipped, while bombs and boss bars still draw. The
// bubbles ignore both arguments and ask gPlay for the ship.
void Hud::DrawMeters(Body* player, Body* parked)
{
    // The bars keep showing the ship while it is parked (respawning or crossing sides).
    if (Body* ship = player ? player : parked)
    {
        if (graphics.shieldSprite)
            graphics.playfield.DrawBar(graphics.shieldSprite, WorldLinks::Health(ship));
        if (graphics.rageMeterSprite)
            graphics.playfield.DrawBar(graphics.rageMeterSprite, WorldLinks::Rage(ship));
        if (graphics.wormholeMeterSprite)
            graphics.playfield.DrawBar(graphics.wormholeMeterSprite,
                                       WorldLinks::WormholeCharge(ship));
    }
    if (graphics.bombsSprite)
        graphics.playfield.DrawGeneral(graphics.bombsSprite);
    // The bar gets a percentage: 150 of 600 health gives 25. A maximum of 0 passes 0 instead of
    // dividing by zero.
    if (graphics.alienBossBarSprite)
        graphics.playfield.DrawBar(graphics.alienBossBarSprite,
                                   graphics.alienBossMaxHp != 0.0f
                                       ? graphics.alienBossHp * 100.0f / graphics.alienBossMaxHp
                                       : 0.0f);
    if (graphics.humanBossBarSprite)
        graphics.playfield.DrawBar(graphics.humanBossBarSprite,
                                   graphics.humanBossMaxHp != 0.0f
                                       ? graphics.humanBossHp * 100.0f / graphics.humanBossMaxHp
                                       : 0.0f);

    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    Transform* shipTransform = WorldLinks::BodyTransform(ship);
    for (Sprite* bubble : {graphics.shieldBubbleSprite, graphics.rageBubbleSprite})
    {
        if (!bubble || !shipTransform || !bubble->transform)
            continue;
        // The sine keeps alpha between 0.5 and 1, so a bubble never fades out. The rage value
        // itself drives one pulse and the shield time the other.
        if (bubble->textureName == "Assets/RageBubble.png")
            bubble->color[3] = std::sin(WorldLinks::Rage(ship) * 0.3f) * 0.25f + 0.75f;
        else
            bubble->color[3] = std::sin(WorldLinks::ShieldTime(ship) * 4.5f) * 0.25f + 0.75f;
        bubble->transform->rotation += 0.05f;
        bubble->transform->position = shipTransform->position;
        bubble->transform->side = shipTransform->side;
        graphics.playfield.DrawGeneral(bubble);
    }
}

void Hud::DrawWarning(float dt)
{
    if (PhysicsPaused() || !graphics.warningSprite || !graphics.warningSprite->transform)
        return;
    // Without a ship the banner keeps its own side.
    if (Transform* shipTransform = WorldLinks::BodyTransform(gPlay ? gPlay->Ship() : nullptr))
        graphics.warningSprite->transform->side = shipTransform->side;
    if (graphics.warningTime > 0.0f)
    {
        // The last step normally takes the time below zero, say 0.010 - 0.016 = -0.006, which lets
        // the hostiles banner start; a time of exactly 0 does not. Alpha swings between 0.1 and
        // 0.9.
        graphics.warningTime -= dt;
        graphics.warningSprite->color[3] = std::sin(graphics.warningTime * 5.0f) * 0.4f + 0.5f;
        graphics.playfield.DrawGeneral(graphics.warningSprite);
    }
    else
        graphics.warningSprite->visible = false;
}

void Hud::DrawHostiles(float dt)
{
    if (PhysicsPaused() || !graphics.hostilesSprite || !graphics.hostilesSprite->transform)
        return;
    // Without a ship the banner keeps its own side.
    if (Transform* shipTransform = WorldLinks::BodyTransform(gPlay ? gPlay->Ship() : nullptr))
        graphics.hostilesSprite->transform->side = shipTransform->side;
    if (graphics.hostilesTime > 0.0f && graphics.warningTime < 0.0f)
    {
        graphics.hostilesSprite->visible = true;
        graphics.hostilesTime -= dt;
        graphics.playfield.DrawGeneral(graphics.hostilesSprite);
        // Set after drawing, so this alpha shows in the next frame; other textures keep theirs.
        if (graphics.hostilesSprite->textureName == "Assets/HUD/HostilesDetected.png")
            graphics.hostilesSprite->color[3] =
                std::sin(graphics.hostilesTime * 5.0f) * 0.4f + 0.5f;
    }
    else
        graphics.hostilesSprite->visible = false;
}

void Hud::DrawHealthWarning(float dt)
{
    Body* player = gPlay ? gPlay->player : nullptr;
    if (!graphics.healthWarningSprite || !player)
        return;
    Sprite* glow = graphics.healthWarningSprite;
    if (WorldLinks::Health(player) < 25.0f)
    {
        glow->visible = true;
        graphics.playfield.DrawGeneral(glow);
        glow->color[3] = graphics.reducedFlashing
                             ? SteadyGlow
                             : std::sin(graphics.healthWarningPhase * 5.0f) * 0.5f;
        graphics.healthWarningPhase += dt;
    }
    else if (glow->visible && glow->color[3] > 0.0f)
    {
        graphics.playfield.DrawGeneral(glow);
        // Fades by a fixed amount per call, so an alpha of 0.25 takes about five frames. Once it
        // is used up, the last branch hides the glow and resets the phase, and the next warning
        // starts its sine at 0.
        glow->color[3] -= 0.05f;
    }
    else if (glow->color[3] <= 0.0f)
    {
        glow->visible = false;
        graphics.healthWarningPhase = 0.0f;
    }
}

} // namespace Frame
