#include "GameplayFixture.h"

#include "gameplay/ReplayStart.h"
#include "graphics/RecordingDevice.h"
#include "graphics/ScreenText.h"
#include "particles/ParticleSystem.h"
#include "platform/FramePacer.h"
#include "platform/KeyCodes.h"
#include "platform/WindowsSystem.h"

#include <cmath>

namespace Frame
{
namespace
{

// The display aids, the practice speed and the screenshot key, seen through the recording
// draw device and the headless window.
struct Access : GameplayFixture
{
    RecordingDevice& Device() { return *static_cast<RecordingDevice*>(gGraphics->device); }
    // One frame drawn from scratch.
    void Frame()
    {
        Device().ClearLog();
        gGraphics->Update(0.016f);
    }
    // Draws in the hitbox's colour; alpha picks the fill (0.35) or the edges (1).
    int HitboxDraws(float alpha, float* x = nullptr, float* y = nullptr)
    {
        int count = 0;
        for (const RecordingDevice::Draw& d : Device().draws)
            if (d.color[0] == 1.0f && d.color[1] == 0.3f && d.color[2] == 0.9f &&
                std::fabs(d.color[3] - alpha) < 1e-6f)
            {
                ++count;
                if (x)
                    *x = d.X();
                if (y)
                    *y = d.Y();
            }
        return count;
    }
    // The brightest alpha drawn for quads at least this wide (the bomb's flash is 1000 wide).
    float WidestAlpha(float minWidth)
    {
        float alpha = 0.0f;
        for (const RecordingDevice::Draw& d : Device().draws)
            if (std::fabs(d.Width()) >= minWidth)
                alpha = std::max(alpha, d.color[3]);
        return alpha;
    }
};

TEST_F(Access, HitboxIsDrawnOverTheShipOnlyWhenAsked)
{
    Body* ship = MakeShip(); // a 20 x 20 box at (0, -100) on the human side
    Frame();
    EXPECT_EQ(HitboxDraws(1.0f), 0);
    gGraphics->showHitbox = true;
    Frame();
    float x = 0, y = 0;
    ASSERT_EQ(HitboxDraws(0.35f, &x, &y), 1);
    EXPECT_EQ(HitboxDraws(1.0f), 4);
    // On the human side's half of the screen, where the ship's sprite is drawn.
    EXPECT_FLOAT_EQ(x, -200.0f);
    EXPECT_FLOAT_EQ(y, -100.0f);
    for (const RecordingDevice::Draw& d : Device().draws)
        if (d.color[3] == 0.35f && d.color[1] == 0.3f)
        {
            EXPECT_FLOAT_EQ(d.Width(), 20.0f);
            EXPECT_FLOAT_EQ(d.Height(), 20.0f);
        }
    // No ship, no box.
    gLogic->player = nullptr;
    Frame();
    EXPECT_EQ(HitboxDraws(0.35f), 0);
    gLogic->player = ship;
}

TEST_F(Access, ReducedFlashingSoftensTheBombFlashExplosionsAndTheLowHealthGlow)
{
    Body* ship = MakeShip(3, 0, 0, 0.1f, 1, 0, 0, 2);
    gLogic->FireBomb();
    Frame();
    const float full = WidestAlpha(500.0f);
    EXPECT_GT(full, 0.9f);
    gParticles->EmitBurst(10, 30.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f);
    gGraphics->reducedFlashing = true;
    Frame();
    EXPECT_LE(WidestAlpha(500.0f), 0.15f * full + 1e-3f);
    EXPECT_GT(WidestAlpha(500.0f), 0.0f);
    // A small burst (an explosion) keeps half.
    float explosion = 0.0f;
    for (const RecordingDevice::Draw& d : Device().draws)
        if (d.additive && std::fabs(d.Width()) < 500.0f)
            explosion = std::max(explosion, d.color[3]);
    EXPECT_GT(explosion, 0.4f);
    EXPECT_LE(explosion, 0.5f);

    // Below 25 health the glow holds still instead of pulsing.
    Sprite* glow = MakeHudSprite();
    gGraphics->healthWarningSprite = glow;
    ship->health = 10.0f;
    for (int i = 0; i < 30; ++i)
    {
        Frame();
        EXPECT_FLOAT_EQ(glow->color[3], 0.25f);
    }
    gGraphics->reducedFlashing = false;
    float lowest = 1.0f, highest = -1.0f;
    for (int i = 0; i < 90; ++i)
    {
        Frame();
        lowest = std::min(lowest, glow->color[3]);
        highest = std::max(highest, glow->color[3]);
    }
    EXPECT_GT(highest - lowest, 0.5f);
    gGraphics->healthWarningSprite = nullptr;
}

// Fewer passes a second at a lower speed, each pass the same.
TEST_F(Access, GameSpeedPacesFewerPassesButEveryPassIsTheSame)
{
    struct Case
    {
        int speed;
        int passes;
    };
    float moved = -1.0f;
    for (const Case c : {Case{100, 625}, Case{75, 469}, Case{50, 313}})
    {
        gWindows->SetGameSpeed(c.speed);
        EXPECT_DOUBLE_EQ(platform.frameRate, 62.5 * c.speed / 100.0);
        // Ten seconds of a pacer at that rate, on a clock that only moves when it sleeps.
        static FramePacer::Clock::time_point now;
        now = FramePacer::Clock::time_point();
        FramePacer pacer(
            platform.frameRate, [] { return now; },
            [](FramePacer::Clock::time_point until) { now = until; });
        int passes = 0;
        for (pacer.Wait(); now < FramePacer::Clock::time_point(std::chrono::seconds(10));
             pacer.Wait())
            ++passes;
        EXPECT_NEAR(passes, c.passes, 1) << c.speed;

        // The ship moves as far in ten passes at any speed.
        Body* ship = MakeShip();
        platform.SetKey(DIK_RIGHT, true);
        const float before = ship->transform->position.x;
        for (int i = 0; i < 10; ++i)
            gEngine->Pass();
        platform.SetKey(DIK_RIGHT, false);
        EXPECT_FLOAT_EQ(gEngine->dt, 0.016f);
        const float distance = ship->transform->position.x - before;
        EXPECT_GT(distance, 0.0f);
        if (moved >= 0.0f)
        {
            EXPECT_FLOAT_EQ(distance, moved) << c.speed;
        }
        moved = distance;
        DestroyObject(ship->owner);
        gEngine->Pass();
    }
    // A slowed run says so in its replay.
    gWindows->SetGameSpeed(50);
    bool marked = false;
    for (const auto& [key, value] : ReplayStart::Settings())
        marked = marked || (key == "speed" && value == "50");
    EXPECT_TRUE(marked);
    gWindows->SetGameSpeed(100);
    for (const auto& entry : ReplayStart::Settings())
        EXPECT_NE(entry.first, "speed");
}

TEST_F(Access, ScreenshotKeySaysWhenItCannotSave)
{
    // The recording device has no pixels to read back.
    gGraphics->screenshotFolder = (dir / "shots").string();
    platform.SetKey(DIK_F12, true);
    gEngine->Pass();
    platform.SetKey(DIK_F12, false);
    // Graphics runs before input in a pass: it sees the press in the next one and shows the
    // note from the one after.
    gEngine->Pass();
    gEngine->Pass();
    EXPECT_EQ(gGraphics->screenshots.note, "THE SCREENSHOT COULD NOT BE SAVED");
    bool shown = false;
    for (const ScreenText::Entry& e : gScreenText->current)
        shown = shown || e.text == gGraphics->screenshots.note;
    EXPECT_TRUE(shown);
    EXPECT_FALSE(std::filesystem::exists(dir / "shots"));
}

} // namespace
} // namespace Frame
