#pragma once

namespace Frame
{

// What the window system needs from the layers above it. Each hook is set by the system that
// owns the answer (graphics or physics) and cleared when it goes; a null hook means that system
// is absent.
struct WindowHooks
{
    // Graphics: the loaded hand cursor, or null.
    void* (*cursor)() = nullptr;
    // Graphics: whether the picture is full screen; false when graphics cannot say.
    bool (*fullScreen)(bool& value) = nullptr;
    // Graphics: the window's pixels changed size.
    void (*resized)(int pixelWidth, int pixelHeight) = nullptr;
    // Graphics: a new back-buffer size was asked for.
    void (*resolutionChanged)(int backWidth, int backHeight) = nullptr;
    // Graphics: focus went; test the device before the next frame.
    void (*deviceSuspect)() = nullptr;
    // Graphics: focus came back after a focus pause; rebuild the device.
    void (*resetDevice)() = nullptr;
    // Physics: pause for lost focus; true when this paused the game (it was running).
    bool (*pauseForFocus)() = nullptr;
    // Physics: resume after a focus pause.
    void (*resumeAfterFocus)() = nullptr;
};

} // namespace Frame
