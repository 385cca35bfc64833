#pragma once

#include "platform/IInputBackend.h"

#include <string>

// Naming SDL's struct here keeps SDL.h out of this header.
struct _SDL_GameController;

namespace Frame
{

class SdlWindow;

class SdlInput : public IInputBackend
{
public:
    explicit SdlInput(SdlWindow* window);
    ~SdlInput() override;

    bool ReadKeyboard(uint8_t keys[256]) override;
    bool AcquireKeyboard() override;
    bool ReadMouse(MouseState& state) override;
    bool AcquireMouse() override;
    void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) override;
    bool ReadPad(int userIndex, PadState& state) override;
    void SetPadVibration(int userIndex, uint16_t left, uint16_t right) override;
    // Adds the controller mappings of a file in SDL's gamecontrollerdb.txt format to the ones
    // SDL already knows (its own and $SDL_GAMECONTROLLERCONFIG): the count added, -1 when the
    // file cannot be read.
    int AddMappings(const std::string& path);

private:
    bool OpenController();

    // Not owned, and used without a null check, so it must stay valid during reads.
    SdlWindow* window;
    _SDL_GameController* controller = nullptr;
    uint32_t packet = 0;
    int lastMouseX = 0;
    int lastMouseY = 0;
};

} // namespace Frame
