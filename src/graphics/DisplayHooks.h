#pragma once

namespace Frame
{

// Graphics' answers to the layers below it (the window system, input and cameras), which ask
// through hooks instead of reaching up; set while a Graphics system exists.
class DisplayHooks
{
public:
    // Fills the window, input and camera hooks.
    static void Install();
    // Clears the hooks Install set.
    static void Remove();
};

} // namespace Frame
