#pragma once

#include <string>

namespace Frame
{

struct WindowEvent;

class IWindowBackend
{
public:
    virtual ~IWindowBackend() = default;

    // Makes the (hidden) window; false when it cannot, with LastError saying why.
    virtual bool Create(const std::string& title, int clientWidth, int clientHeight) = 0;
    // Shows the window made by Create.
    virtual void Show() = 0;
    // Resizes the client area of a windowed window, in pixels.
    virtual void SetClientSize(int width, int height) = 0;
    // Takes one waiting event without blocking; false when none is waiting.
    virtual bool PollEvent(WindowEvent& event) = 0;
    // Queues a Quit event for a later PollEvent.
    virtual void PostQuit(int exitCode) = 0;
    // Switches between desktop full screen and a window.
    virtual void SetFullScreen(bool fullScreen) = 0;
    // Whether the window is full screen now.
    virtual bool IsFullScreen() const = 0;
    // Real pixels of the window's drawable area.
    virtual void GetPixelSize(int& width, int& height) const = 0;
    // Null when the file is missing or cursors are unavailable.
    virtual void* LoadCursorFile(const std::string& path) = 0;
    // Visible with a null cursor shows the system arrow.
    virtual void ShowCursor(bool visible, void* cursor) = 0;
    // Called after each present so passes never outrun the fixed step.
    virtual void WaitForFrame() = 0;
    // Frames a second that WaitForFrame holds to (replays watched faster than play).
    virtual void SetFrameRate(double framesPerSecond) = 0;
    // The SDL window for the OpenGL device; null for a window that cannot be drawn into.
    virtual void* NativeHandle() const = 0;
    // True for the scripted twin: no display and no sound card behind it.
    virtual bool IsHeadless() const = 0;
    // Why the last Create failed, for the start-up message; empty when the backend cannot say.
    virtual const char* LastError() const { return ""; }
    // Pixels of the desktop the window is on; false when unknown.
    virtual bool GetDesktopSize(int& width, int& height) const
    {
        width = height = 0;
        return false;
    }
};

} // namespace Frame
