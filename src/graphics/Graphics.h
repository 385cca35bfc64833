#pragma once

#include "engine/ISystem.h"

namespace Frame
{

class Camera;
class IWindowBackend;

// Minimal frame system: owns the presentation pacing until the draw device lands.
class Graphics : public ISystem
{
public:
    Graphics();
    ~Graphics() override;

    void AttachWindow(IWindowBackend* gameWindow, int backWidth, int backHeight);
    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "Graphics"; }

    void ResetDevice();
    void MarkDeviceLost() { deviceLost = true; }
    void EnterFullScreen();
    void LeaveFullScreen();
    void ChangeResolution(int backWidth, int backHeight);
    void WindowResized(int pixelWidth, int pixelHeight);
    void ClearSlots() {}

    IWindowBackend* window = nullptr;
    int width = 800;
    int height = 600;
    void* cursor = nullptr;
    bool fullScreen = true;
    bool deviceLost = false;
    bool testDevice = false;
    float pixelScale = 1.0f;
    Camera* currentCamera = nullptr;
};

extern Graphics* gGraphics;

} // namespace Frame
