#pragma once

#include "platform/FramePacer.h"
#include "platform/IWindowBackend.h"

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
    void* NativeHandle() const override { return window; }
    bool IsHeadless() const override { return false; }

    bool HasFocus() const;
    const char* LastError() const override;

private:
    SDL_Window* window = nullptr;
    FramePacer pacer{62.5};
    bool videoStarted = false;
    int shownVisible = -1;
    void* shownCursor = nullptr;
};

} // namespace Frame
