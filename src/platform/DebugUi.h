#pragma once

namespace Frame
{

struct WindowEvent;

// Hook for an in-game tweak UI; none is built, so it never claims an event.
class DebugUi
{
public:
    static bool HandleEvent(const WindowEvent& event);
    static void Terminate();
};

} // namespace Frame
