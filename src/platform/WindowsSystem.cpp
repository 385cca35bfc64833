/*
 * Drains the window's event queue once a pass and turns the events into quit broadcasts, focus
 * pauses, cursor changes and calls to the hooks. Update applies a replayed focus change first,
 * then handles the queued events, and last asks for the cursor. Graphics and physics are reached
 * through the static hooks, which all instances share and which may be null.
 */
#include "platform/WindowsSystem.h"

#include "engine/Engine.h"
#include "engine/MessageQuit.h"
#include "engine/PlayState.h"
#include "platform/DebugUi.h"
#include "platform/IInputTap.h"
#include "platform/IWindowBackend.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Replay.h"
#include "platform/WindowEvent.h"

namespace Frame
{

WindowsSystem* gWindows = nullptr;
WindowHooks WindowsSystem::hooks;

WindowsSystem::WindowsSystem(const std::string& windowTitle, int clientWidth, int clientHeight,
                             IWindowBackend* backend)
    : window(backend), title(windowTitle), width(float(clientWidth)), height(float(clientHeight))
{
    // The newest instance becomes the global one; the destructor clears it only if it still points
    // to itself, so destroying an older instance leaves a newer one in place.
    gWindows = this;
    if (window)
        created = window->Create(title, clientWidth, clientHeight);
}

WindowsSystem::~WindowsSystem()
{
    if (gWindows == this)
        gWindows = nullptr;
}

void WindowsSystem::Show()
{
    if (window)
        window->Show();
}

void WindowsSystem::Update(float)
{
    if (!window)
        return;
    // A replay's recorded focus changes stand in for the window's own.
    const int replayedFocus = gInput && gInput->tap ? gInput->tap->BeginPass() : 0;
    if (replayedFocus != ReplayFrame::FocusKept)
        ApplyFocus(replayedFocus == ReplayFrame::FocusGained);
    WindowEvent event;
    while (window->PollEvent(event))
    {
        // Quit is broadcast here and does not pass through the debug UI; the rest of the queue is
        // still drained.
        if (event.type == WindowEvent::Quit)
        {
            MessageQuit quit;
            if (gEngine)
                gEngine->Broadcast(&quit);
            continue;
        }
        WindowProcedure(event);
    }
    // SDL raises no cursor request when the state changes under a still pointer, so ask once a
    // pass; the backend only acts on a change.
    WindowEvent cursorRequest;
    cursorRequest.type = WindowEvent::CursorRequest;
    WindowProcedure(cursorRequest);
}

void WindowsSystem::SetGameSpeed(int percent)
{
    gameSpeed = percent;
    // At 50 percent this asks for 62.5 * 50 / 100 = 31.25 passes a second.
    if (window)
        window->SetFrameRate(PassesPerSecond * percent / 100.0);
}

int WindowsSystem::WindowProcedure(const WindowEvent& event)
{
    // The debug UI sees each event first, and one it takes goes no further. The cases below use
    // `window` unchecked, so call this only with a backend; Update returns early without one.
    if (DebugUi::HandleEvent(event))
        return 0;

    switch (event.type)
    {
    case WindowEvent::SysKeyDown:
        // Swallowing every system key keeps Alt and F10 from reaching a window menu.
        if (event.key == DIK_F4 && event.alt)
            window->PostQuit(0);
        return 0;
    case WindowEvent::CursorRequest:
    {
        // Without a play state the cursor stays visible.
        bool visible = !gPlay || gPlay->cursorVisible;
        window->ShowCursor(visible, hooks.cursor ? hooks.cursor() : nullptr);
        return 1;
    }
    case WindowEvent::Destroyed:
    {
        MessageQuit quit;
        if (gEngine)
            gEngine->Broadcast(&quit);
        return 0;
    }
    case WindowEvent::Deactivated:
    case WindowEvent::Activated:
    {
        const bool active = event.type == WindowEvent::Activated;
        // With an input tap in place, its answer decides whether the window's own focus change
        // takes effect; without one it is applied directly.
        if (!gInput || !gInput->tap || gInput->tap->FocusChanged(active))
            ApplyFocus(active);
        return 0;
    }
    case WindowEvent::Restored:
        // Show the mode the game believes in, so the menus and the pointer mapping stay true.
        if (bool full = false; hooks.fullScreen && hooks.fullScreen(full))
            window->SetFullScreen(full);
        return 0;
    case WindowEvent::Resized:
        if (hooks.resized)
            hooks.resized(event.width, event.height);
        return 0;
    default:
        return 0;
    }
}

void WindowsSystem::ApplyFocus(bool active)
{
    // The hook returns true only if it paused a running game. A game that was already paused is
    // therefore not marked, and regaining focus does not resume it.
    if (!active && hooks.pauseForFocus && hooks.pauseForFocus())
    {
        if (gPlay)
            gPlay->focusPaused = true;
        if (hooks.deviceSuspect)
            hooks.deviceSuspect();
    }
    else if (active && gPlay && gPlay->focusPaused)
    {
        // The device is rebuilt before play resumes, and the mark is cleared last.
        if (hooks.resetDevice)
            hooks.resetDevice();
        if (hooks.resumeAfterFocus)
            hooks.resumeAfterFocus();
        gPlay->focusPaused = false;
    }
}

void WindowsSystem::SetResolution(int clientWidth, int clientHeight)
{
    bool fullScreen = false;
    // Graphics' answer comes first; the backend is asked only when the hook is null or cannot say.
    if (!hooks.fullScreen || !hooks.fullScreen(fullScreen))
        fullScreen = window && window->IsFullScreen();
    // In full screen the window and the stored size stay as they are, while the hook below still
    // receives the new size.
    if (!fullScreen)
    {
        if (window)
            window->SetClientSize(clientWidth, clientHeight);
        width = float(clientWidth);
        height = float(clientHeight);
    }
    if (hooks.resolutionChanged)
        hooks.resolutionChanged(clientWidth, clientHeight);
}

} // namespace Frame
