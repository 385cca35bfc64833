#include "sim/SoakInput.h"

#include "engine/Engine.h"
#include "engine/GameState.h"
#include "levels/GameStateManager.h"
#include "platform/KeyCodes.h"
#include "platform/PadState.h"
#include "platform/headless/HeadlessPlatform.h"

namespace Frame
{

const long SoakInput::statePasses = 2500;

namespace
{
// The keys the game reads: moving, firing, bombs, wormholes, menus and the developer keys
// that change the screen and the timeline.
const int keys[] = {DIK_W,        DIK_A,     DIK_S,      DIK_D,      DIK_UP,
                    DIK_DOWN,     DIK_LEFT,  DIK_RIGHT,  DIK_SPACE,  DIK_C,
                    DIK_X,        DIK_M,     DIK_ESCAPE, DIK_RETURN, DIK_LBRACKET,
                    DIK_RBRACKET, DIK_MINUS, DIK_EQUALS, DIK_K,      DIK_L};
const uint16_t padButtons[] = {PAD_A,
                               PAD_B,
                               PAD_X,
                               PAD_Y,
                               PAD_START,
                               PAD_BACK,
                               PAD_LEFT_SHOULDER,
                               PAD_RIGHT_SHOULDER,
                               PAD_DPAD_UP,
                               PAD_DPAD_DOWN,
                               PAD_DPAD_LEFT,
                               PAD_DPAD_RIGHT};
} // namespace

unsigned SoakInput::Next()
{
    // xorshift64*: small, fast and the same everywhere.
    random ^= random >> 12;
    random ^= random << 25;
    random ^= random >> 27;
    return unsigned((random * 2685821657736338717ULL) >> 32);
}

void SoakInput::Apply(long pass, HeadlessPlatform& platform)
{
    // A quit from a menu ends nothing here: the run goes on in another state.
    if (gEngine && !gEngine->running)
    {
        gEngine->running = true;
        pass = 0;
    }
    if (pass % statePasses == 0 && gStates)
    {
        gStates->SetState(nextState);
        nextState = (nextState + 1) % (GameState::WinScreen + 1);
    }
    // Most passes keep what the last one held, as a player's hands do.
    if (Next() % 4 != 0)
        return;
    for (int i = 0, n = int(Next() % 3); i <= n; ++i)
        platform.SetKey(keys[Next() % (sizeof(keys) / sizeof(keys[0]))], Next() % 2 == 0);
    switch (Next() % 8)
    {
    case 0:
        platform.SetMouse(float(Next() % 800), float(Next() % 600));
        break;
    case 1:
        platform.SetMouseButton(int(Next() % 2), Next() % 2 == 0);
        break;
    case 2:
        platform.SetPadConnected(Next() % 8 != 0);
        break;
    case 3:
        platform.SetPadButton(padButtons[Next() % (sizeof(padButtons) / sizeof(padButtons[0]))],
                              Next() % 2 == 0);
        break;
    case 4:
        platform.SetStick(int16_t(int(Next() % 65536) - 32768),
                          int16_t(int(Next() % 65536) - 32768));
        break;
    case 5:
        platform.SetTriggers(uint8_t(Next() % 256), uint8_t(Next() % 256));
        break;
    case 6:
        platform.SetFocus(Next() % 16 != 0);
        break;
    default:
        break;
    }
}

} // namespace Frame
