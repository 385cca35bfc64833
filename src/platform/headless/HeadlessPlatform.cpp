/*
 * Plays the part of a window and its input devices from plain fields and an event queue. The Set
 * and Press methods change what the next read returns or queue an event, PollEvent hands events
 * out in the order they were added, and calls such as ShowCursor and SetPadVibration just record
 * what was asked for.
 */
#include "platform/headless/HeadlessPlatform.h"

#include "platform/KeyCodes.h"

#include <cstring>
#include <fstream>

namespace Frame
{

bool HeadlessPlatform::Create(const std::string& windowTitle, int clientWidth, int clientHeight)
{
    title = windowTitle;
    width = clientWidth;
    height = clientHeight;
    return true;
}

void HeadlessPlatform::SetClientSize(int w, int h)
{
    width = w;
    height = h;
}

// Returns false and leaves `event` untouched when the queue is empty.
bool HeadlessPlatform::PollEvent(WindowEvent& event)
{
    if (events.empty())
        return false;
    event = events.front();
    events.pop_front();
    return true;
}

// Joins the back of the queue, so events already waiting are delivered first. The exit code is
// dropped.
void HeadlessPlatform::PostQuit(int)
{
    WindowEvent quit;
    quit.type = WindowEvent::Quit;
    events.push_back(quit);
}

void HeadlessPlatform::GetPixelSize(int& w, int& h) const
{
    w = width;
    h = height;
}

void* HeadlessPlatform::LoadCursorFile(const std::string& path)
{
    // A stand-in handle, so callers can tell a usable cursor file from a missing or broken
    // one: the icon directory's header (reserved 0, type 1 or 2, at least one image) and its
    // entries must be there.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[6] = {};
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return nullptr;
    // Both fields are stored low byte first: 02 00 is type 2.
    int type = header[2] | (header[3] << 8);
    int images = header[4] | (header[5] << 8);
    if (header[0] || header[1] || (type != 1 && type != 2) || images < 1)
        return nullptr;
    // Aims at the last byte of the 16-byte entries: with two images that is offset 37. Seeking
    // past the end may succeed, so the read that follows is the real test. The image data itself
    // is not examined.
    file.seekg(6 + 16 * images - 1);
    char last = 0;
    return file.read(&last, 1) ? static_cast<void*>(this) : nullptr;
}

void HeadlessPlatform::ShowCursor(bool visible, void* newCursor)
{
    cursorVisible = visible;
    cursor = newCursor;
}

// Without focus it fails and leaves `keys` as it was, so the caller must not take the buffer for
// fresh state.
bool HeadlessPlatform::ReadKeyboard(uint8_t keys[256])
{
    if (!focused)
        return false;
    std::memcpy(keys, keyState, sizeof keyState);
    return true;
}

bool HeadlessPlatform::ReadMouse(MouseState& state)
{
    if (!focused)
        return false;
    std::memcpy(state.buttons, mouseButtons, sizeof mouseButtons);
    state.dz = wheel;
    // Each turn of the wheel is reported once. A read without focus returns earlier and keeps it
    // for later.
    wheel = 0;
    return true;
}

void HeadlessPlatform::GetCursorClient(float, float, float& x, float& y)
{
    x = mouseX;
    y = mouseY;
}

bool HeadlessPlatform::ReadPad(int userIndex, PadState& state)
{
    if (userIndex != 0 || !padConnected)
        return false;
    // Every successful read gets a new number, even if nothing on the pad changed.
    ++pad.packetNumber;
    state = pad;
    return true;
}

void HeadlessPlatform::SetPadVibration(int userIndex, uint16_t left, uint16_t right)
{
    if (userIndex == 0 && padConnected)
        rumbles.push_back(Rumble{left, right});
}

void HeadlessPlatform::SetKey(int code, bool down)
{
    // A held key is marked by the high bit, 0x80; codes wrap to 0 to 255.
    keyState[code & 0xFF] = down ? 0x80 : 0;
}

// Also queues a cursor request, as a pointer moving over a window would.
void HeadlessPlatform::SetMouse(float x, float y)
{
    mouseX = x;
    mouseY = y;
    WindowEvent request;
    request.type = WindowEvent::CursorRequest;
    events.push_back(request);
}

void HeadlessPlatform::SetMouseButton(int button, bool down)
{
    mouseButtons[button & 7] = down ? 0x80 : 0;
}

void HeadlessPlatform::SetPadConnected(bool connected)
{
    padConnected = connected;
    // Unplugging releases everything and resets the packet number, so a pad connected again starts
    // neutral.
    if (!connected)
        pad = PadState();
}

// `mask` may combine buttons: 0x1010 changes A and Start together and leaves the others alone.
void HeadlessPlatform::SetPadButton(uint16_t mask, bool down)
{
    if (down)
        pad.buttons |= mask;
    else
        pad.buttons &= uint16_t(~mask);
}

void HeadlessPlatform::SetStick(int16_t x, int16_t y)
{
    pad.thumbLX = x;
    pad.thumbLY = y;
}

void HeadlessPlatform::SetTriggers(uint8_t left, uint8_t right)
{
    pad.leftTrigger = left;
    pad.rightTrigger = right;
}

void HeadlessPlatform::SetFocus(bool focus)
{
    // Repeating the current state queues nothing. A real change affects the reads at once, while
    // its event waits to be polled.
    if (focus == focused)
        return;
    focused = focus;
    WindowEvent change;
    change.type = focus ? WindowEvent::Activated : WindowEvent::Deactivated;
    events.push_back(change);
}

void HeadlessPlatform::PressClose()
{
    WindowEvent destroyed;
    destroyed.type = WindowEvent::Destroyed;
    events.push_back(destroyed);
}

// Queues just the key press. WindowsSystem answers it with PostQuit, unless the debug UI takes it,
// and the resulting quit event is polled after whatever is already queued.
void HeadlessPlatform::PressAltF4()
{
    WindowEvent key;
    key.type = WindowEvent::SysKeyDown;
    key.key = DIK_F4;
    key.alt = true;
    events.push_back(key);
}

} // namespace Frame
