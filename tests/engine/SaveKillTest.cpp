#include "engine/SettingsKeeper.h"
#include "engine/UserFiles.h"

#include "UserHomeFixture.h"

#include <csignal>
#include <random>
#include <sys/wait.h>

namespace Frame
{
namespace
{

using SaveKillTest = UserHomeFixture;

// The settings as a save writes them: every key carries the save's number, so a file mixed
// from two saves, or cut short, shows.
std::string Numbered(int save)
{
    SettingsKeeper settings;
    for (int k = 0; k < 40; ++k)
        settings.SetString("key" + std::to_string(k),
                           std::to_string(save) + std::string(900, char('a' + save % 26)));
    return settings.Text();
}

// Killed at random moments while it saves over and over, the game leaves a file that is always
// one whole save: the one before or the one being written, never a mix or a stump.
TEST_F(SaveKillTest, SigkillDuringSavesLeavesTheOldOrTheNewFile)
{
    const std::string path = (root / "duskfold" / SettingsKeeper::fileName).string();
    ASSERT_TRUE(UserFiles::WriteAtomic(path, Numbered(0)));
    std::mt19937 random(7);
    int save = 1;
    for (int kill = 0; kill < 60; ++kill)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            for (int n = save;; ++n)
                UserFiles::WriteAtomic(path, Numbered(n));
        }
        ::usleep(useconds_t(500 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        SettingsKeeper read;
        int messages = 0;
        read.report = [&](const std::string&) { ++messages; };
        ASSERT_TRUE(read.Load(path)) << "kill " << kill;
        const std::string first = read.GetString("key0", "");
        ASSERT_FALSE(first.empty()) << "kill " << kill;
        const int number = std::stoi(first);
        EXPECT_EQ(UserHomeFixture::ReadBack(path), Numbered(number)) << "kill " << kill;
        EXPECT_EQ(messages, 0) << "kill " << kill;
        save = number + 1;
    }
    EXPECT_GT(save, 10) << "the saves went on between the kills";
    // The next save clears the temporary files the killed writers left.
    ASSERT_TRUE(UserFiles::WriteAtomic(path, Numbered(0)));
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "duskfold"), fs::directory_iterator()),
              1);
}

} // namespace
} // namespace Frame
