#pragma once

namespace Frame
{

struct WindowEvent
{
    enum Type
    {
        None,
        Quit,          // the platform quit message, posted by PostQuit or by the session
        SysKeyDown,    // a key with Alt held, or F10
        CursorRequest, // the pointer moved over the window and wants a cursor
        Destroyed,     // the user closed the window
        Activated,
        Deactivated,
        Resized,
        Restored, // back from minimised: the window manager may have dropped full screen
    };

    Type type = None;
    int key = 0; // key code for SysKeyDown
    bool alt = false;
    int width = 0;
    int height = 0;
};

} // namespace Frame
