/*
 * Runs timelines, written as text into a scratch folder, through the real state load and then
 * steps the level script by hand with chosen time steps. Load returns the script of the fresh
 * state; the tests call its Update and read the clock, the live objects and the tree nodes in
 * which the script keeps each event's counter and condition. The script also reads the shared
 * gLogic and gInput, so boss counts, ships and key states set there steer the next update. Each
 * Load replaces the previous script, so a pointer from an earlier one must be fetched anew.
 */
#include "levels/GameFixture.h"
#include "levels/LevelTimeline.h"

#include "engine/EventMessage.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Body.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "scripting/Scripting.h"
#include "sound/SoundManager.h"

#include <vector>

namespace Frame
{
namespace
{

using namespace Testing;

class LevelScriptTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        content.Write("Camera.txt", "Camera\nTransform 0 0 0 0\n");
        content.Write("Fighter.txt", TransformLine(0, 0, 0, 0) + BodyLine("Box", 10, 10, 50));
        content.Write("TestShip.txt", TransformLine(0, 0, 0, 1) + BodyLine("Box", 10, 10, 100));
        content.Write("EnemyShot.txt", TransformLine(0, 0, 0, 0) + BodyLine("Bullet", 2, 2, 5));
        ASSERT_TRUE(game.Start());
        // The observer is a function pointer plus a context, so the fixture passes itself along to
        // reach its event list.
        gEngine->broadcastObserver = &LevelScriptTest::Observe;
        gEngine->broadcastObserverContext = this;
    }

    // The id has to be tested before the cast, since only messages with the Event id are treated
    // as an EventMessage here.
    static void Observe(const Message* message, void* self)
    {
        if (message->id == MessageId::Event)
            static_cast<LevelScriptTest*>(self)->events.push_back(
                static_cast<const EventMessage*>(message)->code);
    }

    // Loads state 1 with the given timeline, as a request at the start of a pass would.
    LevelScript* Load(const std::string& timeline)
    {
        // Both files must be on disk before the update below, which reads them while loading.
        content.Write("Level1.txt", "Script level.xml\n");
        content.Write("level.xml", timeline);
        gStates->SetState(GameState::Level1);
        gStates->Update(0.0f);
        // Clears out what the load left waiting, so that a second Load in one test starts from the
        // new state's objects alone.
        game.Flush();
        return gScripting->levelScript;
    }

    int Count(const std::string& name) const
    {
        int n = 0;
        for (GameObject* o = gFactory->liveObjects.first; o; o = o->newer)
            n += o->name == name;
        return n;
    }

    // The counter value of the n-th event.
    std::string Counter(int event) const
    {
        // The counter is the first child of an event and is kept as text. After a load it holds
        // the number of entries still to run; a loop that switches the event off writes "No" over
        // it.
        return gScripting->levelScript->tree.Level()->Child(event)->Child(0)->Value();
    }

    ContentFolder content;
    Game game;
    std::vector<int> events;
};

// The usual payload of an entry: each run adds one Fighter.txt object, so Count tells how often
// entries have run.
const std::string fighter = Spawn(Kind("Fighter"));

TEST_F(LevelScriptTest, ZeroTimeEntriesRunDuringTheLoad)
{
    Load(Timeline(Event("0", "Yes", Entry("0", fighter) + Entry("0", fighter))));
    EXPECT_EQ(Count("Fighter.txt"), 2);
    // Both entries ran inside the load, which took the counter from 2 to 0 without any update.
    EXPECT_EQ(Counter(0), "0");
}

TEST_F(LevelScriptTest, EntriesRunOnceWhenTheClockReachesThem)
{
    LevelScript* level =
        Load(Timeline(Event("0", "Yes", Entry("1", fighter) + Entry("3", fighter)) +
                      Event("2", "Yes", Entry("0", fighter))));
    EXPECT_EQ(Counter(0), "2");
    EXPECT_EQ(Counter(1), "1");
    // An entry waits for its event's start as well as for its own time on the level clock. At 1.5
    // the entry at 1 has run, at 2.5 the entry at 0 whose event starts at 2, and at 3.5 the entry
    // at 3. After that the number stays at 3, as finished entries do not run again.
    const int expected[] = {0, 1, 2, 3, 3, 3}; // clock 0.5, 1.5, 2.5, 3.5, ...
    for (int step = 0; step < 6; ++step)
    {
        level->Update(step == 0 ? 0.5f : 1.0f);
        EXPECT_EQ(Count("Fighter.txt"), expected[step]) << "clock " << level->clock;
    }
    EXPECT_EQ(Counter(0), "0");
    EXPECT_EQ(Counter(1), "0");
}

TEST_F(LevelScriptTest, ClockStandsStillWhileABossLives)
{
    LevelScript* level = Load(Timeline(Event("0", "Yes", Entry("1", fighter))));
    gLogic->bossCount = 1;
    // Five seconds would carry the clock well past the entry at 1 if the boss did not hold it.
    level->Update(5.0f);
    EXPECT_DOUBLE_EQ(level->clock, 0.0);
    EXPECT_EQ(Count("Fighter.txt"), 0);
    gLogic->bossCount = 0;
    level->Update(1.0f);
    EXPECT_EQ(Count("Fighter.txt"), 1);
}

TEST_F(LevelScriptTest, TimelineKeysJumpTheClockAndMarkEntries)
{
    struct KeyCase
    {
        double clock;
        bool right;
        bool pad;
        double expected;
    };
    // Right adds 15 less the remainder of the whole seconds by 15: 37.4 has remainder 7, giving
    // 37.4 + 15 - 7 = 45.4. Left takes off 16 and adds the remainder: 37.4 - 16 + 7 = 28.4, and 10
    // - 16 + 10 = 4. From 5 that would be -6, and the clock comes out at 1 instead.
    const KeyCase cases[] = {
        {37.4, true, false, 45.4}, {37.4, false, false, 28.4}, {10.0, false, false, 4.0},
        {5.0, false, false, 1.0},  {37.4, true, true, 45.4},   {37.4, false, true, 28.4},
    };
    LevelScript* level = Load(Timeline(""));
    for (const KeyCase& c : cases)
    {
        level->clock = c.clock;
        gLogic->bossCount = 1; // the keys work while the clock is held
        int key = c.right ? DIK_RBRACKET : DIK_LBRACKET;
        if (c.pad)
            gInput->padState.buttons = c.right ? PAD_RIGHT_SHOULDER : PAD_LEFT_SHOULDER;
        else
            gInput->keys[key] = 0x80;
        // A step of zero leaves the jump as the only thing that can move the clock.
        level->Update(0.0f);
        // Released after every case; with previousKeys still 0, the next case then counts as a new
        // press.
        gInput->keys[key] = 0;
        gInput->padState.buttons = 0;
        EXPECT_NEAR(level->clock, c.expected, 1e-9) << c.clock << (c.right ? " right" : " left");
    }
    gLogic->bossCount = 0;

    // Held keys only trigger once; a held shoulder button repeats every pass.
    level->clock = 20.0;
    // A key that is down in both arrays was already down in the pass before, so it is held and not
    // newly pressed.
    gInput->keys[DIK_RBRACKET] = 0x80;
    gInput->previousKeys[DIK_RBRACKET] = 0x80;
    level->Update(0.0f);
    EXPECT_DOUBLE_EQ(level->clock, 20.0);
    gInput->keys[DIK_RBRACKET] = gInput->previousKeys[DIK_RBRACKET] = 0;
}

TEST_F(LevelScriptTest, SkippingForwardMarksEarlierEntriesDoneAndBackRearmsLaterOnes)
{
    // The third argument makes the entry at 20 start out as already done, so it can run only if
    // the jump back arms it again.
    LevelScript* level =
        Load(Timeline(Event("0", "Yes", Entry("5", fighter) + Entry("20", fighter, "Yes"))));
    gInput->keys[DIK_RBRACKET] = 0x80; // 0 -> 15: the entry at 5 is skipped
    level->Update(0.0f);
    gInput->keys[DIK_RBRACKET] = 0;
    gInput->Update(0.0f);
    EXPECT_EQ(Count("Fighter.txt"), 0);
    level->clock = 30.0;
    gInput->keys[DIK_LBRACKET] = 0x80; // 30 -> 14: the entry at 20 runs again later
    level->Update(0.0f);
    gInput->keys[DIK_LBRACKET] = 0;
    EXPECT_NEAR(level->clock, 14.0, 1e-9);
    // 14 + 7 = 21 passes the entry at 20. The entry at 5 lies before the jump's target of 14 and
    // stays done, so one fighter appears and not two.
    level->Update(7.0f);
    EXPECT_EQ(Count("Fighter.txt"), 1);
}

TEST_F(LevelScriptTest, SideConditionsAreDecidedOnceTheShipExists)
{
    // World0 asks for a ship on side 0 and World1 for one on side 1.
    LevelScript* level = Load(Timeline(Event("0", "World0", Entry("0", fighter)) +
                                       Event("0", "World1", Entry("0", fighter))));
    // No ship yet: both wait.
    level->Update(0.1f);
    EXPECT_EQ(Count("Fighter.txt"), 0);
    // The script writes its decision over the condition's text, so these nodes show "World0" or
    // "World1" while waiting and "Yes" or "No" afterwards.
    DataNode* first = level->tree.Level()->Child(0)->FindChild("Condition");
    DataNode* second = level->tree.Level()->Child(1)->FindChild("Condition");
    EXPECT_EQ(first->Value(), "World0");

    GameObject* ship = gFactory->Create("TestShip.txt"); // side 1, the human side
    // Creating the archetype does not make it the player, so the pointer is set by hand. One
    // update then both decides the conditions and runs the entry of the event that got "Yes".
    gLogic->player = ship->Get<Body>(ComponentTypeId::Body);
    level->Update(0.1f);
    EXPECT_EQ(first->Value(), "No");
    EXPECT_EQ(second->Value(), "Yes");
    EXPECT_EQ(Count("Fighter.txt"), 1);

    // Once decided, the answer stays even when the ship moves.
    ship->Get<Transform>(ComponentTypeId::Transform)->side = 0;
    level->Update(0.1f);
    EXPECT_EQ(first->Value(), "No");
}

TEST_F(LevelScriptTest, TheParkedShipDecidesTheAlienSideCondition)
{
    LevelScript* level = Load(Timeline(Event("0", "World0", Entry("0", fighter)) +
                                       Event("0", "World1", Entry("0", fighter))));
    GameObject* ship = gFactory->Create("TestShip.txt");
    ship->Get<Transform>(ComponentTypeId::Transform)->side = 0;
    // gLogic->player stays null here, so the answer can only come from the parked ship.
    gLogic->parkedPlayer = ship->Get<Body>(ComponentTypeId::Body);
    level->Update(0.1f);
    EXPECT_EQ(level->tree.Level()->Child(0)->FindChild("Condition")->Value(), "Yes");
    // The parked ship settles only the World0 condition; the World1 event is left waiting and is
    // not turned to "No".
    EXPECT_EQ(level->tree.Level()->Child(1)->FindChild("Condition")->Value(), "World1");
    EXPECT_EQ(Count("Fighter.txt"), 1);
    gLogic->parkedPlayer = nullptr;
}

TEST_F(LevelScriptTest, LoopDisablesEveryEventFromItsTimeOn)
{
    LevelScript* level = Load(
        Timeline(Event("0", "Yes", Entry("10", Command("Loop", "5"))) +
                 Event("5", "Yes", Entry("20", fighter)) +
                 Event("30", "Yes", Entry("31", Command("Loop", "30")) + Entry("32", fighter))));
    // The clock reaches 11, the loop entry at 10 runs and sets it back to 5. The events starting
    // at 5 and 30 are not before that time, so both are switched off.
    level->Update(11.0f);
    EXPECT_NEAR(level->clock, 5.0, 1e-9);
    EXPECT_EQ(Counter(1), "No");
    EXPECT_EQ(Counter(2), "No");
    // Both fighter entries belong to switched-off events, so no amount of further stepping may
    // create one.
    for (int i = 0; i < 40; ++i)
        level->Update(1.0f);
    EXPECT_EQ(Count("Fighter.txt"), 0);

    // The event that loops onto its own start switches itself off.
    level = Load(
        Timeline(Event("30", "Yes", Entry("31", Command("Loop", "30")) + Entry("40", fighter))));
    // The 31st step reaches the loop and puts the clock back to 30. The other 29 take it to 59,
    // past the entry at 40, which stays idle because its event is off.
    for (int i = 0; i < 60; ++i)
        level->Update(1.0f);
    EXPECT_EQ(Count("Fighter.txt"), 0);
    EXPECT_EQ(Counter(0), "-1"); // "No" reads as 0, then the loop entry's own count
}

TEST_F(LevelScriptTest, EventsAndEntriesThatCannotRun)
{
    // This event has no Condition node, so neither of its two entries may run.
    std::string noCondition =
        "  <_0>\n    <Count>0</Count>\n" + Entry("0", fighter) + Entry("0", fighter) + "  </_0>\n";
    // Here the event is complete, but its entry lacks the node that records whether it is done.
    std::string noDone = "  <_0>\n    <Count>0</Count>\n    <Condition>Yes</Condition>\n"
                         "    <_0>\n" +
                         fighter + "    </_0>\n  </_0>\n";
    // The condition is compared exactly: "Yes " with a trailing space does not count as "Yes".
    Load(Timeline(noCondition + noDone + Event("0", "Yes ", Entry("0", fighter)) +
                  Event("0", "No", Entry("0", fighter)) + Event("x", "Yes", Entry("y", fighter))));
    gScripting->levelScript->Update(1.0f);
    // Only the last runs: "x" and "y" read as 0.
    EXPECT_EQ(Count("Fighter.txt"), 1);
}

TEST_F(LevelScriptTest, OutlandishNumbersKeepTheClockUsable)
{
    LevelScript* level = Load(Timeline(Event("nan", "Yes", Entry("1", Command("Loop", "inf")))));
    // The entry at 1 loops to 0. The event's own start also reads as 0, which is not before the
    // loop's target, so the event switches itself off.
    level->Update(1.5f);
    EXPECT_DOUBLE_EQ(level->clock, 0.0); // "nan" and "inf" read as 0
    EXPECT_EQ(Counter(0), "-1");         // switched off, then counted down by the entry
    // Far above the range of a 32-bit integer, so the jump's remainder has to be worked out in
    // something wider. A double holds this value exactly, which allows the close comparison below.
    level->clock = 1e12;
    gInput->keys[DIK_LBRACKET] = 0x80;
    level->Update(0.0f);
    gInput->keys[DIK_LBRACKET] = 0;
    EXPECT_DOUBLE_EQ(level->clock, 1e12 - 16 + 10); // 10^12 mod 15 is 10
}

TEST_F(LevelScriptTest, ChangeLevelRequestsTheNamedState)
{
    struct LevelCase
    {
        const char* value;
        int state;
    };
    // Start state is 1, so a 1 here means that no request was made. "Level2" is not a name the
    // command knows, and the trailing space in "Empty " spoils the match.
    const LevelCase cases[] = {
        {"Empty", 0}, {"StartScreen", 8}, {"WinScreen", 9}, {"Level2", 1}, {"Empty ", 1}};
    for (const LevelCase& c : cases)
    {
        // The entry stands at time 0, so the request is made while state 1 itself is still
        // loading.
        Load(Timeline(Event("0", "Yes",
                            Entry("0", "      <ChangeLevel>\n" + Command("Level", c.value) +
                                           "      </ChangeLevel>\n"))));
        EXPECT_EQ(gStates->currentState, c.state) << c.value;
        // Takes back the request by hand, so that it is not still standing when the next case
        // loads.
        gStates->currentState = GameState::Level1;
        gStates->changePending = false;
    }
}

TEST_F(LevelScriptTest, PlaySoundBroadcastsMeteorOrWarning)
{
    Load(
        Timeline(Event("0", "Yes",
                       Entry("1", Command("PlaySound", "Meteor") + Command("PlaySound", "Warning") +
                                      Command("PlaySound", "Anything")))));
    // Drops whatever was broadcast during the load, leaving only the events of the update below.
    events.clear();
    gScripting->levelScript->Update(1.0f);
    // The order of the commands is kept, and a sound name other than "Meteor" is sent as a
    // warning.
    EXPECT_EQ(events,
              (std::vector<int>{EventCode::Meteor, EventCode::Warning, EventCode::Warning}));
}

TEST_F(LevelScriptTest, VictoryClearsEnemyShotsOnly)
{
    LevelScript* level =
        Load(Timeline(Event("0", "Yes", Entry("1", "      <Victory>\n      </Victory>\n"))));
    // Both shots come from the same Bullet archetype and differ only in faction. With the Box
    // enemy, also of faction 4, this shows that an object needs the bullet shape and faction 4 to
    // be cleared.
    GameObject* enemyShot = gFactory->Create("EnemyShot.txt");
    enemyShot->Get<Body>(ComponentTypeId::Body)->faction = 4;
    GameObject* playerShot = gFactory->Create("EnemyShot.txt");
    playerShot->Get<Body>(ComponentTypeId::Body)->faction = 5;
    GameObject* enemy = gFactory->Create("Fighter.txt");
    enemy->Get<Body>(ComponentTypeId::Body)->faction = 4;
    int changes = gSound->musicChanges;
    level->Update(1.0f);
    EXPECT_EQ(gSound->musicChanges, changes + 1);
    EXPECT_EQ(gSound->secondsA, gSound->victoryTrack.seconds);
    EXPECT_EQ(gSound->secondsB, gSound->victoryTrack.seconds);
    // Nothing is flushed after the update, so the removed shot still exists on the Pending list
    // and its pointer can be read.
    EXPECT_EQ(enemyShot->list, int(GameObjectFactory::Pending));
    EXPECT_EQ(playerShot->list, int(GameObjectFactory::Live));
    EXPECT_EQ(enemy->list, int(GameObjectFactory::Live));
}

TEST_F(LevelScriptTest, MissingTimelineGivesAStateThatRuns)
{
    content.Write("Level1.txt", "Script nowhere.xml\n");
    gStates->SetState(GameState::Level1);
    gStates->Update(0.0f);
    ASSERT_NE(gScripting->levelScript, nullptr);
    // Unlike a missing state file, which leaves no level script at all, a missing timeline gives a
    // script with an empty tree.
    EXPECT_EQ(gScripting->levelScript->tree.root.childCount, 0);
    for (int i = 0; i < 5; ++i)
        gEngine->Pass();
    // Five passes of 0.016 each: the clock runs although there is nothing on the timeline.
    EXPECT_NEAR(gScripting->levelScript->clock, 0.08, 1e-6);
}

} // namespace
} // namespace Frame
