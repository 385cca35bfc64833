/*
 * Checks the career's score keeping and the high score table as plain objects, without starting a
 * game. Play feeds a Career one list of passes and returns it for inspection: the last score seen
 * in a level counts, a win screen banks it, and the return to the main menu closes the run. The
 * table test works on a single table throughout, so each expectation depends on the inserts before
 * it.
 */
#include "menus/Career.h"
#include "levels/GameStateManager.h"
#include "menus/HighScoreTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Frame
{
namespace
{

// A pass of the game as the career sees it: the state and the ship's score (-1 for none).
struct Step
{
    int state;
    int score;
};

Career Play(Career::Kind kind, const std::vector<Step>& steps)
{
    Career career;
    // The main menu is seen once before the run starts. Nothing is added after the last step, so a
    // list that does not end at the main menu leaves the run open.
    career.Observe(GameState::MainMenu, -1);
    if (kind == Career::Kind::Campaign)
        career.StartCampaign();
    else
        career.StartPractice();
    for (const Step& step : steps)
        career.Observe(step.state, step.score);
    return career;
}

TEST(CareerTest, RunsBankClearedLevelsAndEndAtTheMainMenu)
{
    using G = GameState::Type;
    struct Case
    {
        const char* name;
        Career::Kind kind;
        std::vector<Step> steps;
        bool finished;
        int total;
    };
    // The first total is 400 + 250 + 30 = 680: scores replace each other within a level, and the
    // level of the final death counts. In the retry case the 500 is dropped for the 70 of the
    // second attempt. Leaving level 2 straight for the menu loses its 900 and keeps the banked
    // 300.
    const Case cases[] = {
        {"two levels cleared, death in the third, exit",
         Career::Kind::Campaign,
         {{G::Level1, 100},
          {G::Level1, 400},
          {G::WinScreen, -1},
          {G::Level2, 0},
          {G::Level2, 250},
          {G::WinScreen, -1},
          {G::Level3, 0},
          {G::Level3, 30},
          {G::Dead, -1},
          {G::MainMenu, -1}},
         true,
         680},
        {"a retry after a death starts the level's score again",
         Career::Kind::Campaign,
         {{G::Level1, 500},
          {G::Dead, -1},
          {G::Level1, 0},
          {G::Level1, 70},
          {G::Dead, -1},
          {G::MainMenu, -1}},
         true,
         70},
        {"all five cleared",
         Career::Kind::Campaign,
         {{G::Level1, 1},
          {G::WinScreen, -1},
          {G::Level2, 2},
          {G::WinScreen, -1},
          {G::Level3, 3},
          {G::WinScreen, -1},
          {G::Level4, 4},
          {G::WinScreen, -1},
          {G::Level5, 5},
          {G::WinScreen, -1},
          {G::MainMenu, -1}},
         true,
         15},
        {"left through the pause menu: the unfinished level does not count",
         Career::Kind::Campaign,
         {{G::Level1, 300}, {G::WinScreen, -1}, {G::Level2, 900}, {G::MainMenu, -1}},
         true,
         300},
        {"practice never finishes a run for the table",
         Career::Kind::Practice,
         {{G::Level4, 9000}, {G::Dead, -1}, {G::MainMenu, -1}},
         false,
         9000},
    };
    for (const Case& c : cases)
    {
        Career career = Play(c.kind, c.steps);
        // Practice still fills in its total of 9000; only this flag keeps it from being a finished
        // run.
        EXPECT_EQ(career.finished, c.finished) << c.name;
        EXPECT_EQ(career.finishedTotal, c.total) << c.name;
        EXPECT_EQ(career.kind, Career::Kind::None) << c.name;
    }

    // The end screens' figures: the level just played and the run so far.
    Career career =
        Play(Career::Kind::Campaign,
             {{G::Level1, 400}, {G::WinScreen, -1}, {G::Level2, 250}, {G::WinScreen, -1}});
    EXPECT_EQ(career.levelScore, 250);
    // The run is still open here: 400 banked earlier plus the 250 just cleared.
    EXPECT_EQ(career.RunTotal(), 650);
    career = Play(Career::Kind::Campaign,
                  {{G::Level1, 400}, {G::WinScreen, -1}, {G::Level2, 90}, {G::Dead, -1}});
    EXPECT_EQ(career.levelScore, 90);
    // After a death the unbanked level is included as well: 400 + 90.
    EXPECT_EQ(career.RunTotal(), 490);
}

TEST(CareerTest, TableKeepsTenSortedRowsAndTakesOnlyScoresThatBeatItsLast)
{
    HighScoreTable table;
    EXPECT_FALSE(table.Qualifies(0)) << "nothing scored, nothing to enter";
    EXPECT_TRUE(table.Qualifies(1));
    // Fills the table with P0 at 1000 down to P9 at 100, which makes 100 the score to beat.
    for (int i = 0; i < 10; ++i)
        table.Insert("P" + std::to_string(i), 1000 - 100 * i);
    EXPECT_EQ(table.scores.back(), 100);
    EXPECT_FALSE(table.Qualifies(100)) << "a tie with the last row does not push it out";
    EXPECT_TRUE(table.Qualifies(101));
    // Equal scores: the newer one goes below the older.
    EXPECT_EQ(table.Insert("Tie", 500), 6);
    // P5 also has 500 and keeps index 5, while the newcomer went in at 6.
    EXPECT_EQ(table.names[5], "P5");
    EXPECT_EQ(table.scores.size(), 10u);
    // The insert pushed out P9 with 100, so the last row is now P8 with 200 and a score of 50 is
    // turned away with -1.
    EXPECT_EQ(table.names.back(), "P8");
    EXPECT_EQ(table.Insert("Low", 50), -1);
    // Spaces would split the row in the file; an empty name still needs one.
    EXPECT_EQ(table.Insert("Ace Pilot The Longest Name", 5000), 0);
    // The spaces are removed first and the rest is cut to 12 characters.
    EXPECT_EQ(table.names[0], "AcePilotTheL");
    EXPECT_EQ(table.Insert("   ", 4000), 1);
    // Nothing is left of a name made of spaces, so the default name takes its place.
    EXPECT_EQ(table.names[1], "PILOT");
    // 31 is the length of the expected text: 18 for the first row and 11 for the second, line
    // breaks included, and 2 for "P0". Changing a row means changing this number too.
    EXPECT_EQ(table.Text().substr(0, 31), "AcePilotTheL 5000\nPILOT 4000\nP0");
}

} // namespace
} // namespace Frame
