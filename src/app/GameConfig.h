#pragma once

#include <string>

namespace Frame
{

// Everything the game and its tools choose differently at start-up. The composition root
// (GameSetup) builds the systems and picks every backend from it; no system keeps such a
// setting of its own.
struct GameConfig
{
    // With no native window: draw with the OpenGL device on SDL's offscreen driver (for real
    // pixels) instead of only recording draws.
    bool offscreenGl = false;
    // With a headless window: play through the real mixer (for listening) instead of the
    // silent recorder.
    bool mixerWhenHeadless = false;
    // The player's settings file, read at start and written when the options change; empty
    // for the tools and tests, which run on the defaults and keep nothing.
    std::string settingsFile;
    // Where the screenshot key saves frames; empty saves none.
    std::string screenshotFolder;
    // A fixed seed for play's random generator, so that runs repeat; else the clock seeds it.
    bool seeded = false;
    unsigned seed = 0;
    // Where the loading screen's last frame is saved as PNG; empty: nowhere.
    std::string loadingCapturePath;
};

} // namespace Frame
