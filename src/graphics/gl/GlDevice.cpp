/*
 * Creates the SDL GL context and wraps it in a GlDrawDevice, on a given window or on a hidden one
 * made here. Both ways set the context attributes first and end in Finish, which hands back a
 * started device or null with the reason in error.
 */
#include "graphics/gl/GlDevice.h"

#include "graphics/gl/GlDrawDevice.h"

#include <SDL.h>

namespace Frame
{

static void AskForCoreContext()
{
    // Keep the GL library loaded for the whole run: unloading the driver with the last window
    // strands its allocations, and a later device would load it all again.
    static bool pinned = false;
    // A failed load leaves pinned false, so the next device tries again.
    if (!pinned && SDL_GL_LoadLibrary(nullptr) == 0)
        pinned = true;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

static IDrawDevice* Finish(SDL_Window* window, bool ownsWindow, const PresentParameters& parameters,
                           std::string& error)
{
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context)
    {
        error = SDL_GetError();
        // No device exists yet to own the window, so it is destroyed by hand here.
        if (ownsWindow)
            SDL_DestroyWindow(window);
        return nullptr;
    }
    auto* device = new GlDrawDevice(window, context, ownsWindow);
    if (!device->Start(parameters, error))
    {
        // From here on the device owns the context, and the window if ownsWindow is set, so
        // deleting it frees both.
        delete device;
        return nullptr;
    }
    return device;
}

IDrawDevice* GlDevice::CreateForWindow(void* sdlWindow, const PresentParameters& parameters,
                                       std::string& error)
{
    if (!sdlWindow)
    {
        error = "no window";
        return nullptr;
    }
    AskForCoreContext();
    return Finish(static_cast<SDL_Window*>(sdlWindow), false, parameters, error);
}

IDrawDevice* GlDevice::CreateOffscreen(const PresentParameters& parameters, std::string& error)
{
    if (!SDL_WasInit(SDL_INIT_VIDEO))
    {
        // SDL reads the driver hint while starting video, so it must be set before that.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        {
            error = SDL_GetError();
            return nullptr;
        }
    }
    AskForCoreContext();
    SDL_Window* window =
        SDL_CreateWindow("Duskfold", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window)
    {
        error = SDL_GetError();
        return nullptr;
    }
    return Finish(window, true, parameters, error);
}

} // namespace Frame
