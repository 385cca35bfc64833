#pragma once

namespace Frame
{

// A run of levels started from Start Game: the score banks at each cleared level and the
// total is what enters the high-score table when the run ends. Runs started from Level Select
// are practice: they show their scores but never enter the table. The ship keeps its own
// per-level score; the career only watches it.
class Career
{
public:
    enum class Kind
    {
        None,
        Campaign,
        Practice,
    };

    void StartCampaign();
    void StartPractice();
    // One pass: the game state now and the ship's score when a ship is in play (else < 0).
    // Sees levels cleared (a level followed by the win screen), deaths and the way back to
    // the main menu, which ends the run.
    void Observe(int state, int shipScore);

    Kind kind = Kind::None;
    // Cleared levels' scores.
    int banked = 0;
    // The level being played or just ended.
    int levelScore = 0;
    int lastLevel = 0;
    // The total of the run that just ended, waiting for a name when it makes the table.
    int finishedTotal = 0;
    bool finished = false;

    // The level's score is in the bank once the win screen shows.
    bool levelBanked = false;

    // Cleared levels plus the level in play (or just lost).
    int RunTotal() const { return banked + (levelBanked ? 0 : levelScore); }

private:
    void Change(int before, int state);

    int state_ = -1;
};

} // namespace Frame
