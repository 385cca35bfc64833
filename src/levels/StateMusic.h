#pragma once

namespace Frame
{

// The music hand-over points of state changes and the timeline.
class StateMusic
{
public:
    // The menu track for state 0, a level's alien and human pair for states 1 to 5; others keep
    // whatever plays.
    static void Play(int state);
    // The victory track on both music channels.
    static void Victory();
    // Silences the effect channels; the music channels keep playing.
    static void PauseEffects();
};

} // namespace Frame
