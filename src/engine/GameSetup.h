#pragma once

namespace Frame
{

class IInputBackend;
class IWindowBackend;

// The start-up and shut-down sequence, shared by the game and the headless tools.
class GameSetup
{
public:
    // Steps up to and including InitializeSystems; the caller runs the loop. False when the
    // window cannot be made, with nothing left running.
    static bool Start(IWindowBackend* window, IInputBackend* input);
    static void Shutdown();
};

} // namespace Frame
