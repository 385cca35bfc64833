#pragma once

#include <string>

namespace Frame
{

// The player's name for a new high score, typed on the keyboard (letters, digits, Backspace,
// Return to keep, Escape to skip) or picked on the pad (up and down change the last letter,
// right adds one, left removes one, A keeps, B skips).
class NameEntry
{
public:
    enum class Result
    {
        Typing,
        Kept,
        Skipped,
    };

    void Start(int score);
    // Reads this pass's keys and pad; says whether the player is done.
    Result Step();
    // The prompt, the score and the name so far, centred on the screen.
    void Draw() const;

    std::string name;
    int score = 0;
};

} // namespace Frame
