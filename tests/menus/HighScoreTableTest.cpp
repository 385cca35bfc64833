/*
 * Writes small score files, lets the main menu load them through an entry that carries a table,
 * and checks both the parsed rows and the text drawn from them. Rows keep the file's order and are
 * not sorted by score. Drawing depends on the selection as well, so a table whose entry is not
 * selected puts no text on screen.
 */
#include "MenuFixture.h"

#include "engine/ContentFaults.h"

namespace Frame
{
namespace
{

struct TableCase
{
    const char* file;
    std::vector<std::string> names;
    std::vector<int> scores;
};

TEST_F(MenuFixture, HighScoreTableShowsTheFileInItsOwnOrder)
{
    const TableCase cases[] = {
        {"PilotOne 5200\nPilotTwo 4100\n", {"PilotOne", "PilotTwo"}, {5200, 4100}},
        // Without the final newline the last score still counts.
        {"PilotOne 5200\nPilotTwo 4100", {"PilotOne", "PilotTwo"}, {5200, 4100}},
        {"Low 10\nHigh 99999\n", {"Low", "High"}, {10, 99999}},
        {"", {}, {}},
        // A score that is not a number ends the table; its name is already in.
        {"PilotOne 5200 PilotTwo lots PilotThree 10\n", {"PilotOne", "PilotTwo"}, {5200}},
    };
    Image("Scores.txt", 0.0f, 250.0f);
    // The third number after the placement is the 1 that gives this entry its score table; no file
    // name follows it.
    Write("Entries.txt", "1\nScores.txt Mid 0 0 1 0 0 0 1 -1\n");
    Write("FirstMenu.txt", "1 Entries.txt\n");
    for (const TableCase& c : cases)
    {
        Write("HighScores.txt", c.file);
        gMainMenu->mode = MainMenu::FirstMenu;
        // With currentMode different from mode, the next pass builds the menu again and so reads
        // the file just written.
        gMainMenu->currentMode = MainMenu::None;
        gEngine->Pass();
        ASSERT_EQ(gMainMenu->entries[0].highScores.size(), 1u) << c.file;
        const HighScoreTable& table = gMainMenu->entries[0].highScores[0];
        EXPECT_EQ(table.names, c.names) << c.file;
        EXPECT_EQ(table.scores, c.scores) << c.file;
        // Only the table with a word for a score is a fault.
        EXPECT_EQ(ContentFaults::ReportedCount(), c.scores.size() < c.names.size()) << c.file;
        ContentFaults::Clear();
        ASSERT_EQ(Texts().size(), c.names.size() + c.scores.size()) << c.file;
        // Row i is drawn at 235 + 25 * i, so PilotTwo lands at 260. Names and scores are counted
        // apart because the last name may have no score.
        for (size_t i = 0; i < c.names.size(); ++i)
            EXPECT_TRUE(HasText(c.names[i], 266, 235 + 25 * int(i))) << c.file;
        for (size_t j = 0; j < c.scores.size(); ++j)
            EXPECT_TRUE(HasText(std::to_string(c.scores[j]), 640, 235 + 25 * int(j))) << c.file;
    }

    // With no file the entry gets no table at all, while the empty file above still gave one
    // without rows.
    std::filesystem::remove("HighScores.txt");
    gMainMenu->mode = MainMenu::FirstMenu;
    gMainMenu->currentMode = MainMenu::None;
    gEngine->Pass();
    EXPECT_TRUE(gMainMenu->entries[0].highScores.empty());
    EXPECT_TRUE(Texts().empty());
}

TEST_F(MenuFixture, TableIsDrawnOnlyWhileItsEntryIsSelected)
{
    Write("HighScores.txt", "Ace 700\n");
    Image("Scores.txt", 0.0f, 250.0f);
    Image("Other.txt", 0.0f, -250.0f);
    // The table belongs to the second entry, and the menu opens on the first.
    Write("Entries.txt", "2\nOther.txt Mid 0 0 0 0 0 0 1 -1\nScores.txt Mid 0 0 1 0 0 0 1 -1\n");
    Write("FirstMenu.txt", "1 Entries.txt\n");
    EnterMode(MainMenu::FirstMenu);
    EXPECT_TRUE(Texts().empty());
    Pad(PAD_DPAD_DOWN);
    gEngine->Pass();
    EXPECT_TRUE(HasText("Ace", 266, 235));
    EXPECT_TRUE(HasText("700", 640, 235));
}

} // namespace
} // namespace Frame
