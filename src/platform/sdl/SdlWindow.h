#pragma once

#include "platform/FramePacer.h"
#include "platform/IWindowBackend.h"

#include <array>
#include <cstdint>

struct SDL_Window;
struct SDL_Cursor;

namespace Frame
{

class SdlWindow : public IWindowBackend
{
public:
    SdlWindow();
    ~SdlWindow() override;

    bool Create(const std::string& title, int clientWidth, int clientHeight) override;
    void Show() override;
    void SetClientSize(int width, int height) override;
    bool PollEvent(WindowEvent& event) override;
    void PostQuit(int exitCode) override;
    void SetFullScreen(bool fullScreen) override;
    bool IsFullScreen() const override;
    void GetPixelSize(int& width, int& height) const override;
    void* LoadCursorFile(const std::string& path) override;
    void ShowCursor(bool visible, void* cursor) override;
    void WaitForFrame() override;
    void SetFrameRate(double framesPerSecond) override { pacer.SetRate(framesPerSecond); }
    void* NativeHandle() const override { return window; }
    bool IsHeadless() const override { return false; }
    bool GetDesktopSize(int& width, int& height) const override;

    bool HasFocus() const;
    const char* LastError() const override;
    // Presses seen in events since the last call, so a press released within one frame still
    // reaches the once-a-frame state reads; each call clears what it returns.
    bool TakePressedKey(int scancode);
    uint32_t TakePressedButtons();
    // Wheel notches since the last call, away from the player positive.
    int TakeWheel();

private:
    SDL_Window* window = nullptr;
    FramePacer pacer{62.5};
    bool videoStarted = false;
    int shownVisible = -1;
    void* shownCursor = nullptr;
    static constexpr int scancodeCount = 512;
    std::array<bool, scancodeCount> pressedKeys{};
    uint32_t pressedButtons = 0;
    int wheel = 0;
};

} // namespace Frame
