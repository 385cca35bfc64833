/*
 * Drives Input through a headless platform whose keys, mouse, focus and pad are set by hand. A
 * test changes the device state, runs a pass and reads the result. Input compares the new state
 * with that of the pass before, so triggers, releases and mouse velocity depend on how many passes
 * have run since the change.
 */
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

namespace Frame
{
namespace
{

struct InputFixture : ::testing::Test
{
    InputFixture() : input(&platform) { input.Initialize(); }
    void Pass() { input.Update(0.016f); }

    // Declared before input, whose constructor takes its address.
    HeadlessPlatform platform;
    Input input;
};

TEST_F(InputFixture, HeldKeyTriggersOnlyInItsFirstPass)
{
    platform.SetKey(DIK_SPACE, true);
    Pass();
    EXPECT_TRUE(input.IsKeyDown(DIK_SPACE));
    EXPECT_TRUE(input.IsKeyTriggered(DIK_SPACE));
    for (int i = 0; i < 3; ++i)
    {
        Pass();
        EXPECT_TRUE(input.IsKeyDown(DIK_SPACE));
        EXPECT_FALSE(input.IsKeyTriggered(DIK_SPACE));
    }
    platform.SetKey(DIK_SPACE, false);
    Pass();
    EXPECT_FALSE(input.IsKeyDown(DIK_SPACE));
}

// The release shows for a single pass, the one that first sees the button up.
TEST_F(InputFixture, ClickCountsWhenTheButtonGoesUp)
{
    platform.SetMouseButton(0, true);
    Pass();
    EXPECT_TRUE(input.IsMouseButtonDown(0));
    EXPECT_FALSE(input.IsMouseButtonReleased(0));
    platform.SetMouseButton(0, false);
    Pass();
    EXPECT_TRUE(input.IsMouseButtonReleased(0));
    Pass();
    EXPECT_FALSE(input.IsMouseButtonReleased(0));
}

// The origin is the middle of an 800 x 600 window with y pointing up: (500, 200) becomes (500 -
// 400, 300 - 200) = (100, 100).
TEST_F(InputFixture, CursorIsCentredAndUpwards)
{
    platform.SetMouse(500.0f, 200.0f);
    Pass();
    EXPECT_FLOAT_EQ(input.GetMousePosition().x, 100.0f);
    EXPECT_FLOAT_EQ(input.GetMousePosition().y, 100.0f);
    platform.SetMouse(400.0f, 300.0f);
    Pass();
    // Velocity is the plain difference between two passes, 0 - 100, and is not divided by the time
    // step.
    EXPECT_FLOAT_EQ(input.GetMouseVelocity().x, -100.0f);
    EXPECT_FLOAT_EQ(input.GetMouseVelocity().y, -100.0f);
}

TEST_F(InputFixture, FocusLossClearsKeysAndRegainRetriggersHeldKeys)
{
    platform.SetKey(DIK_W, true);
    Pass();
    // The second pass uses up the first trigger, so the one seen after focus returns must be new.
    Pass();
    EXPECT_FALSE(input.IsKeyTriggered(DIK_W));
    // The key stays held on the platform. Losing focus clears Input's own state, and that makes
    // the held key look newly pressed later.
    platform.focused = false;
    Pass();
    EXPECT_FALSE(input.IsKeyDown(DIK_W));
    platform.focused = true;
    Pass();
    EXPECT_TRUE(input.IsKeyTriggered(DIK_W));
}

TEST_F(InputFixture, NoControllerReadsAsDisconnectedAndCleared)
{
    Pass();
    EXPECT_FALSE(input.gamepad->IsConnected());
    EXPECT_EQ(input.padState.buttons, 0);
    platform.SetPadConnected(true);
    platform.SetPadButton(PAD_A, true);
    platform.SetStick(-32768, 32767);
    Pass();
    EXPECT_TRUE(input.gamepad->IsConnected());
    EXPECT_EQ(input.padState.buttons, PAD_A);
    // Stick values arrive raw: the lowest 16-bit value passes through without scaling or a dead
    // zone.
    EXPECT_EQ(input.padState.thumbLX, -32768);
}

// The held set is compared as a whole with the last snapshot. {A} against {A} triggers nothing,
// while {A, B} against {A} triggers both buttons.
TEST_F(InputFixture, PadTriggerFollowsSnapshotsOfTheWholeButtonSet)
{
    platform.SetPadConnected(true);
    platform.SetPadButton(PAD_A, true);
    Pass();
    EXPECT_TRUE(input.gamepad->IsButtonTriggered(PAD_A));
    Pass();
    EXPECT_FALSE(input.gamepad->IsButtonTriggered(PAD_A)); // snapshot advanced
    platform.SetPadButton(PAD_B, true);
    Pass();
    // The set changed, so every held button reads as triggered in this pass.
    EXPECT_TRUE(input.gamepad->IsButtonTriggered(PAD_B));
    EXPECT_TRUE(input.gamepad->IsButtonTriggered(PAD_A));
}

TEST_F(InputFixture, RumbleStopsOnlyInTheHalfSecondAfterItRunsOut)
{
    platform.SetPadConnected(true);
    Pass();
    input.gamepad->Vibrate(65535, 65535);
    input.vibrationTime = 0.25f;
    // Drops the command that started the rumble, so whatever is recorded from here on should be a
    // stop.
    platform.rumbles.clear();
    int passes = 0;
    size_t stopsAt = 0;
    // Runs well past -0.5 so that stops sent too late would be counted as well.
    while (input.vibrationTime > -1.0f)
    {
        Pass();
        ++passes;
        // Zero can mean "not seen yet" because passes is already at least 1 here.
        if (stopsAt == 0 && !platform.rumbles.empty())
            stopsAt = passes;
    }
    // 0.25 s of rumble, then stops during the passes with time in (-0.5, 0).
    EXPECT_EQ(stopsAt, 16u);
    EXPECT_EQ(platform.rumbles.size(), 31u);
    for (const auto& r : platform.rumbles)
        EXPECT_EQ(r.left + r.right, 0);
}

TEST(KeyCodes, NamesResolveToTheirCodes)
{
    EXPECT_EQ(KeyCodeFromName("DIK_SPACE"), 0x39);
    EXPECT_EQ(KeyCodeFromName("DIK_RBRACKET"), 0x1B);
    // An unknown name gives -1, which cannot be mistaken for a key code.
    EXPECT_EQ(KeyCodeFromName("DIK_NOPE"), -1);
}

} // namespace
} // namespace Frame
