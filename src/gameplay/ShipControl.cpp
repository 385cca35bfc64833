/*
 * Turns keyboard and pad input into the ship's velocity, banking cells, weapons and pause, then
 * updates its health, charge and shield. Control is the per-frame entry: it clears the velocity,
 * adds what each device asks for within the limits from LimitsFor, and only then handles weapons
 * and meters, which need the ship's PowerUp record. The mini wormhole is a separate object reached
 * through that record: HoldMiniWormhole creates or moves it, and CloseMiniWormhole destroys it and
 * clears the pointer. The pointer alone tells whether a wormhole is open.
 */
#include "gameplay/ShipControl.h"

#include "objects/Playfield.h"

#include "engine/EventCode.h"
#include "gameplay/GameEvent.h"
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"

namespace Frame
{

namespace
{
bool Held(int key)
{
    return gInput->IsKeyDown(key);
}
bool Pressed(int key)
{
    return gInput->IsKeyTriggered(key);
}
bool PadHeld(uint16_t mask)
{
    return (gInput->padState.buttons & mask) != 0;
}
// Without a physics system the game counts as running.
bool Paused()
{
    return gPhysics && gPhysics->paused;
}

void Bank(Sprite* sprite, int cell)
{
    sprite->cell = cell;
    sprite->ticks = 3;
}

void EaseShieldBar(bool shielded)
{
    Sprite* bar = gGraphics ? gGraphics->shieldSprite : nullptr;
    if (!bar)
        return;
    // Red and blue fade toward 0.3 (a green tint) while shielded and back to 1 afterwards.
    for (int i : {0, 2})
    {
        float& c = bar->color[i];
        // Each call closes a thirtieth of the remaining gap: from 1.0 under a shield the channel
        // goes to about 0.977, then 0.953. The step is per call and is not scaled by dt.
        c = shielded ? c - (c - 0.3f) / 30.0f : c + (1.0f - c) / 30.0f;
    }
}
} // namespace

// The menu is tested first, so there the side makes no difference. The values are in the order
// right, left, up, down.
ShipControl::Limits ShipControl::LimitsFor(int state, int side)
{
    if (state == GameState::MainMenu)
        return {360.0f, -360.0f, -70.0f, -270.0f, true};
    if (side == Side::Alien)
        return {120.0f, -150.0f, 270.0f, -235.0f, true};
    if (side == Side::Human)
        return {160.0f, -120.0f, 270.0f, -235.0f, true};
    // With horizontal false the two zeros are not used, and the ship can move only up and down.
    return {0.0f, 0.0f, 270.0f, -235.0f, false};
}

void ShipControl::Control(GameLogic& logic, Body* ship, float dt)
{
    if (!ship || !gInput)
        return;
    Transform* t = ship->transform;
    PowerUp* record = ship->powerUp;
    Sprite* sprite = ship->owner ? ship->owner->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
    // Without a state manager the menu is assumed, which gives the menu's limits and rules out
    // pausing.
    const int state = gStates ? gStates->currentState : GameState::MainMenu;

    // Velocity is rebuilt from nothing on each call, so the ship stops as soon as no steering is
    // held.
    ship->velocity = Vector2(0.0f, 0.0f);
    Gamepad* pad = gInput->gamepad;
    const bool connected = pad && pad->IsConnected();

    // Tested on the position before this frame's move, so the ship may end slightly past one.
    const Vector2 at = t ? t->position : Vector2();
    const Limits limits = LimitsFor(state, t ? t->side : 0);
    // A limit blocks only the move towards it: a Human ship at x 160 may not go right but may
    // still go left. Without a Transform all four are false.
    const bool mayRight = t && limits.horizontal && at.x < limits.right;
    const bool mayLeft = t && limits.horizontal && at.x > limits.left;
    const bool mayUp = t && at.y < limits.up;
    const bool mayDown = t && at.y > limits.down;

    // A missing pad reads as a centred stick, so the levelling test further down also works for
    // the keyboard alone.
    const int sx = connected ? gInput->padState.thumbLX : 0;
    const int sy = connected ? gInput->padState.thumbLY : 0;
    if (connected)
    {
        // The stick starts a bank only from these cells, so a bank already under way is not
        // restarted on every frame.
        const bool level = sprite && (sprite->cell == 0 || sprite->cell == 15 || sprite->cell == 7);
        if (sx > DeadZone && mayRight)
        {
            // Speed is proportional to the stick: half of full scale gives 120. A key held as well
            // adds its own 240.
            ship->velocity.x += sx / StickFullScale * Speed;
            if (level)
                Bank(sprite, 1);
        }
        else if (sx < -DeadZone && mayLeft)
        {
            ship->velocity.x += sx / StickFullScale * Speed;
            if (level)
                Bank(sprite, 10);
        }
        if (sy < -DeadZone && mayDown)
            ship->velocity.y += sy / StickFullScale * Speed;
        else if (sy > DeadZone && mayUp)
            ship->velocity.y += sy / StickFullScale * Speed;
    }

    const bool rightKey = Held(DIK_D) || Held(DIK_RIGHT);
    const bool leftKey = Held(DIK_A) || Held(DIK_LEFT);
    if (rightKey && mayRight)
    {
        ship->velocity.x += Speed;
        // Cells 1 to 8 are left alone, so a right bank in progress runs on; a left bank's higher
        // cells switch over at once.
        if (sprite && (sprite->cell > 8 || sprite->cell == 0))
            Bank(sprite, 1);
    }
    // With both keys held and both moves allowed the speeds cancel and the left bank wins, since
    // cell 1 set above is below 8. The else branch also runs with the left key held at the left
    // limit.
    if (leftKey && mayLeft)
    {
        ship->velocity.x -= Speed;
        if (sprite && (sprite->cell < 8 || sprite->cell == 12))
            Bank(sprite, 10);
    }
    else if (!rightKey && sx >= -DeadZone && sx <= DeadZone && sprite)
    {
        // Out of a bank back to level flight (the animation file's cells).
        if (sprite->cell == 3)
            Bank(sprite, 4);
        else if (sprite->cell == 8)
            Bank(sprite, 15);
    }
    if ((Held(DIK_W) || Held(DIK_UP)) && mayUp)
        ship->velocity.y += Speed;
    if ((Held(DIK_S) || Held(DIK_DOWN)) && mayDown)
        ship->velocity.y -= Speed;

    // Escape counts for as long as it is held, so a toggle also waits for pauseCooldown to be
    // below zero; exactly zero still blocks it.
    if ((Held(DIK_ESCAPE) || (connected && pad->IsButtonTriggered(PAD_START))) &&
        state != GameState::MainMenu && gPhysics && gPhysics->pauseCooldown < 0.0f)
        logic.TogglePause();

    // Steering and pausing work without a record; everything from here on needs one.
    if (!record)
        return;

    // Frozen time fires nothing: no bomb, wormhole or volley while paused.
    const bool bombKey = Pressed(DIK_SLASH) || Pressed(DIK_X) ||
                         (connected && PadHeld(PAD_Y) && logic.bombCooldown <= 0.0f);
    // A key gives one bomb per press, while the pad button counts as long as it is held and is
    // therefore tied to bombCooldown.
    if (bombKey && record->bombs > 0 && !Paused())
        logic.FireBomb();

    // Releasing the control, pausing or running out of charge all lead to the else branch, which
    // closes an open wormhole.
    if ((Held(DIK_M) || (connected && PadHeld(PAD_X))) && !Paused() &&
        record->wormholeCharge > 0.0f)
        HoldMiniWormhole(ship);
    else if (record->miniWormhole)
        CloseMiniWormhole(ship);

    const bool fire =
        Held(DIK_SPACE) || Held(DIK_C) || Held(DIK_COMMA) || Held(DIK_Z) || Held(DIK_PERIOD) ||
        (connected && (gInput->padState.rightTrigger > 5 || PadHeld(PAD_A) || PadHeld(PAD_B)));
    if (fire && !Paused())
        logic.FireVolley();

    if (!Paused())
    {
        // Regeneration may pass 100 for one frame; the next call brings it back to exactly 100.
        if (ship->health < 100.0f)
            ship->health += record->lifeRegen;
        else
            ship->health = 100.0f;
        // The pad's X button does not hold back the recharge.
        if (!Held(DIK_M))
        {
            if (record->wormholeCharge < 100.0f)
                record->wormholeCharge += 0.08f;
            else
                record->wormholeCharge = 100.0f;
        }
        // Both timers stand still during a pause and run on below zero; only their being above
        // zero matters for the shield.
        ship->shiftCooldown -= dt;
        record->shieldTime -= dt;
    }

    const bool shielded = record->shieldTime > 0.0f;
    EaseShieldBar(shielded);
    // The refill happens on every call while the shield lasts, even when paused.
    if (shielded)
        ship->health = 100.0f;
    if (gGraphics && gGraphics->shieldBubbleSprite)
        gGraphics->shieldBubbleSprite->visible = shielded;
}

// Meant to be called on each frame the control is held: the first call opens the wormhole, and
// every call that has one moves it and spends charge.
void ShipControl::HoldMiniWormhole(Body* ship)
{
    PowerUp* record = ship ? ship->powerUp : nullptr;
    Transform* t = ship ? ship->transform : nullptr;
    if (!record || !t)
        return;
    if (!record->miniWormhole)
    {
        GameObject* object = gFactory ? gFactory->Create("MiniWormhole.txt") : nullptr;
        Body* hole = object ? object->Get<Body>(ComponentTypeId::Body) : nullptr;
        if (!hole || !hole->transform)
        {
            // Nothing to open: no bursts, no sound and no charge spent on every held frame.
            if (object)
                DestroyObject(object);
            return;
        }
        // Kept in the record so that the next call moves this wormhole instead of creating
        // another.
        record->miniWormhole = hole;
        const float x = t->position.x, y = t->position.y + 50.0f;
        if (gParticles)
            for (float sx : {x - Playfield::Offset, x + Playfield::Offset})
                gParticles->EmitBurst(20, 30.0f, sx, y, 2.0f, 0.7f, 0.5f, 1.0f, 0.5f, 1.0f);
        GameEvent::Send(EventCode::WormholeShift);
    }
    Transform* holeAt = record->miniWormhole->transform;
    holeAt->position = t->position + Vector2(0.0f, 50.0f);
    holeAt->rotation += 0.2f;
    // A full charge of 100 lasts 167 calls without recharge. The last one can leave the charge
    // slightly below zero, and Control then closes the wormhole.
    record->wormholeCharge -= 0.6f;
}

void ShipControl::CloseMiniWormhole(Body* ship)
{
    PowerUp* record = ship ? ship->powerUp : nullptr;
    if (!record || !record->miniWormhole)
        return;
    if (Transform* t = ship->transform; t && gParticles)
    {
        const float x = t->position.x, y = t->position.y + 50.0f;
        for (float sx : {x - Playfield::Offset, x + Playfield::Offset})
            gParticles->EmitWormhole({10,
                                      30.0f,
                                      sx,
                                      y,
                                      100.0f,
                                      0.5f,
                                      {0.5f, 1.0f, 0.5f, 0.7f},
                                      {1.0f, 1.0f, 1.0f, 0.0f}});
    }
    // The object is reached through the pointer, so it is destroyed first. Clearing the pointer
    // afterwards keeps HoldMiniWormhole from moving a destroyed body and lets it open a new one.
    DestroyObject(record->miniWormhole->owner);
    record->miniWormhole = nullptr;
    GameEvent::Send(EventCode::WormholeShift);
}

} // namespace Frame
