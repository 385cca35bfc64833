/*
 * Drives the object factory with small text files written into a temporary working directory and
 * checks the objects, ids and lists that come out. A probe component registered under id 50 logs
 * its initialisation and its deletion, so component lifetimes can be read off as strings.
 * Destruction takes two steps, marking an object and then running the factory's update, and the
 * tests look at the state between the two. The final test needs no files: it initialises a
 * hand-built object.
 */
#include "objects/Camera.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/StreamRead.h"
#include "objects/Transform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace Frame
{
namespace
{

namespace fs = std::filesystem;

// A component that logs its life, standing in for the ones other subsystems register.
std::vector<std::string>* gProbeLog = nullptr;
struct Probe : GameObjectComponent
{
    // The tag is the construction order since SetUp reset the counter, so init0 and delete1 each
    // name one particular probe.
    Probe() : tag(counter++) {}
    void Initialize() override { gProbeLog->push_back("init" + std::to_string(tag)); }
    void Serialize(std::istream& stream) override
    {
        StreamRead(stream, a);
        StreamRead(stream, b);
    }
    // Writes through the global pointer, so probes have to die while the fixture's log still
    // exists.
    ~Probe() override { gProbeLog->push_back("delete" + std::to_string(tag)); }
    int tag;
    int a = -1;
    int b = -1;
    static int counter;
};
int Probe::counter = 0;

class FactoryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps this directory apart from that of another test process running at
        // the same time.
        dir = fs::temp_directory_path() / ("duskfold-factory-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        previous = fs::current_path();
        // Relative names such as Ship.txt now mean the same file to Write and to the factory.
        fs::current_path(dir);
        gProbeLog = &log;
        Probe::counter = 0;
        ComponentRegistry::Register(
            "Probe", 50, []() -> GameObjectComponent* { return new Probe(); }, true);
        factory = new GameObjectFactory();
    }
    void TearDown() override
    {
        // Deletion is deferred, so marking alone would leave the objects in place; the update
        // deletes them while the log can still take their entries.
        factory->DestroyAll();
        factory->Update(0.0f);
        delete factory;
        // Step out first, so that the process is not left with a working directory that no longer
        // exists.
        fs::current_path(previous);
        fs::remove_all(dir);
    }
    void Write(const std::string& name, const std::string& text)
    {
        // The stream is a temporary, closed at the end of the statement, so the factory can read
        // the file at once. Binary mode keeps line ends and junk bytes as given.
        std::ofstream(name, std::ios::binary) << text;
    }

    fs::path dir, previous;
    std::vector<std::string> log;
    GameObjectFactory* factory = nullptr;
};

TEST_F(FactoryTest, BuildsComponentsInFileOrderAndInitializesThemOnce)
{
    // Three keywords among unknown words give three components; the word junk and its neighbours
    // build nothing.
    Write("Ship.txt", "Transform 10 20 1.5708 2\n  junk words here\nProbe 3 4 Transform 0 0 0 0");
    GameObject* ship = factory->Create("Ship.txt");
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->name, "Ship.txt");
    ASSERT_EQ(ship->components.size(), 3u);
    auto* t = ship->Get<Transform>(ComponentTypeId::Transform);
    EXPECT_EQ(t, ship->components[0]); // the first of two transforms
    EXPECT_FLOAT_EQ(t->position.x, 10.0f);
    EXPECT_FLOAT_EQ(t->position.y, 20.0f);
    EXPECT_FLOAT_EQ(t->rotation, 1.5708f);
    EXPECT_EQ(t->side, 2);
    auto* probe = ship->Get<Probe>(50);
    EXPECT_EQ(probe->owner, ship);
    EXPECT_EQ(probe->a, 3);
    EXPECT_EQ(probe->b, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"init0"}));
}

TEST_F(FactoryTest, IdsOnlyGrowAndMissingFilesUseNone)
{
    Write("A.txt", "");
    GameObject* first = factory->Create("A.txt");
    EXPECT_EQ(factory->Create("Missing.txt"), nullptr);
    // The first object took id 0 and the failed call took none. Emptying the factory does not wind
    // the counter back, so the second object gets 1.
    EXPECT_EQ(factory->nextId, 1);
    factory->DestroyAll();
    factory->Update(0.0f);
    GameObject* second = factory->Create("A.txt");
    EXPECT_EQ(first == nullptr, false);
    EXPECT_EQ(second->id, 1);
    EXPECT_TRUE(second->components.empty());
}

TEST_F(FactoryTest, FilesAreReadOnceUntilTheCacheIsCleared)
{
    Write("P.txt", "Probe 1 2");
    GameObject* first = factory->Create("P.txt");
    // Without effect on the next Create: the second object still has one probe with a = 1, from
    // the text read first.
    Write("P.txt", "Probe 7 8 Probe 9 9");
    fs::remove("Gone.txt");
    EXPECT_EQ(factory->Create("Gone.txt"), nullptr);
    Write("Gone.txt", "Probe 3 3");
    GameObject* second = factory->Create("P.txt");
    ASSERT_EQ(second->components.size(), 1u);
    EXPECT_EQ(static_cast<Probe*>(second->components[0])->a, 1);
    EXPECT_EQ(factory->Create("Gone.txt"), nullptr) << "a missing file stays missing too";
    EXPECT_EQ(factory->nextId, 2);

    // Drops the remembered text and the remembered absence alike: P.txt now yields two probes and
    // Gone.txt an object.
    factory->archetypes.Clear();
    GameObject* third = factory->Create("P.txt");
    ASSERT_EQ(third->components.size(), 2u);
    EXPECT_EQ(static_cast<Probe*>(third->components[1])->b, 9);
    EXPECT_NE(factory->Create("Gone.txt"), nullptr);
    EXPECT_NE(first, third);
}

TEST_F(FactoryTest, DestructionIsDeferredAndHappensOnce)
{
    Write("P.txt", "Probe 1 2 Probe 5 6");
    GameObject* object = factory->Create("P.txt");
    GameObject* other = factory->Create("P.txt");
    // Discards the init entries of probes 0 to 3, leaving room for deletions only.
    log.clear();
    DestroyObject(object);
    // The repeated call must change nothing: live stays at 1 and pending does not reach 2.
    DestroyObject(object);
    EXPECT_EQ(factory->liveObjects.count, 1);
    EXPECT_EQ(factory->pendingObjects.count, 1);
    EXPECT_EQ(object->components.size(), 2u); // still valid until the factory's turn
    EXPECT_TRUE(log.empty());
    factory->Update(0.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"delete0", "delete1"}));
    EXPECT_EQ(factory->pendingObjects.count, 0);
    EXPECT_EQ(factory->liveObjects.first, other);
}

TEST_F(FactoryTest, LiveListKeepsCreationOrderAcrossRemovals)
{
    Write("E.txt", "");
    std::vector<GameObject*> objects;
    for (int i = 0; i < 4; ++i)
        objects.push_back(factory->Create("E.txt"));
    // Taking a middle and the last element tests both the neighbour links and the list's end: 0,
    // 1, 2, 3 becomes 0, 2.
    DestroyObject(objects[1]);
    DestroyObject(objects[3]);
    std::vector<int> ids;
    for (GameObject* o = factory->liveObjects.first; o; o = o->newer)
        ids.push_back(o->id);
    EXPECT_EQ(ids, (std::vector<int>{0, 2}));
    EXPECT_EQ(factory->liveObjects.last, objects[2]);
}

struct BadFile
{
    const char* label;
    std::string text;
    size_t components;
};

TEST_F(FactoryTest, ModderMistakesGivePartialObjectsNeverACrash)
{
    std::string junk(4096, '\0');
    // A fixed seed gives the same junk bytes on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& c : junk)
        c = char(random());
    const BadFile cases[] = {
        {"empty", "", 0},
        {"only whitespace", " \n\t\r\n ", 0},
        {"word where a number belongs", "Transform 1 two 3 4 Probe 1 2", 1},
        {"file ends inside a component", "Probe 7", 1},
        {"misspelt keyword skips its fields", "Transfrom 1 2 3 4 Probe 1 2", 1},
        {"last token without newline", "Probe 1 2", 1},
        {"binary junk", junk, 0},
        {"turret without a body", "Turret Missing.txt Probe 1 2", 1},
        {"turret with no file name", "Turret", 0},
        {"nan and inf are not numbers", "Transform nan inf 0 0", 1},
    };
    int n = 0;
    for (const BadFile& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Each case needs a fresh name, because the factory would answer a known one from its
        // cache.
        const std::string file = "Bad" + std::to_string(n++) + ".txt";
        Write(file, c.text);
        GameObject* object = factory->Create(file);
        ASSERT_NE(object, nullptr);
        EXPECT_EQ(object->components.size(), c.components);
    }
}

TEST_F(FactoryTest, TenMegabyteFileIsReadToTheEnd)
{
    std::string big;
    big.reserve(10 << 20);
    while (big.size() < (10u << 20))
        big += "filler words that are not keywords\n";
    // The only keyword comes last, so a reader that stopped early would build no component.
    big += "Probe 8 9";
    Write("Big.txt", big);
    GameObject* object = factory->Create("Big.txt");
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->components.size(), 1u);
    EXPECT_EQ(object->Get<Probe>(50)->b, 9);
}

TEST_F(FactoryTest, DirectoryInsteadOfFileGivesAnEmptyObjectOrNull)
{
    fs::create_directories("Folder.txt");
    GameObject* object = factory->Create("Folder.txt");
    // Opening a directory as a stream behaves differently between standard libraries, so either
    // outcome is accepted.
    if (object)
    {
        EXPECT_TRUE(object->components.empty());
    }
}

TEST(Camera, WithoutTransformKeepsNull)
{
    GameObjectFactory factory;
    GameObject object;
    auto* camera = new Camera();
    // No transform is added, so initialisation has none to find.
    object.AddComponent(ComponentTypeId::Camera, camera);
    object.InitializeComponents();
    EXPECT_EQ(camera->transform, nullptr);
}

} // namespace
} // namespace Frame
