/*
 * Checks that settings written to disk come back unchanged, and that a missing, damaged or
 * oversized file leaves the caller with defaults. The getters take the fallback and, for integers,
 * the allowed range, so some faults come to light only when a value is read, after Load has
 * returned. Files live under the fixture's temporary root, and changes to the environment are
 * undone by the fixture.
 */
#include "engine/SettingsKeeper.h"

#include "UserHomeFixture.h"

namespace Frame
{
namespace
{

using SettingsKeeperTest = UserHomeFixture;

TEST_F(SettingsKeeperTest, SettingsRoundTripKeepsUnknownKeysAndOrder)
{
    // The cfg folder does not exist yet; Save has to make it, or the append below would have no
    // file to open.
    const std::string path = (root / "cfg" / SettingsKeeper::fileName).string();
    SettingsKeeper first;
    EXPECT_TRUE(first.Load(path)) << "a missing file is no fault";
    EXPECT_FALSE(first.Damaged());
    first.SetInt("volume.music", 128);
    first.SetBool("fullscreen", true);
    first.SetString("player.name", "ACE  ONE");
    ASSERT_TRUE(first.Save());
    // Another part of a newer game wrote a key this one does not know.
    std::ofstream(path, std::ios::app) << "future.thing  some value  \n";

    SettingsKeeper second;
    ASSERT_TRUE(second.Load(path));
    EXPECT_FALSE(second.Damaged());
    EXPECT_EQ(second.GetInt("volume.music", 0, 0, 255), 128);
    EXPECT_TRUE(second.GetBool("fullscreen", false));
    EXPECT_EQ(second.GetString("player.name", ""), "ACE  ONE");
    // A changed key keeps its place in the file. Blanks around the unknown value are trimmed,
    // while the two inside the player's name survive.
    second.SetInt("volume.music", 64);
    ASSERT_TRUE(second.Save());
    const std::string text = ReadBack(path);
    EXPECT_NE(
        text.find("volume.music 64\nfullscreen 1\nplayer.name ACE  ONE\nfuture.thing some value\n"),
        std::string::npos)
        << text;
}

TEST_F(SettingsKeeperTest, DamagedSettingsGiveDefaultsAndOneMessage)
{
    struct Case
    {
        const char* name;
        std::string text;
    };
    // The length 18 is given because zero bytes would end a plain C string early; it cuts the text
    // in the middle of the key. The literal is split so that the E is not read as another hex
    // digit.
    const Case cases[] = {
        {"binary junk", std::string("\x7f"
                                    "ELF\x01\x02\0\0volume.music 9\n",
                                    18)},
        {"value out of range", "volume.music 999\nvolume.effects -4\n"},
        {"not numbers", "volume.music loud\nfullscreen maybe\n"},
        {"bad keys", "=== 5\nvolume.music\x01 3\n"},
        {"duplicate key", "volume.music 12\nvolume.music 13\nfullscreen 7\n"},
        {"huge line", "volume.music " + std::string(5000, '9') + "\n"},
    };
    for (const Case& c : cases)
    {
        const fs::path path = root / "settings.txt";
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        SettingsKeeper settings;
        std::vector<std::string> messages;
        settings.report = [&](const std::string& m) { messages.push_back(m); };
        // Load is not told any ranges, so 999 can be found wrong only by GetInt.
        settings.Load(path.string());
        const int music = settings.GetInt("volume.music", 128, 0, 255);
        const int effects = settings.GetInt("volume.effects", 25, 0, 255);
        const bool full = settings.GetBool("fullscreen", true);
        // 128 is the fallback; 12 comes from the duplicate key, where the first line wins over the
        // later 13.
        EXPECT_TRUE(music == 128 || music == 12) << c.name;
        EXPECT_EQ(effects, 25) << c.name;
        EXPECT_TRUE(full) << c.name;
        EXPECT_EQ(messages.size(), 1u) << c.name;
        EXPECT_TRUE(settings.Damaged()) << c.name;
        if (!messages.empty())
        {
            EXPECT_NE(messages[0].find(path.string()), std::string::npos) << messages[0];
        }
    }

    // A file too big to be settings, or one that is a folder, is not read at all.
    SettingsKeeper settings;
    int messages = 0;
    settings.report = [&](const std::string&) { ++messages; };
    std::ofstream(root / "big.txt") << std::string(SettingsKeeper::maxFile + 1, '#');
    EXPECT_FALSE(settings.Load((root / "big.txt").string()));
    EXPECT_FALSE(settings.Load(root.string()));
    EXPECT_EQ(messages, 2);
    // A blank separates key from value and a newline ends the entry, so neither text could be read
    // back as written.
    EXPECT_FALSE(settings.SetString("bad key", "x"));
    EXPECT_FALSE(settings.SetString("key", "two\nlines"));
}

TEST_F(SettingsKeeperTest, SettingsInAnUnwritableHomeStillReadAsDefaults)
{
    // Folders cannot be made under /proc, even by root, so saving must fail, while loading takes
    // the file as missing and succeeds.
    setenv("HOME", "/proc/duskfold-no-home", 1);
    unsetenv("XDG_CONFIG_HOME");
    SettingsKeeper settings;
    EXPECT_TRUE(settings.Load(SettingsKeeper::DefaultPath()));
    EXPECT_EQ(settings.GetInt("volume.music", 128, 0, 255), 128);
    settings.SetInt("volume.music", 3);
    EXPECT_FALSE(settings.Save());
    unsetenv("HOME");
    EXPECT_EQ(SettingsKeeper::DefaultPath(), "");
    EXPECT_TRUE(settings.Load(SettingsKeeper::DefaultPath()));
    EXPECT_FALSE(settings.Save());
}

} // namespace
} // namespace Frame
