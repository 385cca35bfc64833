/*
 * Feeds broken, cut short and missing content files to the readers of archetypes, timelines,
 * animations, scores and menus, then asks ContentFaults whether each fault was reported. The files
 * are written first and the game is started next, because the readers are reached through gFactory
 * and gAnimations after that. What the readers return is ignored: the test passes when each
 * expected pair of file and message was reported and no reader stopped the run.
 */
#include "levels/GameFixture.h"

#include "engine/ContentFaults.h"
#include "graphics/AnimationLibrary.h"
#include "menus/HighScoreTable.h"
#include "menus/MenuButton.h"
#include "menus/MenuEntry.h"
#include "menus/MenuLoader.h"
#include "menus/MenuSprite.h"
#include "scripting/Scripting.h"

namespace Frame
{
namespace
{

using namespace Testing;

// Every reader tells the modder, once, which file is wrong and how; the game goes on.
TEST(ContentFaultReaders, MissingAndBrokenFilesAreReportedByName)
{
    ContentFolder content;
    content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
    content.Write("Junk.txt", "Transform 0 0 0 0\nNotAComponent 1 2\n");
    content.Write("Cut.txt", "Transform 0 0");
    // The Turret line names its own archetype, so without a depth limit creating it would never
    // end.
    content.Write("Self.txt", "Transform 0 0 0 0\nTurret Self.txt\n");
    // Four self-references, eight deep, would make 4^8 objects.
    content.Write("Many.txt", "Transform 0 0 0 0\nTurret Many.txt\nTurret Many.txt\n"
                              "Turret Many.txt\nTurret Many.txt\n");
    content.Write("Bad.xml", "<?xml version=\"1.0\"?>\n");
    // A level file only names its timeline, and the fault is reported under the timeline's name,
    // Bad.xml, not under Level2.txt.
    content.Write("Level2.txt", "Script Bad.xml\n");
    content.Write("Level3.txt", "Script Gone.xml\n");
    content.Write("Junk.xml", "<?xml version=\"1.0\"?>\n<Level9><x>1</x></Level9>\n");
    content.Write("Level4.txt", "Script Junk.xml\n");
    content.Write("Folder.txt", "Script Sub\n"); // a folder named as a timeline once threw
    content.Write("Sub/x.txt", "x\n");
    // The count says 5 frames, but only one pair follows.
    content.Write("Anim.txt", "5 1 2\n");
    content.Write("Scores.txt", "Ann lots\n");
    // This file is well formed and leads to Entries.txt, which starts with a word where a count
    // belongs, so the fault is reported for Entries.txt.
    content.Write("Menu.txt", "1 Entries.txt\n");
    content.Write("Entries.txt", "many\n");
    Game game;
    ASSERT_TRUE(game.Start());

    gFactory->Create("Missing.txt");
    gFactory->Create("Junk.txt");
    gFactory->Create("Cut.txt");
    gFactory->Create("Self.txt");
    gFactory->Create("Many.txt");
    gFactory->Create("Level2.txt");
    gFactory->Create("Level3.txt");
    gFactory->Create("Level4.txt");
    gFactory->Create("Folder.txt");
    gFactory->Create("Empty.txt");
    AnimationLibrary& animations = *gAnimations;
    animations.LoadAnimation("Anim.txt");
    animations.LoadAnimation("NoAnim.txt");
    HighScoreTable scores;
    scores.Load("Scores.txt");
    std::vector<MenuEntry> entries;
    std::vector<MenuSprite> decorations;
    std::vector<MenuButton> buttons;
    MenuLoader(true).LoadMenuFile("Menu.txt", entries, decorations, buttons);
    MenuLoader(true).LoadMenuFile("NoMenu.txt", entries, decorations, buttons);

    // Reports are looked up by file name and message, so new wording in a reader has to be
    // repeated here.
    const struct
    {
        const char* file;
        const char* message;
    } expected[] = {
        {"Missing.txt", "cannot open the archetype file"},
        {"Junk.txt", "'NotAComponent' is not a component name"},
        {"Cut.txt", "cannot read the values of 'Transform'"},
        {"Self.txt", "archetypes name each other more than 8 deep; this one is left out"},
        {"Many.txt", "one archetype makes more than 256 objects; the rest are left out"},
        {"Bad.xml", "the timeline file holds no level"},
        {"Gone.xml", "cannot open the timeline file"},
        {"Junk.xml", "the timeline's level holds no events"},
        {"Sub", "the timeline file holds no level"},
        {"Anim.txt", "the animation file holds fewer frames than it says"},
        {"NoAnim.txt", "cannot open the animation file"},
        {"Scores.txt", "'Ann' has no score after it"},
        {"Entries.txt", "the menu file does not start with a count"},
        {"NoMenu.txt", "cannot open the menu file"},
    };
    // EXPECT rather than ASSERT, so one run names every report that is absent.
    for (const auto& e : expected)
        EXPECT_TRUE(ContentFaults::WasReported(e.file, e.message)) << e.file << ": " << e.message;
}

} // namespace
} // namespace Frame
