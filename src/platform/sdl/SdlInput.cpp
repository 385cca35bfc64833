/*
 * Turns SDL's keyboard, mouse and game controller state into the arrays and structs the game
 * polls. Keyboard and mouse reads lean on the SdlWindow passed in: it tells whether the game has
 * the focus and hands over the presses, clicks and wheel steps its event loop has collected, so
 * that loop must keep running. The pad side holds one open controller, looked for again when a pad
 * is read or made to vibrate.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/PadState.h"
#include "platform/sdl/SdlKeyMap.h"
#include "platform/sdl/SdlWindow.h"

#include <SDL.h>

#include <algorithm>

namespace Frame
{

SdlInput::SdlInput(SdlWindow* gameWindow) : window(gameWindow)
{
    // With this hint SDL keeps delivering pad input while the window is in the background;
    // ReadPad, unlike the keyboard and mouse reads, makes no focus check.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

SdlInput::~SdlInput()
{
    // The pad is closed first, because shutting down the subsystem would invalidate its handle.
    if (controller)
        SDL_GameControllerClose(controller);
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC);
}

int SdlInput::AddMappings(const std::string& path)
{
    const int added = SDL_GameControllerAddMappingsFromFile(path.c_str());
    // A pad already open keeps its old mapping until it is opened again.
    if (added > 0 && controller)
    {
        // Dropping the handle makes the next ReadPad or SetPadVibration reopen the pad through
        // OpenController, which applies the new mapping.
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    return added;
}

// Marks held keys with 0x80 and leaves the other entries alone, so the caller must pass in a
// cleared array.
bool SdlInput::ReadKeyboard(uint8_t keys[256])
{
    // Foreground-only reading: nothing is seen while another window has the focus.
    if (!window->HasFocus())
        return false;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode)
    {
        // A tap shorter than a frame is down for this read; the next one sees it up.
        bool pressed = window->TakePressedKey(scancode);
        // The latch above is taken even for a held key; left set, it would report the key as down
        // once more after its release.
        if (!state[scancode] && !pressed)
            continue;
        int key = SdlKeyMap::ToKeyCode(scancode);
        if (key)
            keys[key] = 0x80;
    }
    return true;
}

bool SdlInput::AcquireKeyboard()
{
    return window->HasFocus();
}

bool SdlInput::ReadMouse(MouseState& state)
{
    if (!window->HasFocus())
        return false;
    int x = 0, y = 0;
    // A click shorter than a frame still counts as held for one read.
    Uint32 buttons = SDL_GetMouseState(&x, &y) | window->TakePressedButtons();
    state.dz = window->TakeWheel();
    // Movement is the difference from the previous successful read: x 310 after 300 gives dx 10.
    state.dx = x - lastMouseX;
    state.dy = y - lastMouseY;
    lastMouseX = x;
    lastMouseY = y;
    // The game's order is left, right, middle, while SDL's bits run left, middle, right, so the
    // masks cannot be replaced by a plain shift.
    state.buttons[0] = (buttons & SDL_BUTTON_LMASK) ? 0x80 : 0;
    state.buttons[1] = (buttons & SDL_BUTTON_RMASK) ? 0x80 : 0;
    state.buttons[2] = (buttons & SDL_BUTTON_MMASK) ? 0x80 : 0;
    state.buttons[3] = (buttons & SDL_BUTTON_X1MASK) ? 0x80 : 0;
    state.buttons[4] = (buttons & SDL_BUTTON_X2MASK) ? 0x80 : 0;
    return true;
}

bool SdlInput::AcquireMouse()
{
    return window->HasFocus();
}

void SdlInput::GetCursorClient(float clientWidth, float clientHeight, float& x, float& y)
{
    int mouseX = 0, mouseY = 0;
    SDL_GetMouseState(&mouseX, &mouseY);
    SDL_Window* sdlWindow = static_cast<SDL_Window*>(window->NativeHandle());
    int windowW = 0, windowH = 0;
    if (sdlWindow)
        SDL_GetWindowSize(sdlWindow, &windowW, &windowH);
    if (windowW <= 0 || windowH <= 0 || clientWidth <= 0 || clientHeight <= 0)
    {
        x = float(mouseX);
        y = float(mouseY);
        return;
    }
    // The picture is letterboxed into the window; undo that so the game sees its own client area.
    float scale = std::min(windowW / clientWidth, windowH / clientHeight);
    // A 640x480 client in a 1000x600 window gets scale 1.25 and 100-pixel bars left and right, so
    // mouse x 500 becomes (500 - 100) / 1.25 = 320. Over a bar the result is negative or beyond
    // the client size.
    float offsetX = (windowW - clientWidth * scale) / 2.0f;
    float offsetY = (windowH - clientHeight * scale) / 2.0f;
    x = (mouseX - offsetX) / scale;
    y = (mouseY - offsetY) / scale;
}

// Keeps the open pad while it is attached, otherwise drops it and takes the first one that opens;
// false leaves controller null.
bool SdlInput::OpenController()
{
    if (controller && SDL_GameControllerGetAttached(controller))
        return true;
    if (controller)
    {
        SDL_GameControllerClose(controller);
        controller = nullptr;
    }
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
    {
        if (!SDL_IsGameController(i))
            continue;
        controller = SDL_GameControllerOpen(i);
        if (controller)
            return true;
    }
    return false;
}

namespace
{
uint8_t TriggerByte(Sint16 axis)
{
    // Scales 0..32767 to 0..255, rounding down: 16384 gives 127, and negative values give 0.
    return static_cast<uint8_t>(std::max<int>(0, axis) * 255 / 32767);
}
int16_t InvertedStick(Sint16 axis)
{
    // Negating -32768 gives 32768, which does not fit in 16 bits, so the clamp makes it 32767
    // instead.
    return static_cast<int16_t>(-std::max<int>(axis, -32767));
}
} // namespace

bool SdlInput::ReadPad(int userIndex, PadState& state)
{
    if (userIndex != 0)
        return false;
    SDL_GameControllerUpdate();
    if (!OpenController())
        return false;

    struct Map
    {
        SDL_GameControllerButton button;
        uint16_t mask;
    };
    static const Map kButtons[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, PAD_DPAD_UP},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PAD_DPAD_DOWN},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PAD_DPAD_LEFT},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PAD_DPAD_RIGHT},
        {SDL_CONTROLLER_BUTTON_START, PAD_START},
        {SDL_CONTROLLER_BUTTON_BACK, PAD_BACK},
        {SDL_CONTROLLER_BUTTON_LEFTSTICK, PAD_LEFT_THUMB},
        {SDL_CONTROLLER_BUTTON_RIGHTSTICK, PAD_RIGHT_THUMB},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PAD_LEFT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PAD_RIGHT_SHOULDER},
        {SDL_CONTROLLER_BUTTON_A, PAD_A},
        {SDL_CONTROLLER_BUTTON_B, PAD_B},
        {SDL_CONTROLLER_BUTTON_X, PAD_X},
        {SDL_CONTROLLER_BUTTON_Y, PAD_Y},
    };
    uint16_t buttons = 0;
    for (const Map& m : kButtons)
        if (SDL_GameControllerGetButton(controller, m.button))
            buttons |= m.mask;
    state.buttons = buttons;
    state.leftTrigger =
        TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
    state.rightTrigger =
        TriggerByte(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
    // SDL's stick y grows downwards; the game expects up to be positive.
    state.thumbLX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTX);
    state.thumbLY = InvertedStick(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_LEFTY));
    state.thumbRX = SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTX);
    state.thumbRY =
        InvertedStick(SDL_GameControllerGetAxis(controller, SDL_CONTROLLER_AXIS_RIGHTY));
    // Goes up on each successful read, whether or not the pad has changed.
    state.packetNumber = ++packet;
    return true;
}

void SdlInput::SetPadVibration(int userIndex, uint16_t left, uint16_t right)
{
    if (userIndex != 0 || !OpenController())
        return;
    // Long enough to outlast a pass; the game stops the motors itself.
    SDL_GameControllerRumble(controller, left, right, 1000);
}

} // namespace Frame
