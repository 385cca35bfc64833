/*
 * Pins down the order in which Engine initializes, updates, messages and destroys its systems.
 * ProbeSystem writes each call into a shared log and can then run a callback, so a test triggers a
 * change in the middle of a pass or broadcast and compares the log with the exact expected
 * sequence. The engine deletes the systems added to it and their destructors write to the log too,
 * so the log must outlive them; TearDown destroys them while it still exists.
 */
#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "engine/ISystem.h"
#include "engine/MessageQuit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Frame
{
namespace
{

// Records what happens to it in a shared log, and can act on its turn.
class ProbeSystem : public ISystem
{
public:
    ProbeSystem(std::string n, std::vector<std::string>& l) : name(std::move(n)), log(l) {}
    ~ProbeSystem() override { log.push_back("~" + name); }

    void SendMessage(Message* message) override
    {
        log.push_back(name + ":msg" + std::to_string(message->id));
        if (onMessage)
            onMessage(message);
    }
    void Update(float dt) override
    {
        // Exact comparison works because the test assigns the same literal; the mark shows which
        // step the engine handed to this system.
        log.push_back(name + ":update" + (dt == 0.004f ? "(slow)" : ""));
        if (onUpdate)
            onUpdate();
    }
    std::string GetName() override { return name; }
    void Initialize() override { log.push_back(name + ":init"); }

    std::string name;
    std::vector<std::string>& log;
    std::function<void()> onUpdate;
    std::function<void(Message*)> onMessage;
};

struct EngineFixture : ::testing::Test
{
    ProbeSystem* Add(const std::string& name)
    {
        auto* system = new ProbeSystem(name, log);
        engine.AddSystem(system);
        return system;
    }
    void TearDown() override { engine.DestroySystems(); }

    std::vector<std::string> log;
    Engine engine;
};

TEST_F(EngineFixture, InitializesInOrderThenSetsTheStep)
{
    float dtSeenDuringInit = -1.0f;
    Add("a");
    Add("b");
    Add("c");
    engine.dt = -1.0f;
    // No Initialize may rely on dt: it is set only after all of them ran.
    struct Spy : ISystem
    {
        Engine* e;
        float* seen;
        void Update(float) override {}
        std::string GetName() override { return "spy"; }
        void Initialize() override { *seen = e->dt; }
    };
    auto* spy = new Spy();
    spy->e = &engine;
    spy->seen = &dtSeenDuringInit;
    engine.AddSystem(spy);

    engine.InitializeSystems();
    // Still the planted -1, not 0.016, although the spy was initialized last.
    EXPECT_EQ(dtSeenDuringInit, -1.0f);
    EXPECT_FLOAT_EQ(engine.dt, 0.016f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:init", "b:init", "c:init"}));
    EXPECT_EQ(gEngine, &engine);
}

TEST_F(EngineFixture, QuitDuringAPassLetsTheRestOfThePassRun)
{
    Add("first");
    auto* second = Add("second");
    Add("third");
    engine.InitializeSystems();
    log.clear();
    second->onUpdate = [&] {
        MessageQuit quit;
        engine.Broadcast(&quit);
    };
    // Returns after a single pass: quitting takes effect only once the pass is over, so third
    // still updates after it has received the message.
    engine.GameLoop();
    EXPECT_FALSE(engine.running);
    EXPECT_EQ(log, (std::vector<std::string>{"first:update", "second:update", "first:msg1",
                                             "second:msg1", "third:msg1", "third:update"}));
}

TEST_F(EngineFixture, StepChangeReachesLaterSystemsInTheSamePass)
{
    Add("before");
    auto* changer = Add("changer");
    Add("after");
    engine.InitializeSystems();
    log.clear();
    changer->onUpdate = [&] { engine.dt = 0.004f; };
    engine.Pass();
    // Without the callback no probe sets the step again, so the second pass shows that it persists
    // from pass to pass.
    changer->onUpdate = nullptr;
    engine.Pass();
    EXPECT_EQ(log, (std::vector<std::string>{"before:update", "changer:update",
                                             "after:update(slow)", "before:update(slow)",
                                             "changer:update(slow)", "after:update(slow)"}));
}

TEST_F(EngineFixture, NestedBroadcastReachesEveryoneBeforeTheOuterOneResumes)
{
    auto* a = Add("a");
    Add("b");
    a->onMessage = [&](Message* m) {
        // The inner event comes back to this same callback; without this test it would broadcast
        // again without end.
        if (m->id != MessageId::Collision)
            return;
        EventMessage inner(MessageId::Event, EventCode::Explosion);
        engine.Broadcast(&inner);
    };
    CollisionMessage outer(MessageId::Collision, nullptr, nullptr);
    engine.Broadcast(&outer);
    // Id 4 is the inner event and id 5 the outer collision, which b receives last.
    EXPECT_EQ(log, (std::vector<std::string>{"a:msg5", "a:msg4", "b:msg4", "b:msg5"}));
    EXPECT_TRUE(engine.running);
}

TEST_F(EngineFixture, UnknownEventCodesAreDeliveredAndChangeNothing)
{
    Add("a");
    for (int code : {2, 15, 99})
    {
        EventMessage event(MessageId::Event, code);
        engine.Broadcast(&event);
    }
    EXPECT_EQ(log.size(), 3u);
    EXPECT_TRUE(engine.running);
}

// Uses its own engine instead of the fixture, whose TearDown would call DestroySystems a second
// time. The log is declared first so that it outlives the engine.
TEST(EngineDestroy, DeletesLastRegisteredFirst)
{
    std::vector<std::string> log;
    Engine engine;
    for (const char* name : {"states", "windows", "particles"})
        engine.AddSystem(new ProbeSystem(name, log));
    engine.DestroySystems();
    EXPECT_EQ(log, (std::vector<std::string>{"~particles", "~windows", "~states"}));
    // The list keeps its length, with null where a deleted system stood.
    EXPECT_EQ(engine.systems.size(), 3u);
    EXPECT_EQ(engine.systems[0], nullptr);
}

} // namespace
} // namespace Frame
