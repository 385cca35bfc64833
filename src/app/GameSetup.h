#pragma once

#include <string>

namespace Frame
{

class IInputBackend;
class IWindowBackend;
struct GameConfig;

// The composition root: builds every system, picks the draw and sound devices, and tears it all
// down again. Shared by the game, its tools and the tests.
class GameSetup
{
public:
    // Steps up to and including InitializeSystems; the caller runs the loop. False with a
    // reason when the window or the draw device cannot be made, with nothing left running.
    static bool Start(IWindowBackend* window, IInputBackend* input, const GameConfig& config,
                      std::string& error);
    // Start with the default configuration.
    static bool Start(IWindowBackend* window, IInputBackend* input);
    static void Shutdown();
};

} // namespace Frame
