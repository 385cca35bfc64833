/*
 * Saves small made-up attempts through ReplayStore into a scratch folder, then checks which files
 * stay and what List gives back. Attempt builds the replays; the fixture names the folder by
 * process id, clears it before each test and removes it afterwards. The fixture does not create
 * the folder, so the first Save has to make it.
 */
#include "gameplay/ReplayStore.h"

#include "platform/Replay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace Frame
{
namespace
{

Replay Attempt(int level, int64_t when, double score, uint8_t outcome)
{
    Replay replay;
    replay.gameVersion = "test";
    replay.level = level;
    replay.recordedAt = when;
    replay.score = score;
    replay.outcome = outcome;
    replay.Add(ReplayFrame());
    return replay;
}

class ReplayStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder =
            (fs::temp_directory_path() / ("replay-store-" + std::to_string(::getpid()))).string();
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string folder;
};

TEST_F(ReplayStoreTest, KeepsTheLatestTwentyAndTheBestOfEachLevel)
{
    // Level 1's best is an early clear with a low score: a clear beats a higher score that died.
    ASSERT_TRUE(ReplayStore::Save(folder, Attempt(1, 1000, 50, Replay::Cleared)));
    ASSERT_TRUE(ReplayStore::Save(folder, Attempt(1, 1001, 900, Replay::Died)));
    // The last run, i = 21, has second 2021 and score 210. It is the best of level 2 and also one
    // of the latest twenty.
    for (int i = 0; i < 22; ++i)
        ASSERT_TRUE(ReplayStore::Save(folder, Attempt(2, 2000 + i, i * 10, Replay::Died)));
    // The same second twice still gives two files.
    ASSERT_TRUE(ReplayStore::Save(folder, Attempt(2, 2021, 5, Replay::Left)));

    // rfind with position 0 matches only at the start of a name, so the sum counts the files
    // without the best- prefix.
    int files = 0;
    for (const auto& file : fs::directory_iterator(folder))
        files += file.path().filename().string().rfind("best-", 0) != 0;
    EXPECT_EQ(files, ReplayStore::KeptLatest);

    std::vector<ReplayStore::Entry> entries = ReplayStore::List(folder);
    int latest = 0;
    bool sameSecond = false;
    const ReplayStore::Entry* best1 = nullptr;
    const ReplayStore::Entry* best2 = nullptr;
    for (const ReplayStore::Entry& e : entries)
    {
        if (!e.best)
        {
            ++latest;
            // The score is compared as well as the second, since the run with 210 points was
            // recorded at 2021 too.
            sameSecond |= e.recordedAt == 2021 && e.score == 5;
        }
        else
            (e.level == 1 ? best1 : best2) = &e;
    }
    EXPECT_EQ(latest, ReplayStore::KeptLatest - 1)
        << "level 2's best is one of the latest and shows once, as the best";
    EXPECT_TRUE(sameSecond) << "another run in the best's second is not its copy";
    ASSERT_TRUE(best1 && best2);
    EXPECT_EQ(best1->score, 50) << "the clear, though it scored less";
    EXPECT_EQ(best1->recordedAt, 1000);
    EXPECT_EQ(best2->score, 210);
    EXPECT_EQ(entries.front().recordedAt, 2021) << "newest first";
    EXPECT_EQ(entries.back().recordedAt, 1000) << "only the best is left of the oldest";
}

TEST_F(ReplayStoreTest, UnreadableFilesAreLeftOutOfTheList)
{
    ASSERT_TRUE(ReplayStore::Save(folder, Attempt(3, 5000, 10, Replay::Died)));
    // Each temporary stream closes at the end of its statement, so the text is written out before
    // List reads the folder.
    std::ofstream(folder + "/junk.dfreplay") << "not a replay";
    std::ofstream(folder + "/notes.txt") << "hello";
    std::vector<ReplayStore::Entry> entries = ReplayStore::List(folder);
    ASSERT_EQ(entries.size(), 1u) << "the attempt is its level's best and shows once";
    EXPECT_EQ(entries[0].level, 3);
    EXPECT_TRUE(entries[0].best);
    // A folder that does not exist lists as empty, and an empty folder name makes Save return
    // false.
    EXPECT_TRUE(ReplayStore::List(folder + "/none").empty());
    EXPECT_FALSE(ReplayStore::Save("", Attempt(3, 1, 1, Replay::Died)));
}

} // namespace
} // namespace Frame
