/*
 * Checks how ContentFaults merges, prints, shows and limits reports of bad content. Its state is
 * static and outlives a test, so the fixture clears it before and after each one. Time moves only
 * through the seconds passed to Update, which lets the tests step over the display time and the
 * print limit without waiting. Printed lines are caught from stderr and counted.
 */
#include "engine/ContentFaults.h"

#include <gtest/gtest.h>

#include <string>

namespace Frame
{
namespace
{

class ContentFaultsTest : public ::testing::Test
{
protected:
    void SetUp() override { ContentFaults::Clear(); }
    void TearDown() override { ContentFaults::Clear(); }

    static int Lines(const std::string& text)
    {
        int n = 0;
        // The comparison adds 1 for each line break, so text after the last break is not counted.
        for (char c : text)
            n += c == '\n';
        return n;
    }
};

TEST_F(ContentFaultsTest, MessagesThatDifferOnlyInNumbersCountAsOne)
{
    const struct
    {
        const char* a;
        const char* b;
        bool same;
    } cases[] = {
        {"x.lua:3: bad value 0.016", "x.lua:3: bad value 12.5", true},
        {"count 7", "count -3", true},
        {"too big: 1e+20", "too big: 5", true},
        {"got nan", "got -inf", true},
        {"table: 0x55d0c0a1", "table: 0x7f00aa", true},
        {"x.lua:3: bad value", "x.lua:4: bad value", true},
        {"Level1.txt is missing", "Level2.txt is missing", false}, // digits inside a word
        {"cannot open", "cannot read", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ContentFaults::WithoutNumbers(c.a) == ContentFaults::WithoutNumbers(c.b), c.same)
            << c.a << " / " << c.b;
}

TEST_F(ContentFaultsTest, EachFaultIsToldOnceOnStderrAndShownForAFewSeconds)
{
    ::testing::internal::CaptureStderr();
    // The hundred messages differ only in the pass number, so they count as one fault, and the
    // line printed is that of the first, pass 0.
    for (int i = 0; i < 100; ++i)
        ContentFaults::Report("LuaScripts/Bad.lua",
                              "LuaScripts/Bad.lua:2: pass " + std::to_string(i) + " failed");
    EXPECT_TRUE(ContentFaults::Report("Fighter.txt", "cannot open the archetype file"));
    // Report returns true for a new fault and false for one already told.
    EXPECT_FALSE(ContentFaults::Report("Fighter.txt", "cannot open the archetype file"));
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 2) << err;
    EXPECT_NE(err.find("duskfold: content fault: LuaScripts/Bad.lua:2: pass 0 failed\n"),
              std::string::npos)
        << err;
    // This message does not begin with its file name, so the name is put in front; the Lua message
    // above already has it and is left as it was.
    EXPECT_NE(err.find("duskfold: content fault: Fighter.txt: cannot open the archetype file\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(ContentFaults::ReportedCount(), 2);

    ASSERT_EQ(ContentFaults::Shown().size(), 2u);
    // Stops half a second short of the limit; the next step of one second ends half a second past
    // it.
    ContentFaults::Update(ContentFaults::showSeconds - 0.5f);
    EXPECT_EQ(ContentFaults::Shown().size(), 2u);
    ContentFaults::Update(1.0f);
    EXPECT_TRUE(ContentFaults::Shown().empty());
}

TEST_F(ContentFaultsTest, AFloodIsHeldBackThenToldAndMemoryStaysBounded)
{
    ::testing::internal::CaptureStderr();
    // Distinct words, so each is a new fault.
    auto name = [](int i)
    {
        // Writes i in base 26 with the lowest digit first: 0 gives "aaa", 1 gives "baa", 27 gives
        // "bba". Three letters make 17576 words, enough for 2000 different ones, while digits
        // would be merged as numbers.
        std::string word;
        for (int k = 0; k < 3; ++k, i /= 26)
            word += char('a' + i % 26);
        return word;
    };
    for (int i = 0; i < 2000; ++i)
        ContentFaults::Report("Junk.txt", "'" + name(i) + "' is not a component name");
    std::string burst = ::testing::internal::GetCapturedStderr();
    // The burst, then one line saying the log is full.
    EXPECT_EQ(Lines(burst), int(ContentFaults::burst) + 1) << burst;
    // The 2000 distinct faults exceed what is kept, so the count stops at maxKept.
    EXPECT_EQ(ContentFaults::ReportedCount(), int(ContentFaults::maxKept));
    EXPECT_LE(ContentFaults::Shown().size(), ContentFaults::maxShown);

    // The held-back faults come out at the rate limit, none lost.
    ::testing::internal::CaptureStderr();
    ContentFaults::Update(1.0f);
    EXPECT_EQ(Lines(::testing::internal::GetCapturedStderr()), int(ContentFaults::perSecond));
    ::testing::internal::CaptureStderr();
    for (int i = 0; i < 400; ++i)
        ContentFaults::Update(1.0f);
    int later = Lines(::testing::internal::GetCapturedStderr());
    // Burst, first second and later lines add up to maxKept, so each kept fault was printed
    // exactly once; the notice about the full log is not part of the sum.
    EXPECT_EQ(later + int(ContentFaults::burst + ContentFaults::perSecond),
              int(ContentFaults::maxKept));
}

TEST_F(ContentFaultsTest, LinesNameTheFileAndStayPrintable)
{
    EXPECT_EQ(ContentFaults::Format("a.lua", "a.lua:3: oops"), "a.lua:3: oops");
    EXPECT_EQ(ContentFaults::Format("Level1.txt", "cannot open"), "Level1.txt: cannot open");
    ::testing::internal::CaptureStderr();
    // Puts an escape character in the file name and line breaks and a bell in an overlong message,
    // so both parts have to be cleaned and the length cut.
    ContentFaults::Report("J\x1b[2Junk.txt", std::string(5000, 'x') + "\n\r\x07");
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Lines(err), 1);
    EXPECT_EQ(err.find('\x1b'), std::string::npos);
    EXPECT_LT(err.size(), 2 * ContentFaults::maxMessage);
}

} // namespace
} // namespace Frame
