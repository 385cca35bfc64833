#pragma once

namespace Frame
{

namespace GameState
{
enum Type
{
    MainMenu = 0,
    Level1 = 1,
    Level2 = 2,
    Level3 = 3,
    Level4 = 4,
    Level5 = 5,
    Intro = 6,
    Dead = 7,
    StartScreen = 8,
    WinScreen = 9,
};
}

// The game state on show, published by the state manager (levels) for the layers below it.
struct ShownState
{
    int currentState = 0;
};

// Null while there is no state manager.
extern ShownState* gShownState;

// The state on show, or `fallback` when there is no state manager.
inline int CurrentGameState(int fallback)
{
    return gShownState ? gShownState->currentState : fallback;
}

} // namespace Frame
