#pragma once

#include <string>
#include <vector>

namespace Frame
{

class MenuSprite;

// The table of best pilots: "name score" pairs, best first. The shipped HighScores.txt is read
// until the player's own copy exists in the data folder; only that copy is ever written.
class HighScoreTable
{
public:
    static constexpr const char* fileName = "HighScores.txt";
    static constexpr size_t maxRows = 10;
    static constexpr size_t maxName = 12;

    // $XDG_DATA_HOME/duskfold/HighScores.txt; empty when there is no home.
    static std::string UserPath();
    // Appends the name and score pairs of the file; false when it cannot be opened.
    bool Load(const std::string& fileName);
    // The player's table when it can be read, else the shipped one (in the content folder).
    bool LoadPreferred();
    // True when the score would take a row: a free row or better than the last.
    bool Qualifies(int score) const;
    // Puts the pair in its sorted place (after equal scores) and drops rows past the last;
    // returns the row, or -1 when it did not make the table. The name loses its spaces.
    int Insert(const std::string& name, int score);
    // The file's text, same format as the shipped table.
    std::string Text() const;
    // Written atomically to path; false when it cannot be.
    bool Save(const std::string& path) const;
    // Names and scores as screen text for the next frame, in place at any back-buffer size: on
    // the rows of the panel image when there is one, else at fixed places.
    void Draw(const MenuSprite* panel = nullptr) const;

    std::vector<std::string> names;
    std::vector<int> scores;
};

} // namespace Frame
