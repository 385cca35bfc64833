/*
 * Runs ContentChecker over a temporary copy of the shipped content, first untouched and then with
 * one fault at a time, and compares the described problems with the expected file, line and
 * message. The copy is made once for the suite and is shared by the tests, so each test that
 * changes a file has to put it back. The checker is given no path and works in the current
 * directory, which the fixture switches to the copy around each test.
 */
#include "check/ContentChecker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using Frame::ContentChecker;

namespace
{

std::string Read(const fs::path& path)
{
    // Binary mode on both the read and the write, so that restoring a file gives back exactly the
    // same bytes.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The 1-based line of the first occurrence of `needle`, or 0.
int LineOf(const std::string& text, const std::string& needle)
{
    // Counts the line breaks before the match: in "a\nb\nc" the needle "c" has two before it, so
    // its line is 3.
    size_t at = text.find(needle);
    if (at == std::string::npos)
        return 0;
    return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

// A copy of the shipped content that each case breaks in one place and mends afterwards.
class ContentCheckerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The process id keeps test programs that run at the same time out of each other's copies.
        copy = fs::temp_directory_path() / ("duskfold-check-" + std::to_string(getpid()));
        // A directory left by an earlier process with the same id would make the copy fail on
        // files that already exist.
        fs::remove_all(copy);
        fs::copy(fs::path(DUSKFOLD_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { fs::remove_all(copy); }

    void SetUp() override
    {
        // Remembered so that TearDown can leave the copy before the suite deletes it.
        home = fs::current_path();
        fs::current_path(copy);
    }
    void TearDown() override { fs::current_path(home); }

    std::vector<std::string> Check()
    {
        ContentChecker checker;
        std::vector<std::string> lines;
        for (const ContentChecker::Problem& problem : checker.Run())
            lines.push_back(ContentChecker::Describe(problem));
        return lines;
    }

    static fs::path copy;
    fs::path home;
};

fs::path ContentCheckerTest::copy;

TEST_F(ContentCheckerTest, ShippedContentHasNoProblem)
{
    std::vector<std::string> problems = Check();
    // Each problem becomes its own failure, so the output lists them all instead of just saying
    // that the list is not empty.
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    EXPECT_TRUE(problems.empty());
}

// One edit to one file and the report it must cause. The line number is worked out from the edited
// text, so the table stays right when lines move in the shipped files.
struct Fault
{
    const char* file;
    const char* from; // text replaced (its first occurrence)
    const char* to;
    const char* lineOf; // text whose line the report must name, after the change
    const char* message;
};

TEST_F(ContentCheckerTest, EachFaultIsReportedWithFileAndLine)
{
    const Fault faults[] = {
        {"Level1Timeline.xml", "<Script>LuaScripts/Fighter.lua<", "<Script>LuaScripts/Figter.lua<",
         "LuaScripts/Figter.lua", "script \"LuaScripts/Figter.lua\" is not one of the"},
        {"Level1Timeline.xml", "<Fighter>", "<Figter>", "<Figter>",
         "\"Figter\" is not a kind the game spawns"},
        {"Level1Timeline.xml", "<Sprite>Assets/SpaceBackground.png<", "<Sprite>Assets/NoSuch.png<",
         "NoSuch", "texture \"Assets/NoSuch.png\" is not one of"},
        {"Level1Timeline.xml", "<Victory>", "<Victroy>", "<Victroy>",
         "\"Victroy\" is not a timeline command"},
        {"Level1Timeline.xml", "<Level>WinScreen<", "<Level>WinScren<", "WinScren",
         "ChangeLevel to \"WinScren\" goes nowhere"},
        {"LuaScripts/Fighter.lua", "SetYVelocity(", "SetYVelocty(", "SetYVelocty",
         "calls \"SetYVelocty\", which is neither"},
        {"LuaScripts/Fighter.lua", "SetYVelocity(-105)", "SetYVelocity(-105, 2)", "SetYVelocity",
         "SetYVelocity takes 1 argument, given 2"},
        {"LuaScripts/Fighter.lua", "math.", "math.nosuch(1) + math.", "nosuch",
         "calls \"math.nosuch\""},
        {"LuaScripts/Drift.lua", "end", "end end end", "end end end", "expected near 'end'"},
        {"Fighter.txt", "ScriptComponent", "ScriptComponnent", "ScriptComponnent",
         "\"ScriptComponnent\" is not a component keyword"},
        {"Fighter.txt", "Transform 0 340", "Transform 0 abc", "Transform",
         "Transform has missing or non-numeric values"},
        {"Fighter.txt", "LuaScripts/Fighter.lua", "LuaScripts/fighter.lua", "fighter",
         "script \"LuaScripts/fighter.lua\" is not one of"},
        {"Fighter.txt", "Assets/Fighter.png", "Assets/Fighter.jpg", "Fighter.jpg",
         "texture \"Assets/Fighter.jpg\" is not one of"},
        {"Level1.txt", "Level1Timeline.xml", "Level1Timelin.xml", "Timelin",
         "timeline \"Level1Timelin.xml\" does not exist"},
        {"FirstMenu.txt", "MainMenuEntries.txt", "MainMenuEntriez.txt", "Entriez",
         "menu file \"MainMenuEntriez.txt\" does not exist"},
    };
    for (const Fault& fault : faults)
    {
        SCOPED_TRACE(std::string(fault.file) + ": " + fault.to);
        const std::string original = Read(fault.file);
        std::string broken = original;
        size_t at = broken.find(fault.from);
        // Stops before anything is written, so a row whose text is no longer in the file cannot
        // pass or fail for the wrong reason.
        ASSERT_NE(at, std::string::npos) << "the shipped file changed";
        broken.replace(at, std::strlen(fault.from), fault.to);
        Write(fault.file, broken);
        std::vector<std::string> problems = Check();
        // The file is mended before the expectation below, so a row that fails does not carry its
        // fault into the next one.
        Write(fault.file, original);

        // The closing colon and space matter: "Fighter.txt:1: " does not match a report that
        // begins with "Fighter.txt:12: ".
        const std::string where =
            std::string(fault.file) + ":" + std::to_string(LineOf(broken, fault.lineOf)) + ": ";
        bool found = false;
        // One edit may cause several reports, so it is enough that one of them starts with the
        // place and contains the message.
        for (const std::string& problem : problems)
            found = found || (problem.rfind(where, 0) == 0 &&
                              problem.find(fault.message) != std::string::npos);
        EXPECT_TRUE(found) << "wanted " << where << fault.message << "; got "
                           << (problems.empty() ? std::string("nothing") : problems.front());
    }
}

TEST_F(ContentCheckerTest, MissingFilesTheGameOpensByNameAreReported)
{
    const std::string original = Read("Camera.txt");
    fs::remove("Camera.txt");
    std::vector<std::string> problems = Check();
    // Put back before the assertions, which can end the test early.
    Write("Camera.txt", original);
    ASSERT_FALSE(problems.empty());
    // A missing file has no line to name, so the report goes straight from the file name to the
    // message.
    EXPECT_EQ(problems.front(),
              "Camera.txt: the game opens this archetype by name, but it is missing");
}

} // namespace
