#pragma once

#include <string>

namespace Frame
{

class IDrawDevice;
struct PresentParameters;

// Makes the OpenGL 3.3 core device, on a game window or on SDL's offscreen video driver.
class GlDevice
{
public:
    // Null with a reason when no GL 3.3 context can be had.
    static IDrawDevice* CreateForWindow(void* sdlWindow, const PresentParameters& parameters,
                                        std::string& error);
    static IDrawDevice* CreateOffscreen(const PresentParameters& parameters, std::string& error);
};

} // namespace Frame
