#include "platform/KeyBindings.h"
#include "engine/SettingsKeeper.h"
#include "platform/BoundInput.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Frame
{
namespace
{

constexpr uint8_t Down = 0x80;

// The keys the game sees in the mode when only `pressed` are down.
std::vector<int> Seen(const KeyBindings& bindings, ControlMode mode, std::vector<int> pressed)
{
    uint8_t physical[256] = {}, logical[256] = {};
    for (int key : pressed)
        physical[key] = Down;
    bindings.MapKeys(mode, physical, logical);
    std::vector<int> seen;
    for (int key = 0; key < 256; ++key)
        if (logical[key] & Down)
            seen.push_back(key);
    return seen;
}

TEST(KeyBindings, DefaultKeysShowAsTheCodesTheGameTests)
{
    const KeyBindings bindings;
    struct Case
    {
        int pressed;
        std::vector<int> seen;
    };
    const Case cases[] = {
        {DIK_W, {DIK_UP}},    {DIK_UP, {DIK_UP}},       {DIK_A, {DIK_LEFT}},
        {DIK_C, {DIK_SPACE}}, {DIK_COMMA, {DIK_SPACE}}, {DIK_PERIOD, {DIK_Z}},
        {DIK_SLASH, {DIK_X}}, {DIK_M, {DIK_M}},         {DIK_ESCAPE, {DIK_ESCAPE}},
        {DIK_F12, {DIK_F12}}, {DIK_K, {DIK_K}},         {DIK_RETURN, {DIK_RETURN}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Seen(bindings, ControlMode::Play, {c.pressed}), c.seen)
            << KeyBindings::KeyName(c.pressed);
    // Menus read the keyboard as it is.
    EXPECT_EQ(Seen(bindings, ControlMode::Menus, {DIK_W, DIK_C}), (std::vector<int>{DIK_W, DIK_C}));
}

TEST(KeyBindings, ReboundFireTakesTheKeyAwayFromEverythingElse)
{
    KeyBindings bindings;
    ASSERT_TRUE(bindings.BindKey(ControlAction::Fire, 0, DIK_K));
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "K C COMMA");
    // K fires and no longer toggles full screen; Space is nobody's now.
    EXPECT_EQ(Seen(bindings, ControlMode::Play, {DIK_K}), std::vector<int>{DIK_SPACE});
    EXPECT_TRUE(Seen(bindings, ControlMode::Play, {DIK_SPACE}).empty());
    // Paused, only the pause keys are mapped.
    EXPECT_EQ(Seen(bindings, ControlMode::Paused, {DIK_K}), std::vector<int>{DIK_K});
    ASSERT_TRUE(bindings.BindKey(ControlAction::Pause, 0, DIK_P));
    EXPECT_EQ(Seen(bindings, ControlMode::Paused, {DIK_P}), (std::vector<int>{DIK_ESCAPE, DIK_P}));
    EXPECT_TRUE(Seen(bindings, ControlMode::Play, {DIK_ESCAPE}).empty());
}

TEST(KeyBindings, AConflictSwapsTheKeys)
{
    KeyBindings bindings;
    ControlAction gaveUp = ControlAction::Count;
    // X was the bomb's: the bomb takes Space, fire's old key in that slot.
    ASSERT_TRUE(bindings.BindKey(ControlAction::Fire, 0, DIK_X, &gaveUp));
    EXPECT_EQ(gaveUp, ControlAction::Bomb);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "X C COMMA");
    EXPECT_EQ(bindings.KeysText(ControlAction::Bomb), "SPACE SLASH");
    EXPECT_TRUE(bindings.Consistent());

    // Into an empty slot: the key just moves, the other action closes up.
    ASSERT_TRUE(bindings.BindKey(ControlAction::MiniWormhole, 2, DIK_SLASH, &gaveUp));
    EXPECT_EQ(gaveUp, ControlAction::Bomb);
    EXPECT_EQ(bindings.KeysText(ControlAction::MiniWormhole), "M SLASH");
    EXPECT_EQ(bindings.KeysText(ControlAction::Bomb), "SPACE");

    // An empty slot cannot take an action's only key: it would be left with none.
    EXPECT_FALSE(bindings.BindKey(ControlAction::Pause, 1, DIK_SPACE, &gaveUp));
    EXPECT_EQ(bindings.KeysText(ControlAction::Bomb), "SPACE");
    ASSERT_TRUE(bindings.BindKey(ControlAction::Pause, 1, DIK_SLASH, &gaveUp));
    EXPECT_EQ(bindings.KeysText(ControlAction::Pause), "ESCAPE SLASH");
    EXPECT_EQ(bindings.KeysText(ControlAction::MiniWormhole), "M");

    // Within one action the slots trade places.
    ASSERT_TRUE(bindings.BindKey(ControlAction::Fire, 0, DIK_COMMA, &gaveUp));
    EXPECT_EQ(gaveUp, ControlAction::Count);
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "COMMA C X");
    EXPECT_TRUE(bindings.Consistent());

    // Pad buttons swap the same way.
    ASSERT_TRUE(bindings.BindPad(ControlAction::Bomb, PAD_A, &gaveUp));
    EXPECT_EQ(gaveUp, ControlAction::Fire);
    EXPECT_EQ(bindings.Of(ControlAction::Fire).pad, PAD_Y);
    EXPECT_TRUE(bindings.Consistent());

    // The menus' own keys cannot be taken; nothing changes.
    const std::string before = bindings.KeysText(ControlAction::Up);
    for (int key : {int(DIK_RETURN), int(DIK_NUMPADENTER), int(DIK_BACK), 0, 0x54, 300})
        EXPECT_FALSE(bindings.BindKey(ControlAction::Up, 0, key)) << key;
    EXPECT_FALSE(bindings.BindPad(ControlAction::Up, 0x0400));
    EXPECT_EQ(bindings.KeysText(ControlAction::Up), before);

    bindings.ResetDefaults();
    EXPECT_EQ(bindings.KeysText(ControlAction::Fire), "SPACE C COMMA");
    EXPECT_EQ(bindings.Of(ControlAction::Bomb).pad, PAD_Y);
}

TEST(KeyBindings, PadButtonsMapAndTheDPadSteersInPlay)
{
    KeyBindings bindings;
    ASSERT_TRUE(bindings.BindPad(ControlAction::Bomb, PAD_LEFT_SHOULDER));
    PadState pad;
    pad.buttons = PAD_LEFT_SHOULDER | PAD_DPAD_LEFT;
    bindings.MapPad(ControlMode::Play, pad);
    EXPECT_EQ(pad.buttons, uint16_t(PAD_Y));
    EXPECT_EQ(pad.thumbLX, -int16_t(PadStickFullScale));
    // The old bomb button does nothing now; in menus every button is itself.
    pad = PadState();
    pad.buttons = PAD_Y;
    bindings.MapPad(ControlMode::Play, pad);
    EXPECT_EQ(pad.buttons, 0);
    pad.buttons = PAD_LEFT_SHOULDER | PAD_Y;
    bindings.MapPad(ControlMode::Menus, pad);
    EXPECT_EQ(pad.buttons, uint16_t(PAD_LEFT_SHOULDER | PAD_Y));
}

TEST(KeyBindings, DeadZoneMeetsTheGamesOwnEdge)
{
    KeyBindings bindings;
    bindings.deadZone = 30;
    struct Case
    {
        int16_t in;
        bool moves;
    };
    for (const Case c : {Case{9000, false}, Case{-9800, false}, Case{10000, true},
                         Case{-20000, true}, Case{32767, true}})
    {
        PadState pad;
        pad.thumbLX = c.in;
        bindings.MapPad(ControlMode::Menus, pad);
        EXPECT_EQ(std::abs(pad.thumbLX) > PadStickDeadZone, c.moves) << c.in;
        if (c.moves)
        {
            EXPECT_EQ(pad.thumbLX < 0, c.in < 0);
        }
    }
    PadState full;
    full.thumbLY = 32767;
    bindings.MapPad(ControlMode::Play, full);
    EXPECT_EQ(full.thumbLY, 32767);
    // The default zone leaves the stick as read.
    bindings.deadZone = KeyBindings::DefaultDeadZone;
    PadState small;
    small.thumbLX = 3000;
    bindings.MapPad(ControlMode::Play, small);
    EXPECT_EQ(small.thumbLX, 3000);
}

TEST(KeyBindings, SavedLinesReadBack)
{
    KeyBindings bindings;
    bindings.BindKey(ControlAction::Fire, 0, DIK_F);
    bindings.BindPad(ControlAction::Pause, PAD_BACK);
    bindings.deadZone = 20;
    bindings.rumble = false;
    SettingsKeeper keeper;
    bindings.Save(keeper);
    EXPECT_EQ(keeper.GetString("bind.fire", ""), "F C COMMA");
    EXPECT_EQ(keeper.GetString("pad.pause", ""), "BACK");
    EXPECT_EQ(keeper.GetString("bind.screenshot", ""), "F12");

    SettingsKeeper again;
    again.Parse(keeper.Text());
    KeyBindings read;
    read.Load(again);
    EXPECT_FALSE(again.Damaged());
    for (int a = 0; a < KeyBindings::ActionCount; ++a)
    {
        EXPECT_EQ(read.KeysText(ControlAction(a)), bindings.KeysText(ControlAction(a)));
        EXPECT_EQ(read.Of(ControlAction(a)).pad, bindings.Of(ControlAction(a)).pad);
    }
    EXPECT_EQ(read.deadZone, 20);
    EXPECT_FALSE(read.rumble);
}

TEST(KeyBindings, DamagedLinesGiveDefaultsAndOneMessage)
{
    struct Case
    {
        const char* text;
        // What fire's keys are afterwards.
        const char* fire;
    };
    const Case cases[] = {
        {"bind.fire F\nbind.jump K\n", "F"},                        // unknown action
        {"bind.fire F\npad.dance A\n", "F"},                        // unknown pad action
        {"bind.fire F\nbind.bomb F\n", "SPACE C COMMA"},            // one key on two actions
        {"bind.fire F F\n", "SPACE C COMMA"},                       // twice on one
        {"bind.fire DIK_300\n", "SPACE C COMMA"},                   // no such code
        {"bind.fire 57\n", "SPACE C COMMA"},                        // codes are not names
        {"bind.fire SPA", "SPACE C COMMA"},                         // cut short
        {"bind.fire F G H J\n", "SPACE C COMMA"},                   // too many
        {"bind.fire RETURN\n", "SPACE C COMMA"},                    // a menu key
        {"bind.fire F\npad.fire TRIANGLE\n", "F"},                  // not a button
        {"bind.fire F\npad.fire A\npad.bomb A\n", "SPACE C COMMA"}, // one button on two
        {"bind.fire F\npad.deadzone 99\n", "F"},                    // out of range
    };
    for (const Case& c : cases)
    {
        SettingsKeeper keeper;
        std::vector<std::string> messages;
        keeper.report = [&](const std::string& m) { messages.push_back(m); };
        keeper.Parse(c.text);
        KeyBindings bindings;
        bindings.Load(keeper);
        EXPECT_EQ(messages.size(), 1u) << c.text;
        EXPECT_EQ(bindings.KeysText(ControlAction::Fire), c.fire) << c.text;
        EXPECT_TRUE(bindings.Consistent()) << c.text;
        EXPECT_EQ(bindings.deadZone, KeyBindings::DefaultDeadZone) << c.text;
    }
}

// The whole path: devices, the bindings in front of them, the input system.
struct BoundFixture : ::testing::Test
{
    BoundFixture() : bound(&platform), input(&bound) { input.Initialize(); }
    void Pass() { input.Update(0.016f); }

    HeadlessPlatform platform;
    BoundInput bound;
    Input input;
};

TEST_F(BoundFixture, InputSeesThePlayersKeysOnlyInPlay)
{
    input.bindings.BindKey(ControlAction::Fire, 0, DIK_F);
    platform.SetKey(DIK_F, true);
    Pass();
    EXPECT_TRUE(input.IsKeyDown(DIK_F));
    EXPECT_FALSE(input.IsKeyDown(DIK_SPACE));
    input.controlMode = ControlMode::Play;
    Pass();
    EXPECT_TRUE(input.IsKeyDown(DIK_SPACE));
    EXPECT_TRUE(input.IsKeyTriggered(DIK_SPACE));
    EXPECT_FALSE(input.IsKeyDown(DIK_F));
    // Read beside a replay (the input system reads elsewhere): the keys as they are.
    uint8_t keys[256] = {};
    input.devices = &platform;
    ASSERT_TRUE(bound.ReadKeyboard(keys));
    EXPECT_EQ(keys[DIK_F], Down);
    EXPECT_EQ(keys[DIK_SPACE], 0);
    input.devices = &bound;

    platform.SetPadConnected(true);
    input.bindings.BindPad(ControlAction::Pause, PAD_BACK);
    platform.SetPadButton(PAD_BACK, true);
    Pass();
    EXPECT_EQ(input.padState.buttons, uint16_t(PAD_START));
    EXPECT_TRUE(input.gamepad->IsConnected());
    EXPECT_TRUE(input.gamepad->IsButtonDown(PAD_START));
}

TEST_F(BoundFixture, RumbleOffKeepsTheMotorsStillButMayStopThem)
{
    platform.SetPadConnected(true);
    input.bindings.rumble = false;
    input.gamepad->Vibrate(1000, 2000);
    input.gamepad->Vibrate(0, 0);
    ASSERT_EQ(platform.rumbles.size(), 1u);
    EXPECT_EQ(platform.rumbles[0].left, 0);
    input.bindings.rumble = true;
    input.gamepad->Vibrate(1000, 2000);
    EXPECT_EQ(platform.rumbles.back().left, 1000);
}

} // namespace
} // namespace Frame
