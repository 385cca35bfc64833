/*
 * Owns the SDL window and turns SDL's event queue into the game's own window events. While
 * PollEvent drains the queue it also latches key presses, clicks and wheel steps, which the input
 * side later collects through the Take calls. Create must succeed before the window can be shown,
 * resized or switched to full screen; without a window those calls do nothing. SDL's text for the
 * latest failure is available through LastError.
 */
#include "platform/sdl/SdlWindow.h"

#include "platform/KeyCodes.h"
#include "platform/WindowEvent.h"
#include "platform/sdl/SdlKeyMap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <vector>

namespace Frame
{

SdlWindow::SdlWindow() = default;

SdlWindow::~SdlWindow()
{
    if (window)
        SDL_DestroyWindow(window);
    if (videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::Create(const std::string& title, int clientWidth, int clientHeight)
{
    // Closing the window is reported as its own event; SDL must not add a second quit.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A full-screen window stays up when the player switches to another window.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // SDL keeps its signal handlers, so an interrupt or terminate signal arrives as SDL_QUIT and
    // leaves PollEvent as Quit.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return false;
    // Set before the checks below, so the destructor shuts the subsystem down even when Create
    // returns false from here on.
    videoStarted = true;
    // SDL falls back to its invisible drivers when there is no display; a player would then see
    // nothing at all, so take them only when asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    bool invisible =
        driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
    if (invisible && !(asked && std::strcmp(asked, driver) == 0))
    {
        SDL_SetError("no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)");
        return false;
    }
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                              clientWidth, clientHeight,
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    if (window)
        SDL_SetWindowMinimumSize(window, 200, 150);
    return window != nullptr;
}

void SdlWindow::Show()
{
    if (!window)
        return;
    SDL_ShowWindow(window);
    SDL_RaiseWindow(window);
}

void SdlWindow::SetClientSize(int width, int height)
{
    if (window)
        SDL_SetWindowSize(window, width, height);
}

// Returns one translated event per call; false means the queue has run dry. Events that just feed
// the latches, or have no counterpart, are consumed without ending the loop.
bool SdlWindow::PollEvent(WindowEvent& event)
{
    SDL_Event e;
    while (SDL_PollEvent(&e))
    {
        event = WindowEvent();
        switch (e.type)
        {
        case SDL_QUIT:
            event.type = WindowEvent::Quit;
            return true;
        case SDL_MOUSEBUTTONDOWN:
            // Button 1 goes to bit 0, the layout of SDL's own button masks; the range check keeps
            // the shift within 0 to 31.
            if (e.button.button >= 1 && e.button.button <= 32)
                pressedButtons |= 1u << (e.button.button - 1);
            break;
        case SDL_MOUSEWHEEL:
            // With a flipped wheel SDL reports the opposite sign, so it is negated to keep one
            // direction positive.
            wheel += e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            break;
        case SDL_KEYDOWN:
        {
            if (e.key.keysym.scancode >= 0 && e.key.keysym.scancode < scancodeCount)
                pressedKeys[size_t(e.key.keysym.scancode)] = true;
            bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            // Alt combinations and F10 are passed on as system keys in addition to being latched;
            // other keys are latched without an event.
            if (alt || e.key.keysym.scancode == SDL_SCANCODE_F10)
            {
                event.type = WindowEvent::SysKeyDown;
                event.key = SdlKeyMap::ToKeyCode(e.key.keysym.scancode);
                event.alt = alt;
                return true;
            }
            break;
        }
        case SDL_MOUSEMOTION:
            event.type = WindowEvent::CursorRequest;
            return true;
        case SDL_WINDOWEVENT:
            switch (e.window.event)
            {
            case SDL_WINDOWEVENT_CLOSE:
                event.type = WindowEvent::Destroyed;
                return true;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                event.type = WindowEvent::Activated;
                return true;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                event.type = WindowEvent::Deactivated;
                return true;
            case SDL_WINDOWEVENT_ENTER:
                event.type = WindowEvent::CursorRequest;
                return true;
            case SDL_WINDOWEVENT_RESTORED:
                event.type = WindowEvent::Restored;
                return true;
            // SDL sends this for changes made by the program, such as SetClientSize, as well as
            // for the player's resizing.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                event.type = WindowEvent::Resized;
                event.width = e.window.data1;
                event.height = e.window.data2;
                return true;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    return false;
}

// The exit code is dropped; the pushed event comes back out of PollEvent as Quit, after what is
// already queued.
void SdlWindow::PostQuit(int)
{
    SDL_Event e;
    SDL_zero(e);
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void SdlWindow::SetFullScreen(bool fullScreen)
{
    if (!window)
        return;
    // A restored window can keep the full-screen flag while the window manager shows it as a
    // window, and SDL skips a request that matches the flag: leave first to make it real.
    if (fullScreen && IsFullScreen())
        SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindow::GetDesktopSize(int& width, int& height) const
{
    width = height = 0;
    SDL_DisplayMode mode;
    // Without a window, or when its display cannot be found, the first display is used.
    const int display = window ? SDL_GetWindowDisplayIndex(window) : 0;
    if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) != 0)
        return false;
    width = mode.w;
    height = mode.h;
    return width > 0 && height > 0;
}

bool SdlWindow::TakePressedKey(int scancode)
{
    if (scancode < 0 || scancode >= scancodeCount || !pressedKeys[size_t(scancode)])
        return false;
    pressedKeys[size_t(scancode)] = false;
    return true;
}

int SdlWindow::TakeWheel()
{
    const int notches = wheel;
    wheel = 0;
    return notches;
}

uint32_t SdlWindow::TakePressedButtons()
{
    const uint32_t pressed = pressedButtons;
    pressedButtons = 0;
    return pressed;
}

bool SdlWindow::IsFullScreen() const
{
    // The desktop mask includes the plain full-screen bit, so either kind of full screen counts.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::GetPixelSize(int& width, int& height) const
{
    width = height = 0;
    if (window)
        SDL_GL_GetDrawableSize(window, &width, &height);
    if (width <= 0 || height <= 0)
        SDL_GetWindowSize(window, &width, &height);
}

namespace
{
// The hotspot lives in the .cur directory entry; SDL_image does not report it.
void ReadCursorHotspot(const std::string& path, int& hotX, int& hotY)
{
    hotX = hotY = 0;
    std::ifstream file(path, std::ios::binary);
    unsigned char header[22] = {};
    // The 22 bytes cover the 6-byte file header and the first 16-byte directory entry; a shorter
    // file leaves the hotspot at 0, 0.
    if (!file.read(reinterpret_cast<char*>(header), sizeof header))
        return;
    bool isCursor = header[0] == 0 && header[1] == 0 && header[2] == 2 && header[3] == 0;
    if (!isCursor)
        return;
    // Little-endian words: bytes 0x10 0x01 give 16 + 256 = 272.
    hotX = header[10] | (header[11] << 8);
    hotY = header[12] | (header[13] << 8);
}
} // namespace

void* SdlWindow::LoadCursorFile(const std::string& path)
{
    SDL_Surface* image = IMG_Load(path.c_str());
    if (!image)
        return nullptr;
    int hotX = 0, hotY = 0;
    ReadCursorHotspot(path, hotX, hotY);
    // SDL refuses a hotspot outside the image, so it is pulled back to the last pixel: 40 in a
    // 32-pixel image becomes 31.
    if (hotX >= image->w)
        hotX = image->w - 1;
    if (hotY >= image->h)
        hotY = image->h - 1;
    SDL_Cursor* cursor = SDL_CreateColorCursor(image, hotX, hotY);
    SDL_FreeSurface(image);
    return cursor;
}

void SdlWindow::ShowCursor(bool visible, void* cursor)
{
    // shownVisible starts at -1, which matches neither 0 nor 1, so the first call is never
    // skipped.
    if (int(visible) == shownVisible && cursor == shownCursor)
        return;
    shownVisible = visible;
    shownCursor = cursor;
    if (!visible)
    {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    SDL_SetCursor(cursor ? static_cast<SDL_Cursor*>(cursor) : SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

const char* SdlWindow::LastError() const
{
    return SDL_GetError();
}

void SdlWindow::WaitForFrame()
{
    pacer.Wait();
}

bool SdlWindow::HasFocus() const
{
    // SdlInput asks this before its keyboard and mouse reads; no window counts as no focus.
    return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0;
}

} // namespace Frame
