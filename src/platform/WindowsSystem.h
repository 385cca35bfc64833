#pragma once

#include "engine/ISystem.h"
#include "platform/WindowHooks.h"

#include <string>

namespace Frame
{

class IWindowBackend;
struct WindowEvent;

class WindowsSystem : public ISystem
{
public:
    // The backend is owned by the caller and must outlive the system.
    WindowsSystem(const std::string& title, int clientWidth, int clientHeight,
                  IWindowBackend* backend);
    ~WindowsSystem() override;

    void Update(float dt) override;
    std::string GetName() override { return "Windows"; }

    void Show();
    void SetResolution(int clientWidth, int clientHeight);
    int WindowProcedure(const WindowEvent& event);
    // Pauses play when the window loses focus and resumes it when focus comes back.
    void ApplyFocus(bool active);
    // Practice at a lower speed: the same passes, fewer of them a second (percent of the
    // normal pace; 100, 75 or 50).
    void SetGameSpeed(int percent);
    static constexpr double PassesPerSecond = 62.5;
    int gameSpeed = 100;

    IWindowBackend* window;
    std::string title;
    float width;
    float height;
    bool created = false;

    // Filled in by graphics and physics; see WindowHooks.
    static WindowHooks hooks;
};

extern WindowsSystem* gWindows;

} // namespace Frame
