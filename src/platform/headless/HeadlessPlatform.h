/*
 * Serves as both window and input backend from state held in memory, so a program can run without
 * a display. Its fields are public: a caller can set them directly or through the injecting
 * methods, and can read back what the program asked for. Focus gates the keyboard and mouse but
 * not the pad.
 */
#pragma once

#include "platform/IInputBackend.h"
#include "platform/IWindowBackend.h"
#include "platform/PadState.h"
#include "platform/WindowEvent.h"

#include <deque>
#include <vector>

namespace Frame
{

// Window and input devices with no display: tests and the simulator inject what a user would do.
class HeadlessPlatform : public IWindowBackend, public IInputBackend
{
public:
    // Window side.
    bool Create(const std::string& title, int clientWidth, int clientHeight) override;
    void Show() override { shown = true; }
    void SetClientSize(int width, int height) override;
    bool PollEvent(WindowEvent& event) override;
    void PostQuit(int exitCode) override;
    // Only records the mode; the client size stays as it was and no event is queued.
    void SetFullScreen(bool value) override { fullScreen = value; }
    bool IsFullScreen() const override { return fullScreen; }
    void GetPixelSize(int& width, int& height) const override;
    void* LoadCursorFile(const std::string& path) override;
    void ShowCursor(bool visible, void* cursor) override;
    void WaitForFrame() override {}
    void SetFrameRate(double framesPerSecond) override { frameRate = framesPerSecond; }
    void* NativeHandle() const override { return nullptr; }
    bool IsHeadless() const override { return true; }
    // Writes both sizes in either case but reports success only when both are above 0, so with the
    // defaults it returns false.
    bool GetDesktopSize(int& width, int& height) const override
    {
        width = desktopWidth;
        height = desktopHeight;
        return width > 0 && height > 0;
    }

    // Input side.
    bool ReadKeyboard(uint8_t keys[256]) override;
    // Acquiring succeeds exactly when the keyboard could be read, since both depend on `focused`.
    bool AcquireKeyboard() override { return focused; }
    bool ReadMouse(MouseState& state) override;
    bool AcquireMouse() override { return focused; }
    void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) override;
    bool ReadPad(int userIndex, PadState& state) override;
    void SetPadVibration(int userIndex, uint16_t left, uint16_t right) override;

    // What a user would do.
    void SetKey(int code, bool down);
    void SetMouse(float x, float y);
    void SetMouseButton(int button, bool down);
    void SetPadConnected(bool connected);
    void SetPadButton(uint16_t mask, bool down);
    void SetStick(int16_t x, int16_t y);
    void SetTriggers(uint8_t left, uint8_t right);
    void SetFocus(bool focus);
    void PressClose();
    void PressAltF4();
    // Adds an event as it stands without touching the fields: a queued Resized does not change
    // `width` or `height`, so set those separately if they must agree.
    void Queue(const WindowEvent& event) { events.push_back(event); }

    std::string title;
    int width = 800;
    int height = 600;
    bool shown = false;
    bool fullScreen = false;
    // Unknown (0) unless a test sets one.
    int desktopWidth = 0;
    int desktopHeight = 0;
    bool focused = true;
    // The pace asked for last; the headless window never waits.
    double frameRate = 62.5;
    bool cursorVisible = true;
    void* cursor = nullptr;
    uint8_t keyState[256] = {};
    // Starts at the centre of the default 800 by 600 window. GetCursorClient returns these values
    // unscaled.
    float mouseX = 400.0f;
    float mouseY = 300.0f;
    uint8_t mouseButtons[8] = {};
    // Notches turned before the next read.
    int wheel = 0;
    bool padConnected = false;
    // Keeps its values between reads, so a button stays down until it is released or the pad is
    // disconnected.
    PadState pad;
    struct Rumble
    {
        uint16_t left;
        uint16_t right;
    };
    // One entry per vibration request for a connected pad 0, in call order, including requests for
    // zero strength. Nothing in the class empties it.
    std::vector<Rumble> rumbles;
    std::deque<WindowEvent> events;
};

} // namespace Frame
