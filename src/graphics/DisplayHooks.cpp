/*
 * Connects the window system and the cameras to the graphics through function pointers, so neither
 * has to call the graphics directly. Each function looks up gGraphics when called and does nothing
 * useful without it, so the hooks may be installed before the graphics exist. Install and Remove
 * must cover the same set of pointers.
 */
#include "graphics/DisplayHooks.h"

#include "graphics/Graphics.h"
#include "objects/Camera.h"
#include "platform/WindowsSystem.h"

namespace Frame
{

namespace
{
void* Cursor()
{
    return gGraphics ? gGraphics->cursor : nullptr;
}

// False means there is no answer, and value is then left untouched.
bool FullScreen(bool& value)
{
    if (!gGraphics)
        return false;
    value = gGraphics->fullScreen;
    return true;
}

void Resized(int pixelWidth, int pixelHeight)
{
    if (gGraphics)
        gGraphics->WindowResized(pixelWidth, pixelHeight);
}

void ResolutionChanged(int backWidth, int backHeight)
{
    if (gGraphics)
        gGraphics->ChangeResolution(backWidth, backHeight);
}

void DeviceSuspect()
{
    // Only raises a flag; the device is neither tested nor reset inside this hook.
    if (gGraphics)
        gGraphics->testDevice = true;
}

void ResetDevice()
{
    if (gGraphics)
        gGraphics->ResetDevice();
}

void CameraShown(Camera* camera)
{
    if (gGraphics)
        gGraphics->currentCamera = camera;
}

void CameraGone(Camera* camera)
{
    // A camera that goes after another was shown must not clear the newer one.
    if (gGraphics && gGraphics->currentCamera == camera)
        gGraphics->currentCamera = nullptr;
}
} // namespace

void DisplayHooks::Install()
{
    WindowHooks& hooks = WindowsSystem::hooks;
    hooks.cursor = &Cursor;
    hooks.fullScreen = &FullScreen;
    hooks.resized = &Resized;
    hooks.resolutionChanged = &ResolutionChanged;
    hooks.deviceSuspect = &DeviceSuspect;
    hooks.resetDevice = &ResetDevice;
    Camera::shown = &CameraShown;
    Camera::gone = &CameraGone;
}

void DisplayHooks::Remove()
{
    WindowHooks& hooks = WindowsSystem::hooks;
    hooks.cursor = nullptr;
    hooks.fullScreen = nullptr;
    hooks.resized = nullptr;
    hooks.resolutionChanged = nullptr;
    hooks.deviceSuspect = nullptr;
    hooks.resetDevice = nullptr;
    Camera::shown = nullptr;
    Camera::gone = nullptr;
}

} // namespace Frame
