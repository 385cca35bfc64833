/*
 * Checks where the per-user folders are found and that a file is replaced whole or not at all. The
 * folder test steers the code through environment variables alone; the write tests use real files
 * under the fixture's root, read them back and expect failure to be told by the return value.
 */
#include "engine/UserFiles.h"

#include "UserHomeFixture.h"

namespace Frame
{
namespace
{

using UserFilesTest = UserHomeFixture;

TEST_F(UserFilesTest, FoldersFollowXdgThenHomeAndAreEmptyWithoutEither)
{
    struct Case
    {
        const char* home;
        const char* config;
        const char* data;
        std::string wantConfig;
        std::string wantData;
    };
    // A null leaves the variable unset, while an empty text sets it to nothing; both count as no
    // home. In the fourth row the config folder is found by XDG alone and the data folder has
    // nothing to go by.
    const Case cases[] = {
        {"/home/pilot", nullptr, nullptr, "/home/pilot/.config/duskfold",
         "/home/pilot/.local/share/duskfold"},
        {"/home/pilot", "/xdg/c", "/xdg/d", "/xdg/c/duskfold", "/xdg/d/duskfold"},
        // A relative or empty XDG variable is to be ignored.
        {"/home/pilot", "rel/c", "", "/home/pilot/.config/duskfold",
         "/home/pilot/.local/share/duskfold"},
        {nullptr, "/xdg/c", nullptr, "/xdg/c/duskfold", ""},
        {nullptr, nullptr, nullptr, "", ""},
        {"", nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases)
    {
        c.home ? setenv("HOME", c.home, 1) : unsetenv("HOME");
        c.config ? setenv("XDG_CONFIG_HOME", c.config, 1) : unsetenv("XDG_CONFIG_HOME");
        c.data ? setenv("XDG_DATA_HOME", c.data, 1) : unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(UserFiles::ConfigDir(), c.wantConfig) << (c.home ? c.home : "(no home)");
        EXPECT_EQ(UserFiles::DataDir(), c.wantData) << (c.home ? c.home : "(no home)");
    }
}

TEST_F(UserFilesTest, WriteAtomicCreatesFoldersReplacesWholeAndLeavesNoTemporary)
{
    const fs::path target = root / "a" / "b" / "file.txt";
    ASSERT_TRUE(UserFiles::WriteAtomic(target.string(), "first\n"));
    EXPECT_EQ(ReadBack(target), "first\n");
    // A long text follows a short one and an empty one follows the long: bytes left over from an
    // earlier write would show.
    const std::string big(200000, 'x');
    ASSERT_TRUE(UserFiles::WriteAtomic(target.string(), big));
    EXPECT_EQ(ReadBack(target), big);
    ASSERT_TRUE(UserFiles::WriteAtomic(target.string(), ""));
    EXPECT_EQ(ReadBack(target), "");
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(target.parent_path()))
        ++files;
    // A temporary file left beside the target by one of the three writes would make this 2 or
    // more.
    EXPECT_EQ(files, 1);

    std::string bytes;
    ASSERT_TRUE(UserFiles::WriteAtomic(target.string(), "abc"));
    EXPECT_TRUE(UserFiles::Read(target.string(), bytes));
    EXPECT_EQ(bytes, "abc");
    // The file has 3 bytes and the limit is 2.
    EXPECT_FALSE(UserFiles::Read(target.string(), bytes, 2)) << "larger than allowed";
    EXPECT_FALSE(UserFiles::Read((root / "missing").string(), bytes));
}

TEST_F(UserFilesTest, WriteAtomicFailsCleanlyWhereNothingCanBeWritten)
{
    std::ofstream(root / "plainfile") << "old";
    const fs::path readOnly = root / "readonly";
    fs::create_directories(readOnly);
    std::ofstream(readOnly / "kept.txt") << "old";
    // Without write permission on the folder no file can be made or renamed in it, though kept.txt
    // itself stays writable.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    const bool rootUser = ::geteuid() == 0; // root writes through permission bits

    EXPECT_FALSE(UserFiles::WriteAtomic("", "x"));
    // A folder in the way is a file; /proc takes no new files even from root.
    EXPECT_FALSE(UserFiles::WriteAtomic((root / "plainfile" / "sub" / "f.txt").string(), "x"));
    EXPECT_FALSE(UserFiles::WriteAtomic("/proc/duskfold-test/f.txt", "x"));
    // The target is a folder: the rename fails and the temporary file goes.
    fs::create_directories(root / "dir");
    EXPECT_FALSE(UserFiles::WriteAtomic((root / "dir").string(), "x"));
    // The entries are plainfile, readonly and dir; a forgotten temporary file would be a fourth.
    EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 3);
    if (!rootUser)
    {
        EXPECT_FALSE(UserFiles::WriteAtomic((readOnly / "kept.txt").string(), "new"));
        EXPECT_EQ(ReadBack(readOnly / "kept.txt"), "old");
    }
    EXPECT_EQ(ReadBack(root / "plainfile"), "old");
}

} // namespace
} // namespace Frame
