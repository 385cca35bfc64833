/*
 * Checks the reader that turns tagged text into a DataTree, and the DataNode operations on the
 * result. Most cases go through Parse, which reads a string and flattens the tree with Dump, so
 * one string comparison covers names, values and nesting. Values are stored as childless nodes
 * below their element. Deleting nodes prints to standard output, which is why some tests capture
 * it and the ones with huge trees silence it.
 */
#include "levels/DataTree.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <unistd.h>

namespace Frame
{
namespace
{

// name(child,child) for the whole tree under the root, values in quotes when they have spaces.
std::string Dump(const DataNode& node)
{
    // Names and values are copied as they stand, spaces included. The root has no name, so a
    // non-empty tree starts with "(" and an empty one gives an empty string.
    std::string out = node.name;
    if (node.childCount == 0)
        return out;
    out += "(";
    for (int i = 0; i < node.childCount; ++i)
        out += (i ? "," : "") + Dump(*node.Child(i));
    return out + ")";
}

std::string Parse(const std::string& text)
{
    DataTree tree;
    // The tests pass CRLF and raw bytes as ordinary characters of the string, so the reader itself
    // has to cope with them.
    std::istringstream in(text, std::ios::binary);
    tree.Parse(in);
    return Dump(tree.root);
}

// Silences the deletion lines while a test makes a great many nodes.
class QuietStdout
{
public:
    QuietStdout()
    {
        // Text already buffered belongs to the real output and has to go out before descriptor 1
        // is redirected.
        std::fflush(stdout);
        saved = ::dup(1);
        int devNull = ::open("/dev/null", O_WRONLY);
        ::dup2(devNull, 1);
        ::close(devNull);
    }
    ~QuietStdout()
    {
        // Deletion lines still in the buffer must reach /dev/null first; after the switch back
        // they would appear in the test output.
        std::fflush(stdout);
        ::dup2(saved, 1);
        ::close(saved);
    }

private:
    int saved;
};

// The reader skips the first line whatever it holds, so each text needs one line to give up before
// its first element.
const char* const decl = "<?xml version=\"1.0\"?>\n";

struct Case
{
    const char* what;
    std::string text;
    std::string tree;
};

TEST(DataTree, ReadsWellFormedAndBrokenFiles)
{
    // One leading underscore is removed from a name, so _1.5 becomes 1.5 and __x becomes _x. A
    // closing tag moves up one level whatever its name: </C> closes B, and at the top it has no
    // effect. Elements still open at the end of the text keep what they have collected.
    const Case cases[] = {
        {"events, values and underscored numbers",
         std::string(decl) +
             "<Level>\n  <_0>\n    <Count>5</Count>\n    <Condition>Yes</Condition>\n"
             "    <_1.5>\n      <Done>No</Done>\n    </_1.5>\n  </_0>\n</Level>\n",
         "(Level(0(Count(5),Condition(Yes),1.5(Done(No)))))"},
        {"CRLF line ends", std::string(decl) + "<Level>\r\n<PX>12</PX>\r\n</Level>\r\n",
         "(Level(PX(12)))"},
        {"a value keeps its spaces", std::string(decl) + "<L>\n<V> Yes </V>\n</L>\n",
         "(L(V( Yes )))"},
        {"only the first underscore goes", std::string(decl) + "<L>\n<__x>1</__x>\n</L>\n",
         "(L(_x(1)))"},
        {"closing tag names are not compared",
         std::string(decl) + "<A>\n<B>1</C>\n</Z>\n<D>\n</D>\n", "(A(B(1)),D)"},
        {"only a declaration line", "<?xml version=\"1.0\"?>", ""},
        {"empty file", "", ""},
        {"the first line is skipped even if it is an element", "<A>\n<B>\n</B>\n", "(B)"},
        {"a closing tag at the top", std::string(decl) + "</Level>\n</x>\n<A>\n</A>\n", "(A)"},
        {"unbalanced: never closed", std::string(decl) + "<A>\n<B>\n<C>1</C>\n", "(A(B(C(1))))"},
        {"a value with no closing tag is lost, the rest kept", std::string(decl) + "<A>\n<B>hello",
         "(A(B))"},
        {"an element cut off inside its name", std::string(decl) + "<A>\n<Bcd", "(A)"},
        {"a file ending right after <", std::string(decl) + "<A>\n<", "(A)"},
        {"a file ending right after a tag", std::string(decl) + "<A>", "(A)"},
        {"text outside tags is ignored", std::string(decl) + "junk <A>\n words > here\n</A> tail",
         "(A)"},
        {"an empty value swallows its closing tag as text",
         std::string(decl) + "<L>\n<A></A>\n<B>1</B>\n</L>\n", "(L(A(</A(B(1)))))"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Parse(c.text), c.tree) << c.what;
}

TEST(DataTree, NumbersThatAreNotNumbersStayText)
{
    // The parser stores values as text without judging them; conversion is left to
    // DataNode::Number and DataNode::Integer.
    EXPECT_EQ(Parse(std::string(decl) + "<L>\n<PX>12abc</PX>\n<PY>--</PY>\n</L>\n"),
              "(L(PX(12abc),PY(--)))");
}

TEST(DataNode, TextReadsAsANumberTheUsualWay)
{
    struct NumberCase
    {
        const char* text;
        double number;
        int integer;
    };
    // Both take the leading numeric part, so "12abc" is 12, and text without one is 0. Integer
    // cuts toward zero, making -2.75 into -2, and clamps to the range of int. The two differ for
    // "1e999": Number gives 0 for a value that is not finite, while Integer reads just the 1. The
    // lowest int is written as a subtraction because 2147483648 does not fit in an int.
    const NumberCase cases[] = {
        {"30", 30, 30},
        {"1.5", 1.5, 1},
        {" 7", 7, 7},
        {"12abc", 12, 12},
        {"abc", 0, 0},
        {"", 0, 0},
        {"No", 0, 0},
        {"-2.75", -2.75, -2},
        {"nan", 0, 0},
        {"inf", 0, 0},
        {"1e999", 0, 1},
        {"99999999999", 99999999999.0, 2147483647},
        {"-99999999999", -99999999999.0, -2147483647 - 1},
    };
    for (const NumberCase& c : cases)
    {
        EXPECT_DOUBLE_EQ(DataNode::Number(c.text), c.number) << c.text;
        EXPECT_EQ(DataNode::Integer(c.text), c.integer) << c.text;
    }
}

TEST(DataTree, HugeNameAndBinaryJunkAreReadSafely)
{
    // Declared before the trees, so it is destroyed after them and their deletion lines are still
    // silenced.
    QuietStdout quiet;
    std::string name(100000, 'n');
    DataTree tree;
    std::istringstream in(std::string(decl) + "<" + name + ">\n</" + name + ">\n",
                          std::ios::binary);
    tree.Parse(in);
    ASSERT_EQ(tree.root.childCount, 1);
    EXPECT_EQ(tree.root.Child(0)->name.size(), 100000u);

    // The fixed seed makes the generator give the same sequence on every run, so a failure can be
    // repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round)
    {
        std::string junk(4096, '\0');
        for (char& c : junk)
        {
            // Plenty of tag characters so the junk walks every state of the reader.
            int pick = int(random() % 8);
            // Four of the eight picks are special characters, so about half of the junk is tags,
            // slashes and line ends.
            c = pick == 0   ? '<'
                : pick == 1 ? '>'
                : pick == 2 ? '/'
                : pick == 3 ? '\n'
                            : char(random());
        }
        DataTree junkTree;
        std::istringstream junkIn(junk, std::ios::binary);
        junkTree.Parse(junkIn);
        // A node needs at least one character of input, so 4096 bytes cannot give more children
        // than that. Beyond this, the test is that parsing ends at all.
        EXPECT_LE(junkTree.root.childCount, 4096);
    }
}

TEST(DataTree, DeepNestingParsesAndDeletesWithoutExhaustingTheStack)
{
    QuietStdout quiet;
    std::string text(decl);
    // No element is closed, so each one becomes the only child of the one before it.
    for (int i = 0; i < 200000; ++i)
        text += "<a>\n";
    DataTree tree;
    std::istringstream in(text, std::ios::binary);
    tree.Parse(in);
    int depth = 0;
    // The depth is counted with a loop because Dump calls itself once per level, which 200000
    // levels could not afford.
    for (const DataNode* node = &tree.root; node->childCount; node = node->Child(0))
        ++depth;
    EXPECT_EQ(depth, 200000);
}

TEST(DataTree, DeletionReportsEveryNodeOnStandardOutput)
{
    DataNode root;
    DataNode* a = root.AddChild("A");
    a->AddChild("1");
    root.AddChild("B");
    ::testing::internal::CaptureStdout();
    // Children go last to first, B before A. Each gives a "deleting" line, the reports of its own
    // children, a line with its name and one with an empty name. The last line of all is from the
    // unnamed root itself.
    root.DeleteChildren();
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(out, "deleting B\n"
                   "B's children deleted\n"
                   "'s children deleted\n"
                   "deleting A\n"
                   "deleting 1\n"
                   "1's children deleted\n"
                   "'s children deleted\n"
                   "A's children deleted\n"
                   "'s children deleted\n"
                   "'s children deleted\n");
    EXPECT_EQ(root.childCount, 0);
    // The emptied node stays usable: an index out of range gives null from Child and an empty
    // string from ChildName.
    EXPECT_EQ(root.Child(0), nullptr);
    EXPECT_EQ(root.ChildName(3), "");
}

TEST(DataNode, LooksUpChildrenByIndexAndName)
{
    ::testing::internal::CaptureStdout();
    {
        // The inner scope makes the nodes' destructors print while the output is still being
        // captured.
        DataNode root;
        DataNode* first = root.AddChild("X");
        // Names need not be unique; FindChild returns the one added first, while the second is
        // reached by index.
        root.AddChild("X");
        EXPECT_EQ(first->Parent(), &root);
        EXPECT_EQ(root.FindChild("X"), first);
        EXPECT_EQ(root.FindChild("Y"), nullptr);
        EXPECT_EQ(root.Child(-1), nullptr);
        EXPECT_EQ(root.ChildName(1), "X");
        // The root already has children and the leaf below has none; in both cases the value must
        // read back as set.
        root.SetValue("v");
        EXPECT_EQ(root.Value(), "v");
        DataNode leaf;
        leaf.SetValue("new");
        EXPECT_EQ(leaf.Value(), "new");
    }
    ::testing::internal::GetCapturedStdout();
}

} // namespace
} // namespace Frame
