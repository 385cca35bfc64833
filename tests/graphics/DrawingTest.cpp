/*
 * Drives whole frames of the graphics layer against a RecordingDevice and checks what it was asked
 * to draw. A test starts a GraphicsWorld, sets up sprites and shared state such as currentState,
 * the pause flag or the player, runs Frame and reads the logged draws. Scroll positions, banner
 * times, fades and a lost device carry over from one frame to the next, so the order of the Frame
 * calls matters. The effect parser is tested alone, without a world.
 */
#include "GraphicsFixture.h"

#include "graphics/Effect.h"
#include "objects/ComponentTypeId.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"

#include <cmath>

using namespace Frame;

namespace
{

// A game object with a transform at (x, 0), a body and a registered sprite.
Sprite* AddObject(GameObject& object, float x, int side, Body* body, float height)
{
    auto* transform = new Transform();
    transform->position = Vector2{x, 0.0f};
    transform->side = side;
    object.AddComponent(ComponentTypeId::Transform, transform);
    object.AddComponent(ComponentTypeId::Body, body);
    auto* sprite = new Sprite();
    sprite->size = Vector2{10.0f, height};
    object.AddComponent(ComponentTypeId::Sprite, sprite);
    sprite->Initialize();
    return sprite;
}

// The order of the draws is kept, so a test can also check what is drawn first. The log covers the
// latest frame, and rounding to whole units hides small float errors.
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
    // In state 1, side 0 moves right by 200 and side 1 left by 200, while sides 2 and 3 stay put.
    // 150.7 lands on 350 and -199.5 on -400, so positions go down to a whole unit; rounding
    // towards zero would give -399. An x of 200 on side 0 would land on the right edge, 400, and
    // is culled. In state 0 nothing is shifted, and 500 is still drawn.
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

// The object appears once in each half: 30 + 200 = 230, then 30 - 200 = -170. The comparison fixes
// that order too.
TEST(Drawing, SideTwoWithBodyDrawsBothHalvesSecondCopyFirst)
{
    GraphicsWorld world;
    world.Start();
    world.states.currentState = 2;
    GameObject object;
    AddObject(object, 30.0f, 2, new Body(), 10.0f);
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
    // 5 + 200 for side 0 + 10.6 from the parent is 215.6, taken down to 215; likewise 5 + 20.2 =
    // 25.2 gives 25.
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
    // The depth range runs from z = -11, mapped to 0, to z = 90, mapped to 1. So z = 91 comes to
    // 102 / 101, just above 1.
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
    // The bar shows a strip of the texture 0.01 wide. Its left edge is value / 100, held between 0
    // and 0.99, so 42.5 gives 0.425 to 0.435 and 150 gives 0.99 to 1. NaN fails every ordered
    // comparison and still has to end up at the empty end.
    const Case cases[] = {
        {150, 0.99f, 1.0f}, {-5, 0.0f, 0.01f}, {42.5f, 0.425f, 0.435f}, {NAN, 0.0f, 0.01f}};
    for (const Case& c : cases)
    {
        GraphicsWorld world;
        world.Start();
        Sprite* bar = world.AddSprite(0, 0, 0);
        // DrawBar is called on its own, outside a frame, so the log is cleared and the camera set
        // up by hand first.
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
    // The human layer moves 1.8 units a frame and the front alien layer 2.1, which takes its end
    // from 800 to 802.1.
    EXPECT_FLOAT_EQ(back->scrollStart, 1.8f);
    EXPECT_FLOAT_EQ(front->scrollEnd, 802.1f);
    world.Frame();
    EXPECT_NEAR(world.recording->draws[0].vertices[0].v, 1.8f / 800.0f, 1e-6);

    // A pause stops the movement but not the drawing: both layers are still drawn, and the start
    // stays at two steps, 3.6.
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
    // No maximum has been set yet, so the bar must start at 0 instead of using a division by zero.
    // Further down, 50 / 200 gives 0.25.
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
    // The time left is 0.03 - 0.016 = 0.014. The alpha follows the sine of five times that,
    // swinging around 0.5 by at most 0.4, which gives about 0.528 here.
    EXPECT_NEAR(warning->color[3], std::sin(0.014f * 5.0f) * 0.4f + 0.5f, 1e-5);
    EXPECT_FALSE(hostiles->visible);

    // The warning's time runs out in its own step; the hostiles step after it takes over at once.
    world.Frame(0.016f);
    // The warning falls to -0.002 in this frame while the hostiles time goes from 0.02 to 0.004,
    // so the second banner starts counting only once the first has run out.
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
    // The hostiles banner ran out at 0.02 - 2 * 0.016 = -0.012. Neither the frame after that nor
    // the paused one counts it down further.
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
    // The first frame meets Lost and neither draws nor presents. The second meets NotReset, resets
    // once, and draws and presents in the same frame.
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
    // A reset leaves the alpha reference at 1, not at the 20 seen after the start.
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
    // The device is still marked lost from the step above, so this frame has to recover before it
    // can present.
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
    // 1280 / 800 = 1.6. The back buffer grows, but the world stays 800 units wide, so a sprite at
    // 100 is still drawn at 100.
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
    // The text has no @fragment section, so it doesn't parse and the effect slot stays null. It
    // must be written before Start, which loads the effects.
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
    // Comment lines, blank lines and a missing @end are accepted. The rejected texts are an empty
    // file, a pass outside a technique, a vertex section without a fragment one, stray text
    // outside the sections and an unknown directive.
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
    // Begin returns the number of passes in the chosen technique. An unknown name selects nothing,
    // so Begin gives 0; Technique0 has one pass.
    EXPECT_FALSE(effect.SetTechnique("Technique1"));
    EXPECT_EQ(effect.Begin(), 0u);
    EXPECT_TRUE(effect.SetTechnique("Technique0"));
    EXPECT_EQ(effect.Begin(), 1u);
    EXPECT_EQ(effect.techniques[0].passes[0].vertexSource, "A\n");
}

TEST(Drawing, PlayerHudAndParticlesInTheMenuState)
{
    GraphicsWorld world;
    world.Start();
    ParticleSystem particles;
    particles.Initialize();
    GameObject ship;
    auto* shipTransform = new Transform();
    shipTransform->position = Vector2{-120.0f, 40.0f};
    shipTransform->side = 1;
    ship.AddComponent(ComponentTypeId::Transform, shipTransform);
    auto* body = new Body();
    body->health = 20.0f;
    ship.AddComponent(ComponentTypeId::Body, body);
    auto* shipSprite = new Sprite();
    shipSprite->size = Vector2{30, 30};
    ship.AddComponent(ComponentTypeId::Sprite, shipSprite);
    ship.InitializeComponents();
    // Makes this body the player, so its sprite is left out of the general pass and drawn by the
    // ship's own step after the particles.
    world.logic.player = body;

    Sprite* early = world.AddSprite(0, 0, 0); // registered before the particles' turn
    (void)early;
    const float orange[4] = {1.0f, 0.5f, 0.0f, 1.0f};
    particles.emitters.push_back(std::make_unique<ParticleEmitter>(
        ParticleEmitter::Burst, 2, 8.0f, 0.0f, 0.0f, 0.0f, 1.0f, orange, orange));
    ParticleEmitter::Particle& spark = particles.emitters.back()->particles[1];
    spark.life = 1.0f; // one live, one dead
    spark.width = spark.height = 8.0f;
    Sprite* shield = world.AddSprite(300, 250, 3);
    world.graphics.shieldSprite = shield;
    Sprite* bubble = world.AddSprite(0, 0, 0, 50, 50);
    world.graphics.shieldBubbleSprite = bubble;
    Sprite* glow = world.AddSprite(0, 0, 3, 800, 600);
    world.graphics.healthWarningSprite = glow;

    world.Frame();
    const auto& draws = world.recording->draws;
    // Sprite, glow (general pass), particle (additive), ship, shield bar, bubble, glow again.
    ASSERT_EQ(draws.size(), 7u);
    EXPECT_FALSE(draws[1].additive);
    EXPECT_TRUE(draws[2].additive);
    EXPECT_FLOAT_EQ(draws[2].Width(), 8.0f);
    EXPECT_FALSE(draws[3].additive);
    EXPECT_FLOAT_EQ(draws[3].X(), -120.0f); // the ship, over the particles, unshifted
    EXPECT_NEAR(draws[4].vertices[0].u, 0.20f, 1e-6);
    EXPECT_EQ(draws[4].role, QuadBuffer::Window);
    // The bubble was added at (0, 0) on side 0. The frame moves it to the ship's place, gives it
    // the ship's side and turns it by 0.05.
    EXPECT_FLOAT_EQ(draws[5].X(), -120.0f);
    EXPECT_EQ(bubble->transform->side, 1);
    EXPECT_FLOAT_EQ(bubble->transform->rotation, 0.05f);
    EXPECT_FLOAT_EQ(bubble->color[3], 0.75f);
    EXPECT_TRUE(glow->visible);
    EXPECT_FLOAT_EQ(world.graphics.healthWarningPhase, 0.016f);

    // Recovered health: the glow fades out by 0.05 a frame, then hides and rewinds its phase.
    body->health = 80.0f;
    glow->color[3] = 0.1f;
    world.Frame();
    EXPECT_NEAR(glow->color[3], 0.05f, 1e-6);
    world.Frame();
    world.Frame();
    EXPECT_FALSE(glow->visible);
    EXPECT_FLOAT_EQ(world.graphics.healthWarningPhase, 0.0f);
    // The ship is declared after the world and so destroyed before it; the world must let go of
    // the body first.
    world.logic.player = nullptr;
}

TEST(Drawing, LasersEscapeCulling)
{
    GraphicsWorld world;
    world.Start();
    world.states.currentState = 3;
    GameObject beam;
    auto* body = new Body();
    body->shape = ShapeKind::Laser;
    AddObject(beam, 900.0f, 0, body, 400.0f);
    world.Frame();
    // 900 + 200 = 1100 is far beyond the right edge at 400, yet a Laser is drawn there. Changing
    // only the shape to Bullet on the same body makes culling apply.
    EXPECT_EQ(DrawnXs(*world.recording), (std::vector<float>{1100}));
    body->shape = ShapeKind::Bullet;
    world.Frame();
    EXPECT_TRUE(world.recording->draws.empty());
}

TEST(Drawing, BarsFollowTheShipWhileItIsParked)
{
    GraphicsWorld world;
    world.Start();
    GameObject ship;
    auto* shipTransform = new Transform();
    shipTransform->side = 1;
    ship.AddComponent(ComponentTypeId::Transform, shipTransform);
    auto* body = new Body();
    body->health = 40.0f;
    ship.AddComponent(ComponentTypeId::Body, body);
    ship.InitializeComponents();
    world.logic.parkedPlayer = body; // respawning or crossing sides
    world.graphics.shieldSprite = world.AddSprite(300, 250, 3);

    world.Frame();
    bool barDrawn = false;
    // The bar is found by its role and its left edge, 40 / 100 = 0.40, so the test doesn't depend
    // on how many other draws the frame makes.
    for (const auto& draw : world.recording->draws)
        if (draw.role == QuadBuffer::Window && std::fabs(draw.vertices[0].u - 0.40f) < 1e-6f)
            barDrawn = true;
    EXPECT_TRUE(barDrawn);
    world.logic.parkedPlayer = nullptr;
}
