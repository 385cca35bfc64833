#include "GraphicsFixture.h"

#include "graphics/Effect.h"
#include "objects/ComponentTypeId.h"

#include <cmath>

using namespace Frame;

namespace
{

// Stands in for a Body: drawing only asks whether the owner has one.
class FakeBody : public GameObjectComponent
{
};

std::vector<float> DrawnXs(const RecordingDevice& device)
{
    std::vector<float> xs;
    for (const RecordingDevice::Draw& d : device.draws)
        xs.push_back(std::round(d.X()));
    return xs;
}

} // namespace

TEST(Drawing, SideShiftAndCulling)
{
    struct Case
    {
        int state;
        float x;
        int side;
        std::vector<float> drawnAt;
    };
    const Case cases[] = {
        {1, 150, 0, {350}},    {1, 200, 0, {}},         {1, -100, 1, {-300}}, {1, 500, 3, {500}},
        {1, 150.7f, 0, {350}}, {1, 0, 2, {0}},          {0, 150, 0, {150}},   {0, 500, 1, {500}},
        {1, 50, 0, {250}},     {1, -199.5f, 1, {-400}},
    };
    for (const Case& c : cases)
    {
        GraphicsWorld world;
        world.Start();
        world.states.currentState = c.state;
        world.AddSprite(c.x, 0, c.side);
        world.Frame();
        EXPECT_EQ(DrawnXs(*world.recording), c.drawnAt)
            << "state " << c.state << " x " << c.x << " side " << c.side;
    }
}

TEST(Drawing, SideTwoWithBodyDrawsBothHalvesSecondCopyFirst)
{
    GraphicsWorld world;
    world.Start();
    world.states.currentState = 2;
    GameObject object;
    auto* transform = new Transform();
    transform->position = Vector2{30.0f, 0.0f};
    transform->side = 2;
    object.AddComponent(ComponentTypeId::Transform, transform);
    object.AddComponent(ComponentTypeId::Body, new FakeBody());
    auto* sprite = new Sprite();
    sprite->size = Vector2{10, 10};
    sprite->textureName = "none";
    object.AddComponent(ComponentTypeId::Sprite, sprite);
    sprite->Initialize();
    world.Frame();
    EXPECT_EQ(DrawnXs(*world.recording), (std::vector<float>{230, -170}));
}

TEST(Drawing, ParentAddsItsPlaceAndTurnAfterTheShift)
{
    GraphicsWorld world;
    world.Start();
    world.states.currentState = 1;
    Transform parent;
    parent.position = Vector2{10.6f, 20.2f};
    parent.rotation = 1.0f;
    Sprite* sprite = world.AddSprite(5, 5, 0, 10, 10);
    sprite->transform->parent = &parent;
    sprite->transform->rotation = 0.5f;
    world.Frame();
    ASSERT_EQ(world.recording->draws.size(), 1u);
    const RecordingDevice::Draw& d = world.recording->draws[0];
    EXPECT_FLOAT_EQ(d.X(), 215.0f);
    EXPECT_FLOAT_EQ(d.Y(), 25.0f);
    // The first row of the world matrix is size x times (cos, sin) of the total turn.
    EXPECT_NEAR(d.worldViewProj.m[0][0] * 400.0f, 10.0f * std::cos(1.5f), 1e-3);
}

TEST(Drawing, DepthRangeAndInvisibleSprites)
{
    GraphicsWorld world;
    world.Start();
    Sprite* hidden = world.AddSprite(0, 0, 0);
    hidden->visible = false;
    world.AddSprite(0, 0, 0)->depth = 91.0f;
    world.Frame();
    ASSERT_EQ(world.recording->draws.size(), 1u);
    // z = 91 lands beyond the far plane (clip depth above 1), so the device clips it away.
    float clip[4];
    world.recording->draws[0].worldViewProj.TransformPoint(0, 0, 0, clip);
    EXPECT_GT(clip[2] / clip[3], 1.0f);
    world.graphics.viewProjection.TransformPoint(0, 0, 90, clip);
    EXPECT_NEAR(clip[2], 1.0f, 1e-5);
    world.graphics.viewProjection.TransformPoint(0, 0, -11, clip);
    EXPECT_NEAR(clip[2], 0.0f, 1e-5);
}

TEST(Drawing, BarShowsOneClampedColumn)
{
    struct Case
    {
        float value, left, right;
    };
    const Case cases[] = {
        {150, 0.99f, 1.0f}, {-5, 0.0f, 0.01f}, {42.5f, 0.425f, 0.435f}, {NAN, 0.0f, 0.01f}};
    for (const Case& c : cases)
    {
        GraphicsWorld world;
        world.Start();
        Sprite* bar = world.AddSprite(0, 0, 0);
        world.recording->ClearLog();
        world.graphics.SetupCamera();
        world.graphics.DrawBar(bar, c.value);
        ASSERT_EQ(world.recording->draws.size(), 1u);
        const QuadVertex* v = world.recording->draws[0].vertices;
        EXPECT_EQ(world.recording->draws[0].role, QuadBuffer::Window);
        EXPECT_NEAR(v[0].u, c.left, 1e-6) << c.value;
        EXPECT_NEAR(v[2].u, c.right, 1e-6) << c.value;
        EXPECT_FLOAT_EQ(v[0].v, 1.0f);
        EXPECT_FLOAT_EQ(v[1].v, 0.0f);
    }
}

TEST(Drawing, BackgroundsScrollPerFrameUnlessPaused)
{
    GraphicsWorld world;
    world.Start();
    Sprite* back = world.AddSprite(0, 0, 0, 400, 800);
    Sprite* front = world.AddSprite(0, 0, 0, 400, 800);
    world.graphics.humanBackground = back;
    world.graphics.frontAlienBackground = front;
    world.Frame();
    // The layers are drawn once each, by their own step, from the window before this frame's move.
    ASSERT_EQ(world.recording->draws.size(), 2u);
    EXPECT_FLOAT_EQ(world.recording->draws[0].vertices[0].v, 0.0f);
    EXPECT_FLOAT_EQ(world.recording->draws[0].vertices[1].v, 1.0f);
    EXPECT_FLOAT_EQ(back->scrollStart, 1.8f);
    EXPECT_FLOAT_EQ(front->scrollEnd, 802.1f);
    world.Frame();
    EXPECT_NEAR(world.recording->draws[0].vertices[0].v, 1.8f / 800.0f, 1e-6);

    world.physics.paused = true;
    world.Frame();
    EXPECT_EQ(world.recording->draws.size(), 2u);
    EXPECT_FLOAT_EQ(back->scrollStart, 3.6f);
}

TEST(Drawing, BossBarWithoutMaximumIsEmpty)
{
    GraphicsWorld world;
    world.Start();
    world.graphics.alienBossBarSprite = world.AddSprite(0, 0, 3);
    world.Frame();
    ASSERT_EQ(world.recording->draws.size(), 1u);
    EXPECT_FLOAT_EQ(world.recording->draws[0].vertices[0].u, 0.0f);
    world.graphics.alienBossMaxHp = 200;
    world.graphics.alienBossHp = 50;
    world.Frame();
    EXPECT_FLOAT_EQ(world.recording->draws[0].vertices[0].u, 0.25f);
}

TEST(Drawing, WarningPulsesThenHostilesFollow)
{
    GraphicsWorld world;
    world.Start();
    Sprite* warning = world.AddSprite(0, 0, 3);
    Sprite* hostiles = world.AddSprite(0, 0, 3);
    hostiles->textureName = "Assets/HUD/HostilesDetected.png";
    hostiles->visible = false;
    world.graphics.warningSprite = warning;
    world.graphics.hostilesSprite = hostiles;
    world.graphics.warningTime = 0.03f;
    world.graphics.hostilesTime = 0.02f;

    world.Frame(0.016f);
    // Drawn by the general pass and again by its banner step.
    EXPECT_EQ(world.recording->draws.size(), 2u);
    EXPECT_NEAR(warning->color[3], std::sin(0.014f * 5.0f) * 0.4f + 0.5f, 1e-5);
    EXPECT_FALSE(hostiles->visible);

    // The warning's time runs out in its own step; the hostiles step after it takes over at once.
    world.Frame(0.016f);
    EXPECT_TRUE(hostiles->visible);
    EXPECT_NEAR(hostiles->color[3], std::sin(0.004f * 5.0f) * 0.4f + 0.5f, 1e-5);
    world.Frame(0.016f);
    EXPECT_FALSE(warning->visible);
    world.Frame(0.016f);
    EXPECT_FALSE(hostiles->visible);

    world.physics.paused = true;
    float alpha = hostiles->color[3];
    world.Frame(0.016f);
    EXPECT_FLOAT_EQ(hostiles->color[3], alpha);
    EXPECT_FLOAT_EQ(world.graphics.hostilesTime, -0.012f);
}

TEST(Drawing, DeviceLossSkipsFramesUntilReset)
{
    GraphicsWorld world;
    world.Start();
    world.AddSprite(0, 0, 0);
    RecordingDevice& device = *world.recording;
    EXPECT_EQ(device.states[int(RenderState::AlphaRef)], 20u);
    int resets = device.resets;

    world.graphics.MarkDeviceLost();
    device.statuses = {DeviceStatus::Lost, DeviceStatus::NotReset, DeviceStatus::Ok};
    int presents = device.presents;
    world.Frame();
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(device.presents, presents);
    EXPECT_TRUE(world.graphics.deviceLost);

    world.Frame();
    EXPECT_EQ(device.resets, resets + 1);
    EXPECT_FALSE(world.graphics.deviceLost);
    EXPECT_EQ(device.draws.size(), 1u);
    EXPECT_EQ(device.presents, presents + 1);
    EXPECT_EQ(device.states[int(RenderState::AlphaRef)], 1u);

    // A present reporting loss starts the lost state; a failed reset keeps it.
    device.loseOnPresent = true;
    world.Frame();
    EXPECT_TRUE(world.graphics.deviceLost);
    device.loseOnPresent = false;
    device.statuses = {DeviceStatus::NotReset, DeviceStatus::NotReset};
    world.Frame();
    EXPECT_TRUE(world.graphics.deviceLost);
    EXPECT_TRUE(device.draws.empty());

    // A scene that cannot begin draws nothing but still presents.
    device.failBeginScene = true;
    presents = device.presents;
    world.Frame();
    EXPECT_TRUE(device.draws.empty());
    EXPECT_EQ(device.presents, presents + 1);
}

TEST(Drawing, ResolutionStretchesTheSameWorld)
{
    GraphicsWorld world;
    world.Start();
    world.graphics.ChangeResolution(1280, 960);
    EXPECT_FLOAT_EQ(world.graphics.pixelScale, 1.6f);
    EXPECT_EQ(world.recording->backWidth, 1280);
    world.AddSprite(100, 0, 0);
    world.Frame();
    ASSERT_EQ(world.recording->draws.size(), 1u);
    EXPECT_FLOAT_EQ(world.recording->draws[0].X(), 100.0f);
    EXPECT_FLOAT_EQ(world.graphics.viewSize[0], 800.0f);

    world.graphics.LeaveFullScreen();
    EXPECT_FALSE(world.graphics.fullScreen);
    EXPECT_TRUE(world.recording->windowed);
}

TEST(Drawing, MissingBasicEffectFallsBackToPlainShading)
{
    TempContent content;
    content.Write("Shaders/Basic.fx", "@technique Technique0\n@pass P0\n@vertex\nvoid main(){}\n");
    GraphicsWorld world;
    world.Start();
    EXPECT_EQ(world.graphics.effects[0], nullptr);
    world.AddSprite(0, 0, 0);
    world.Frame();
    ASSERT_EQ(world.recording->draws.size(), 1u);
    EXPECT_TRUE(world.recording->draws[0].fallback);
}

TEST(Drawing, EffectFileParsing)
{
    struct Case
    {
        const char* text;
        bool ok;
    };
    const Case cases[] = {
        {"@technique Technique0\n@pass P0\n@vertex\nA\n@fragment\nB\n@end\n", true},
        {"# note\n\n@technique T\n@pass P\n@vertex\nA\n@fragment\nB\n", true},
        {"", false},
        {"@pass P0\n@vertex\nA\n@fragment\nB\n", false},
        {"@technique T\n@pass P\n@vertex\nA\n", false},
        {"@technique T\nstray text\n", false},
        {"@technique T\n@pass P\n@geometry\n", false},
    };
    for (const Case& c : cases)
    {
        Effect effect;
        std::string error;
        EXPECT_EQ(effect.Parse(c.text, error), c.ok) << c.text << " -> " << error;
    }
    Effect effect;
    std::string error;
    ASSERT_TRUE(effect.Parse(cases[0].text, error));
    EXPECT_FALSE(effect.SetTechnique("Technique1"));
    EXPECT_EQ(effect.Begin(), 0u);
    EXPECT_TRUE(effect.SetTechnique("Technique0"));
    EXPECT_EQ(effect.Begin(), 1u);
    EXPECT_EQ(effect.techniques[0].passes[0].vertexSource, "A\n");
}
