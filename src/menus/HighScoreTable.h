#pragma once

#include <string>
#include <vector>

namespace Frame
{

// The read-only table of best pilots, in the order of its file; the game never writes it.
class HighScoreTable
{
public:
    // Appends the name and score pairs of the file; false when it cannot be opened.
    bool Load(const std::string& fileName);
    // Names and scores as screen text for the next frame, in back-buffer pixels.
    void Draw() const;

    std::vector<std::string> names;
    std::vector<int> scores;
};

} // namespace Frame
