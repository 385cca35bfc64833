/*
 * Drives the SDL input layer with virtual joysticks and checks that it reports them in XInput
 * terms, then checks the translation of key codes. A test attaches a device, sets buttons and axes
 * through its own joystick handle, and reads the result back through ReadPad. Rumble travels the
 * other way, from SetPadVibration through SDL into a callback that records the motor strengths.
 * Each device is closed and detached at the end, so that the next test begins without a pad.
 */
#include "platform/sdl/SdlInput.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace Frame
{
namespace
{

struct Motors
{
    Uint16 low = 0;
    Uint16 high = 0;
    int calls = 0;
};

// SDL calls this with the userdata pointer from the device description, so the Motors object must
// live as long as the device is attached. Returning 0 tells SDL that the rumble worked.
int SDLCALL RecordRumble(void* userdata, Uint16 low, Uint16 high)
{
    auto* motors = static_cast<Motors*>(userdata);
    motors->low = low;
    motors->high = high;
    ++motors->calls;
    return 0;
}

// A virtual controller stands in for a real pad, plugged in while the game runs.
TEST(SdlInput, VirtualControllerReadsAsAnXInputPadWithRumble)
{
    SdlWindow window; // never created: pads need no window
    SdlInput input(&window);
    PadState state;
    ASSERT_FALSE(input.ReadPad(0, state));

    Motors motors;
    SDL_VirtualJoystickDesc desc;
    // Zeroing leaves the callbacks that are not set as null, which SDL takes as not provided.
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.userdata = &motors;
    desc.Rumble = &RecordRumble;
    int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    // This handle belongs to the test and serves to set the virtual state. ReadPad has to find the
    // device by itself.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);

    ASSERT_TRUE(input.ReadPad(0, state)); // plugged in during play: picked up at the next read
    EXPECT_EQ(state.buttons, 0);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // SDL counts a stick pushed up as negative and XInput as positive. Negating -32768 gives
    // 32768, which does not fit in 16 bits, so the expected value is 32767.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, -32768); // pushed up
    // The trigger's range shrinks from 0..32767 to 0..255, so a full pull must read exactly 255.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    ASSERT_TRUE(input.ReadPad(0, state));
    EXPECT_EQ(state.buttons, PAD_A | PAD_START | PAD_RIGHT_SHOULDER);
    EXPECT_EQ(state.thumbLX, -32768);
    EXPECT_EQ(state.thumbLY, 32767);
    EXPECT_EQ(state.rightTrigger, 255);
    EXPECT_EQ(state.leftTrigger, 0);

    input.SetPadVibration(0, 65535, 65535);
    SDL_JoystickUpdate();
    // The number of callback calls is not fixed, so the test asks for at least one and then looks
    // at the strengths.
    EXPECT_GE(motors.calls, 1);
    EXPECT_EQ(motors.low, 65535);
    input.SetPadVibration(0, 0, 0);
    EXPECT_EQ(motors.high, 0);

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    EXPECT_FALSE(input.ReadPad(0, state));
}

// A stick SDL knows no mapping for is no pad until the player's own mapping file names it.
TEST(SdlInput, PlayersMappingFileMakesAnUnknownStickAPad)
{
    SdlWindow window;
    SdlInput input(&window);
    EXPECT_EQ(input.AddMappings("/nonexistent/gamecontrollerdb.txt"), -1);

    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    // The unknown type keeps SDL from giving the device a controller mapping by itself, as it does
    // for the device in the test above.
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 2;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Duskfold test stick";
    int device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    PadState state;
    EXPECT_FALSE(input.ReadPad(0, state));

    char guid[64];
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
    const std::string path = ::testing::TempDir() + "duskfold-gamecontrollerdb.txt";
    {
        std::ofstream file(path);
        // The comment line must not count, so AddMappings returns 1. The mapping puts A on button
        // 1 and B on button 0, so pressing button 1 gives PAD_A only if this line is in use. SDL
        // skips lines for another platform, which ties the test to Linux.
        file << "# the player's own pads\n"
             << guid << ",Duskfold test stick,a:b1,b:b0,leftx:a0,lefty:a1,platform:Linux,\n";
    }
    EXPECT_EQ(input.AddMappings(path), 1);
    SDL_JoystickSetVirtualButton(joystick, 1, 1);
    ASSERT_TRUE(input.ReadPad(0, state));
    EXPECT_EQ(state.buttons, PAD_A);

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    std::remove(path.c_str());
}

TEST(SdlKeyMap, TranslatesScancodesToTheGameKeyCodes)
{
    const struct
    {
        SDL_Scancode scancode;
        int key;
    } cases[] = {
        {SDL_SCANCODE_SPACE, DIK_SPACE},
        {SDL_SCANCODE_W, DIK_W},
        {SDL_SCANCODE_UP, DIK_UP},
        {SDL_SCANCODE_RIGHT, DIK_RIGHT},
        {SDL_SCANCODE_LEFTBRACKET, DIK_LBRACKET},
        {SDL_SCANCODE_SLASH, DIK_SLASH},
        {SDL_SCANCODE_F4, DIK_F4},
        {SDL_SCANCODE_F12, DIK_F12},
        {SDL_SCANCODE_LALT, DIK_LMENU},
        {SDL_SCANCODE_RETURN, DIK_RETURN},
        {SDL_SCANCODE_MINUS, DIK_MINUS},
        {SDL_SCANCODE_EQUALS, DIK_EQUALS},
        {SDL_SCANCODE_UNKNOWN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SdlKeyMap::ToKeyCode(c.scancode), c.key) << SDL_GetScancodeName(c.scancode);
    // Codes below zero or past SDL's scancode range must give 0 like an unknown key, not index
    // outside a table.
    EXPECT_EQ(SdlKeyMap::ToKeyCode(-5), 0);
    EXPECT_EQ(SdlKeyMap::ToKeyCode(100000), 0);
}

} // namespace
} // namespace Frame
