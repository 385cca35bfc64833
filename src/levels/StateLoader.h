#pragma once

namespace Frame
{

class LevelScript;

// Tears down the current state's objects and builds a game state from its archetype file.
class StateLoader
{
public:
    // Returns the new state's timeline, or null when its file is missing or has none.
    static LevelScript* Load(int state);
    // The archetype file of a state, or null outside 0..9.
    static const char* StateFile(int state);
};

} // namespace Frame
