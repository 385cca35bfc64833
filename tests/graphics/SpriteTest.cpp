/*
 * Tests how sprites step through the cells of a sheet, read their archetype fields and fade out. A
 * FrameList entry gives, for the cell of the same index, the next cell and a duration in draws;
 * StepAnimation moves the cell along this list and PrepareCell turns it into texture coordinates.
 * A sprite that ends is not deleted at once: its owner goes on the factory's Pending list until
 * factory.Update deletes it, so the tests look at the owner before that call.
 */
#include "GraphicsFixture.h"

#include "graphics/AnimationLibrary.h"
#include "objects/ComponentTypeId.h"

#include <sstream>

using namespace Frame;

TEST(Sprite, AnimationSteppingShowsEachCellForItsDuration)
{
    GraphicsWorld world;
    world.Start();
    GameObject* object = new GameObject();
    auto* sprite = new Sprite();
    sprite->animated = true;
    sprite->columns = 2;
    sprite->rows = 1;
    sprite->frames = {{1, 5}, {0, 5}};
    object->AddComponent(ComponentTypeId::Sprite, sprite);
    std::vector<int> shown;
    for (int draw = 0; draw < 25; ++draw)
    {
        shown.push_back(sprite->cell);
        ASSERT_TRUE(sprite->StepAnimation());
    }
    // The first showing of cell 0 lasts 10 draws; after that each cell lasts the 5 of its entry,
    // so 25 draws split into 10 + 5 + 5 + 5.
    std::vector<int> expected(10, 0);
    expected.insert(expected.end(), 5, 1);
    expected.insert(expected.end(), 5, 0);
    expected.insert(expected.end(), 5, 1);
    EXPECT_EQ(shown, expected);
    world.factory.Update(0);
    delete object;
}

TEST(Sprite, AnimationEndDestroysTheOwnerAndSkipsThatDraw)
{
    GraphicsWorld world;
    world.Start();
    GameObject* object = new GameObject();
    auto* transform = new Transform();
    object->AddComponent(ComponentTypeId::Transform, transform);
    auto* sprite = new Sprite();
    sprite->size = Vector2{10, 10};
    sprite->animated = true;
    // A next of -1 ends the animation. With ticks at 2 the first frame still draws the sprite, and
    // the second destroys its owner instead of drawing.
    sprite->frames = {{-1, 3}};
    sprite->ticks = 2;
    object->AddComponent(ComponentTypeId::Sprite, sprite);
    object->InitializeComponents();
    world.Frame();
    EXPECT_EQ(world.recording->draws.size(), 1u);
    EXPECT_EQ(world.recording->draws[0].role, QuadBuffer::Cell);
    world.Frame();
    EXPECT_TRUE(world.recording->draws.empty());
    EXPECT_EQ(object->list, int(GameObjectFactory::Pending));
    // A further draw before the factory deletes it neither destroys again nor reads a frame.
    world.Frame();
    world.factory.Update(0);
    EXPECT_TRUE(world.graphics.sprites.empty());
}

TEST(Sprite, CellsWithoutEntriesHoldStill)
{
    struct Case
    {
        FrameList frames;
        int cell;
    };
    // In turn: no entries, a next past the end of the list, a negative next other than -1, and a
    // current cell without an entry. Each has to keep its cell and go on being drawn.
    const Case cases[] = {{{}, 0}, {{{7, 1}}, 0}, {{{-5, 1}}, 0}, {{{0, 1}}, 3}};
    for (const Case& c : cases)
    {
        Sprite sprite;
        sprite.frames = c.frames;
        sprite.cell = c.cell;
        sprite.ticks = 1;
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(sprite.StepAnimation());
        EXPECT_EQ(sprite.cell, c.cell);
    }
}

TEST(Sprite, CellTextureWindow)
{
    GraphicsWorld world;
    world.Start();
    Sprite sprite;
    sprite.columns = 4;
    sprite.rows = 2;
    // Cell 5 of a 4 x 2 sheet is column 5 % 4 = 1 and row 5 / 4 = 1, so u runs from 0.25 to 0.5
    // and v from 1.0 at the bottom to 0.5.
    sprite.cell = 5;
    sprite.PrepareCell();
    const QuadVertex* v = world.graphics.cellQuad->vertices;
    EXPECT_FLOAT_EQ(v[0].u, 0.25f);
    EXPECT_FLOAT_EQ(v[0].v, 1.0f);
    EXPECT_FLOAT_EQ(v[3].u, 0.5f);
    EXPECT_FLOAT_EQ(v[3].v, 0.5f);
    sprite.columns = 0; // a broken sheet shows whole instead of dividing by zero
    sprite.PrepareCell();
    EXPECT_FLOAT_EQ(v[3].u, 1.0f);
}

TEST(Sprite, ArchetypeFields)
{
    GraphicsWorld world;
    world.graphics.animations->library["Spin.txt"] = {{1, 4}, {0, 4}};
    {
        Sprite sprite;
        // In order: texture, animation, scrolling, depth, width, height, four colour values,
        // columns, rows. Depth 2 is stored as -2, and the word left over shows that exactly these
        // fields were read.
        std::istringstream in("Assets/Ship.png Spin.txt 1 2 64 32 0.5 0.25 1 0.75 4 2 Next");
        sprite.Serialize(in);
        EXPECT_EQ(sprite.textureName, "Assets/Ship.png");
        EXPECT_TRUE(sprite.animated);
        EXPECT_TRUE(sprite.scrolling);
        EXPECT_FLOAT_EQ(sprite.depth, -2.0f);
        EXPECT_FLOAT_EQ(sprite.size.x, 64.0f);
        EXPECT_FLOAT_EQ(sprite.color[3], 0.75f);
        EXPECT_EQ(sprite.columns, 4);
        EXPECT_EQ(sprite.rows, 2);
        EXPECT_EQ(sprite.frames.size(), 2u);
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "Next");
    }
    {
        Sprite sprite;
        // With 0 for the animation the line has no columns and rows, so reading must stop after
        // the four colour values.
        std::istringstream in("Assets/Ship.png 0 0 1 64 32 1 1 1 1 Body");
        sprite.Serialize(in);
        EXPECT_FALSE(sprite.animated);
        std::string rest;
        in >> rest;
        EXPECT_EQ(rest, "Body");
    }
    // An animation that was never loaded gives an empty list and leaves the library alone.
    Sprite sprite;
    std::istringstream in("a Unknown.txt 0 0 1 1 1 1 1 1 1 1");
    sprite.Serialize(in);
    EXPECT_TRUE(sprite.frames.empty());
    // count is used because operator[] would insert the name it looks for.
    EXPECT_EQ(world.graphics.animations->library.count("Unknown.txt"), 0u);
}

TEST(Sprite, AnimationFiles)
{
    TempContent content;
    struct Case
    {
        const char* text;
        FrameList expected;
    };
    // A file holds a count, then duration and next for each frame, the reverse of the order in
    // FrameList: 5 1 becomes {1, 5}. A negative count or a word gives no frames. A count that is
    // too big keeps the complete pairs, so the lone 7 is dropped.
    const Case cases[] = {
        {"2 5 1 7 0", {{1, 5}, {0, 7}}}, {"-3 5 1", {}}, {"99999999999 5 1 7", {{1, 5}}},
        {"3 5 1 6 2", {{1, 5}, {2, 6}}}, {"junk", {}},
    };
    AnimationLibrary library;
    for (const Case& c : cases)
    {
        content.Write("Anim.txt", c.text);
        library.LoadAnimation("Anim.txt");
        const FrameList& got = library.FindAnimation("Anim.txt");
        ASSERT_EQ(got.size(), c.expected.size()) << c.text;
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].next, c.expected[i].next) << c.text;
            EXPECT_EQ(got[i].duration, c.expected[i].duration) << c.text;
        }
    }
    library.LoadAnimation("Missing.txt");
    EXPECT_TRUE(library.FindAnimation("Missing.txt").empty());
}

TEST(Sprite, FadingSpriteGrowsFadesAndGoes)
{
    TempContent content;
    content.Write("LivesPickUp.txt",
                  "Transform 5 6 0 1\nSprite Assets/x.png 0 0 1 40 20 1 1 1 1\n");
    GraphicsWorld world;
    world.Start();
    Sprite* sprite = world.graphics.animations->SpawnFadingSprite("LivesPickUp.txt");
    ASSERT_NE(sprite, nullptr);
    GameObject* owner = sprite->owner;
    EXPECT_EQ(world.graphics.sprites.size(), 1u);
    float dt = 0.1f;
    // Each update multiplies the size by 1.3 and tests the age before adding dt: these three calls
    // see 0, 0.1 and 0.2, and the fourth sees 0.3 and starts the fade.
    for (int i = 0; i < 3; ++i)
        world.graphics.animations->UpdateFading(dt);
    EXPECT_NEAR(sprite->size.y, 20.0f * 1.3f * 1.3f * 1.3f, 1e-3);
    EXPECT_FLOAT_EQ(sprite->color[3], 1.0f); // age 0.2 is not past 0.2 yet
    world.graphics.animations->UpdateFading(dt);
    EXPECT_NEAR(sprite->color[3], 0.6f, 1e-5);
    for (int i = 0; i < 5 && !world.graphics.animations->fading.empty(); ++i)
        world.graphics.animations->UpdateFading(dt);
    EXPECT_TRUE(world.graphics.animations->fading.empty());
    EXPECT_EQ(owner->list, int(GameObjectFactory::Pending));
    world.factory.Update(0);
    EXPECT_TRUE(world.graphics.sprites.empty());
}

TEST(Sprite, DestroyedFadingSpriteLeavesTheList)
{
    TempContent content;
    content.Write("Pop.txt", "Transform 0 0 0 1\nSprite a 0 0 1 4 4 1 1 1 1\n");
    GraphicsWorld world;
    world.Start();
    ASSERT_NE(world.graphics.animations->SpawnFadingSprite("Pop.txt"), nullptr);
    world.factory.DestroyAll();
    world.factory.Update(0);
    EXPECT_TRUE(world.graphics.animations->fading.empty());
    // No check follows: had the list kept the deleted sprite, this call would use freed memory.
    world.graphics.animations->UpdateFading(0.016f);
}
