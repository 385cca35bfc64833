/*
 * Checks how keys and pad become movement, shots, the mini wormhole and pause. Most tests call
 * Steer, which polls the input and runs ControlPlayer for one frame of 0.016 seconds without a
 * physics or factory update. Destroyed objects therefore remain and the pause cooldown does not
 * run down by itself. Where that matters, a test runs whole engine passes or adjusts the value by
 * hand.
 */
#include "GameplayFixture.h"

#include "engine/EventCode.h"
#include "gameplay/ShipControl.h"
#include "menus/MainMenu.h"
#include "platform/KeyCodes.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"

namespace Frame
{
namespace
{

struct Control : GameplayFixture
{
    // Input is polled, then the ship is controlled: the velocity this frame asks for.
    Vector2 Steer()
    {
        // Polling comes first so that ControlPlayer sees the keys just set. gLogic->player is read
        // afterwards, so MakeShip must have been called.
        gInput->Update(0.016f);
        gLogic->ControlPlayer(0.016f);
        return gLogic->player->velocity;
    }
    Sprite* ShipSprite(Body* ship) { return ship->owner->Get<Sprite>(ComponentTypeId::Sprite); }
};

TEST_F(Control, KeysSteerAndOpposingKeysCancel)
{
    Body* ship = MakeShip();
    Sprite* sprite = ShipSprite(ship);
    platform.SetKey(DIK_D, true);
    EXPECT_FLOAT_EQ(Steer().x, 240.0f);
    EXPECT_EQ(sprite->cell, 1);
    EXPECT_EQ(sprite->ticks, 3);
    // Reset so that the next check shows the cell set by the left rule alone.
    sprite->cell = 0;
    platform.SetKey(DIK_LEFT, true);
    // The two directions add up, 240 - 240 = 0, rather than one winning.
    EXPECT_FLOAT_EQ(Steer().x, 0.0f);
    EXPECT_EQ(sprite->cell, 10); // the left rule runs last
    platform.SetKey(DIK_D, false);
    platform.SetKey(DIK_LEFT, false);
    platform.SetKey(DIK_W, true);
    platform.SetKey(DIK_DOWN, true);
    EXPECT_FLOAT_EQ(Steer().y, 0.0f);
    platform.SetKey(DIK_DOWN, false);
    EXPECT_FLOAT_EQ(Steer().y, 240.0f);

    // Letting go levels the ship out of its bank.
    platform.SetKey(DIK_W, false);
    // With no key held the cell moves by itself: from 3 it goes on to 4, while from 8 it jumps to
    // 15.
    sprite->cell = 3;
    Steer();
    EXPECT_EQ(sprite->cell, 4);
    sprite->cell = 8;
    Steer();
    EXPECT_EQ(sprite->cell, 15);
}

// The limit itself already blocks, and the speed is not reduced close to it: on side 0 a ship at x
// = 119.9 still gets 240, at 120.0 it gets 0. On side 1 the right limit is 160 instead, and state
// 0 has a range of its own, blocking upward movement at y = -70.
TEST_F(Control, PlayfieldLimitsByStateAndSide)
{
    struct Case
    {
        int state, side;
        float x, y;
        int key;
        float vx, vy;
    };
    const Case cases[] = {
        {1, 0, 119.9f, 0, DIK_D, 240, 0},    {1, 0, 120.0f, 0, DIK_D, 0, 0},
        {1, 1, 159.9f, 0, DIK_D, 240, 0},    {1, 1, 160.0f, 0, DIK_D, 0, 0},
        {1, 0, -150.0f, 0, DIK_A, 0, 0},     {1, 1, -119.9f, 0, DIK_A, -240, 0},
        {1, 2, 0.0f, 0, DIK_D, 0, 0},        {1, 1, 0, 270.0f, DIK_W, 0, 0},
        {1, 1, 0, -235.0f, DIK_S, 0, 0},     {1, 1, 0, -234.9f, DIK_S, 0, -240},
        {0, 1, 359.9f, -100, DIK_D, 240, 0}, {0, 1, 0, -70.0f, DIK_W, 0, 0},
        {0, 1, 0, -269.9f, DIK_S, 0, -240},  {0, 0, -360.0f, -100, DIK_A, 0, 0},
    };
    Body* ship = MakeShip();
    for (const Case& c : cases)
    {
        gStates->currentState = c.state;
        ship->transform->side = c.side;
        ship->transform->position = Vector2(c.x, c.y);
        platform.SetKey(c.key, true);
        const Vector2 v = Steer();
        platform.SetKey(c.key, false);
        EXPECT_FLOAT_EQ(v.x, c.vx) << c.state << " " << c.side << " " << c.x << " " << c.y;
        EXPECT_FLOAT_EQ(v.y, c.vy) << c.state << " " << c.side << " " << c.x << " " << c.y;
    }
}

TEST_F(Control, StickHasADeadZone)
{
    MakeShip();
    platform.SetPadConnected(true);
    // 3924 still lies inside the dead zone. Beyond it the full value counts, not just the part
    // past the edge: 3925 / 32687 * 240 is about 28.8, so the speed starts with a jump.
    platform.SetStick(3924, -3924);
    Vector2 v = Steer();
    EXPECT_FLOAT_EQ(v.x, 0.0f);
    EXPECT_FLOAT_EQ(v.y, 0.0f);
    platform.SetStick(3925, -3925);
    v = Steer();
    EXPECT_NEAR(v.x, 3925 / 32687.0f * 240.0f, 1e-4);
    EXPECT_NEAR(v.x, 28.8f, 0.05f);
    EXPECT_NEAR(v.y, -3925 / 32687.0f * 240.0f, 1e-4);
    // A disconnected pad's stick is ignored.
    platform.SetPadConnected(false);
    EXPECT_FLOAT_EQ(Steer().x, 0.0f);
}

TEST_F(Control, MetersTickAndTheShieldHoldsHealth)
{
    Body* ship = MakeShip(3, 0.05f);
    Sprite* bar = MakeHudSprite();
    Sprite* bubble = MakeHudSprite();
    gGraphics->shieldSprite = bar;
    gGraphics->shieldBubbleSprite = bubble;
    // The regen of 0.05 is added per frame without being scaled by dt, and the sum may pass 100
    // for a moment: 99.98 + 0.05 gives 100.03, and the next frame brings it back to 100.
    ship->health = 99.98f;
    Steer();
    EXPECT_NEAR(ship->health, 100.03f, 1e-4);
    Steer();
    EXPECT_FLOAT_EQ(ship->health, 100.0f);
    EXPECT_FALSE(bubble->visible);

    Record(ship)->shieldTime = 0.5f;
    ship->health = 40.0f;
    Steer();
    EXPECT_FLOAT_EQ(ship->health, 100.0f);
    EXPECT_TRUE(bubble->visible);
    EXPECT_NEAR(bar->color[0], 1.0f - 0.7f / 30.0f, 1e-6);
    EXPECT_FLOAT_EQ(bar->color[1], 1.0f);
    EXPECT_NEAR(bar->color[2], 1.0f - 0.7f / 30.0f, 1e-6);
    EXPECT_NEAR(Record(ship)->shieldTime, 0.484f, 1e-6);
    EXPECT_NEAR(ship->shiftCooldown, -0.048f, 1e-6); // three frames

    // Paused: nothing ticks.
    gPhysics->paused = true;
    Steer();
    EXPECT_NEAR(Record(ship)->shieldTime, 0.484f, 1e-6);
}

TEST_F(Control, MiniWormholeOpensDrainsAndCloses)
{
    Body* ship = MakeShip();
    PowerUp* record = Record(ship);
    platform.SetKey(DIK_M, true);
    Steer();
    Body* hole = record->miniWormhole;
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(Count(EventCode::WormholeShift), 1);
    // The hole opens 50 above the ship, which sits at y = -100. The charge falls by 0.6 a frame:
    // 100, 99.4, 98.8.
    EXPECT_FLOAT_EQ(hole->transform->position.y, -50.0f);
    EXPECT_FLOAT_EQ(hole->transform->rotation, 0.2f);
    EXPECT_FLOAT_EQ(record->wormholeCharge, 99.4f);
    Steer();
    EXPECT_EQ(record->miniWormhole, hole);
    EXPECT_NEAR(record->wormholeCharge, 98.8f, 1e-4);

    // Releasing closes it at once; the charge then refills at 0.08 a frame.
    record->wormholeCharge = 50.0f;
    platform.SetKey(DIK_M, false);
    Steer();
    EXPECT_EQ(record->miniWormhole, nullptr);
    EXPECT_TRUE(Doomed(hole));
    EXPECT_EQ(Count(EventCode::WormholeShift), 2);
    EXPECT_NEAR(record->wormholeCharge, 50.08f, 1e-4);

    // Held with the charge used up: it closes on the frame after the charge reaches 0.
    platform.SetKey(DIK_M, true);
    record->wormholeCharge = 1.0f;
    // The charge goes from 1.0 to 0.4 and then to -0.2. The second frame still leaves the hole
    // open with a negative charge, and the third closes it.
    Steer();
    Steer();
    ASSERT_NE(record->miniWormhole, nullptr);
    EXPECT_LT(record->wormholeCharge, 0.0f);
    Steer();
    EXPECT_EQ(record->miniWormhole, nullptr);
}

TEST_F(Control, MiniWormholeOnThePadKeepsRecharging)
{
    Body* ship = MakeShip();
    platform.SetPadConnected(true);
    platform.SetPadButton(PAD_X, true);
    Steer();
    // On the pad the refill of 0.08 also runs while X is held, so one frame leaves 99.48 instead
    // of the 99.4 seen with the key.
    EXPECT_NEAR(Record(ship)->wormholeCharge, 100.0f - 0.6f + 0.08f, 1e-4);
}

TEST_F(Control, MissingMiniWormholeArchetypeSpendsNothing)
{
    Body* ship = MakeShip();
    std::filesystem::remove(dir / "MiniWormhole.txt");
    platform.SetKey(DIK_M, true);
    Steer();
    Steer();
    EXPECT_EQ(Record(ship)->miniWormhole, nullptr);
    EXPECT_EQ(Count(EventCode::WormholeShift), 0);
    EXPECT_FLOAT_EQ(Record(ship)->wormholeCharge, 100.0f);
}

TEST_F(Control, EscapeTogglesPauseEveryCooldown)
{
    MakeShip();
    gEngine->Pass();
    platform.SetKey(DIK_ESCAPE, true);
    gEngine->Pass();
    EXPECT_TRUE(gPhysics->paused);
    EXPECT_EQ(gMainMenu->mode, 6);
    EXPECT_TRUE(gLogic->cursorVisible);
    EXPECT_FLOAT_EQ(gPhysics->pauseCooldown, 0.2f);
    // The effect channels stop (the music channels are the sound manager's own business).
    auto* sound = static_cast<RecordingSoundDevice*>(gSound->Device());
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->channels.size(), 32u);
    // Channels 2 and 31 are the first and the last of the effect channels and stand for those
    // between them.
    EXPECT_TRUE(sound->channels[2].paused);
    EXPECT_TRUE(sound->channels[31].paused);
    // Held: toggles again once the 0.2-second cooldown has run out.
    int frames = 0;
    // The bound of 50 passes ends the loop if the pause stays on. Twelve passes use 0.192 of the
    // 0.2 seconds, and the 13th takes the cooldown below 0.
    while (gPhysics->paused && frames < 50)
    {
        gEngine->Pass();
        ++frames;
    }
    EXPECT_EQ(frames, 13);
    EXPECT_EQ(gMainMenu->mode, 5);
    EXPECT_FALSE(gLogic->cursorVisible);
    EXPECT_FALSE(sound->channels[2].paused);
    EXPECT_FALSE(sound->channels[31].paused);
}

TEST_F(Control, PausedShipFiresNothing)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 0, 2);
    // Well past the fire delay of 0.1, so the ship is ready to shoot and the pause alone holds it
    // back.
    ship->boss_counter = 1.0f;
    gPhysics->paused = true;
    platform.SetKey(DIK_SPACE, true);
    platform.SetKey(DIK_SLASH, true);
    platform.SetKey(DIK_M, true);
    Steer();
    EXPECT_TRUE(Bullets(5).empty());
    EXPECT_EQ(Record(ship)->bombs, 2);
    EXPECT_EQ(Record(ship)->miniWormhole, nullptr);
}

TEST_F(Control, EscapeDoesNothingInTheMenu)
{
    MakeShip();
    gStates->currentState = GameState::MainMenu;
    platform.SetKey(DIK_ESCAPE, true);
    // 20 frames are 0.32 seconds, longer than the pause cooldown of 0.2, which is counted down by
    // hand because physics does not run here.
    for (int i = 0; i < 20; ++i)
    {
        gInput->Update(0.016f);
        gLogic->ControlPlayer(0.016f);
        gPhysics->pauseCooldown -= 0.016f;
    }
    EXPECT_FALSE(gPhysics->paused);
}

TEST_F(Control, PadFiresOnTriggerAboveFiveAndPausesOnStart)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 50);
    platform.SetPadConnected(true);
    ship->boss_counter = 1.0f;
    platform.SetTriggers(0, 5);
    Steer();
    EXPECT_TRUE(Bullets(5).empty());
    platform.SetTriggers(0, 6);
    Steer();
    EXPECT_EQ(Bullets(5).size(), 1u);
    EXPECT_FLOAT_EQ(Record(ship)->rage, 50.0f);

    // B is the rage button.
    platform.SetTriggers(0, 0);
    platform.SetPadButton(PAD_B, true);
    // Makes the gun ready again right after the last shot. The rage shot then adds two bullets to
    // the one already flying and takes 2 rage, from 50 to 48.
    ship->boss_counter = 1.0f;
    Steer();
    EXPECT_EQ(Bullets(5).size(), 3u);
    EXPECT_FLOAT_EQ(Record(ship)->rage, 48.0f);
    platform.SetPadButton(PAD_B, false);
    Steer();

    // Steer does not run the cooldown down, so it is set below 0 to let Start pause at once.
    gPhysics->pauseCooldown = -1.0f;
    platform.SetPadButton(PAD_START, true);
    Steer();
    EXPECT_TRUE(gPhysics->paused);
}

} // namespace
} // namespace Frame
