/*
 * Runs the whole game headless with key bindings between the keyboard and the engine, to show that
 * a rebound key works in play and survives a save. Tests press keys on platform, the engine reads
 * them through bound, and the effects are seen in the events, the pause flag and the settings
 * file.
 */
#include "GameplayFixture.h"

#include "engine/EventCode.h"
#include "engine/UserFiles.h"
#include "menus/PlayerSettings.h"
#include "platform/BoundInput.h"
#include "platform/KeyCodes.h"

namespace Frame
{
namespace
{

// The game with the player's settings file and the bindings in front of the devices, as the
// real game starts.
struct BoundControls : GameplayFixture
{
    void SetUp() override
    {
        GameplayFixture::SetUp();
        // The base has already started the engine on platform itself; this puts bound in its
        // place, still fed by platform.
        gInput->InitDevices(&bound);
        settingsPath = (dir / "config" / "settings.txt").string();
    }
    void Passes(int count)
    {
        for (int i = 0; i < count; ++i)
            gEngine->Pass();
    }

    BoundInput bound{&platform};
    std::string settingsPath;
};

TEST_F(BoundControls, ReboundFireFiresInALevelAndIsSaved)
{
    ASSERT_TRUE(UserFiles::WriteAtomic(settingsPath, "bind.fire F\n"));
    PlayerSettings settings;
    settings.LoadAndApply(settingsPath);
    EXPECT_EQ(gInput->bindings.KeysText(ControlAction::Fire), "F");
    MakeShip();
    gLogic->player->boss_counter = 1.0f;
    Passes(2);
    EXPECT_EQ(gInput->controlMode, ControlMode::Play);

    // Space is nobody's now; F fires.
    platform.SetKey(DIK_SPACE, true);
    Passes(20);
    EXPECT_EQ(Count(EventCode::PlayerFired), 0);
    platform.SetKey(DIK_SPACE, false);
    platform.SetKey(DIK_F, true);
    // At 0.016 seconds a pass this is 0.32 seconds, room for three shots at the ship's fire delay
    // of 0.1.
    Passes(20);
    EXPECT_GE(Count(EventCode::PlayerFired), 3);

    // Saved with the other settings and read back by the next start.
    gInput->bindings.BindKey(ControlAction::Bomb, 1, DIK_B);
    ASSERT_TRUE(settings.Save());
    std::string text;
    ASSERT_TRUE(UserFiles::Read(settingsPath, text));
    EXPECT_NE(text.find("bind.fire F\n"), std::string::npos);
    EXPECT_NE(text.find("bind.bomb X B\n"), std::string::npos);
    EXPECT_NE(text.find("volume.music "), std::string::npos);
    // Back to the defaults first, so that the rebound keys can only have come from the file.
    gInput->bindings.ResetDefaults();
    PlayerSettings next;
    next.LoadAndApply(settingsPath);
    EXPECT_EQ(gInput->bindings.KeysText(ControlAction::Fire), "F");
    EXPECT_EQ(gInput->bindings.KeysText(ControlAction::Bomb), "X B");
}

TEST_F(BoundControls, ReboundPauseKeyPausesAndResumes)
{
    // Slot 0 is replaced, not added to, so Escape no longer pauses.
    gInput->bindings.BindKey(ControlAction::Pause, 0, DIK_P);
    MakeShip();
    Passes(2);
    platform.SetKey(DIK_ESCAPE, true);
    Passes(3);
    EXPECT_FALSE(gPhysics->paused);
    platform.SetKey(DIK_ESCAPE, false);
    platform.SetKey(DIK_P, true);
    Passes(2);
    EXPECT_TRUE(gPhysics->paused);
    platform.SetKey(DIK_P, false);
    // Passes go on in a paused game; P is let go first so that the next press is a new one.
    Passes(20);
    platform.SetKey(DIK_P, true);
    Passes(3);
    EXPECT_FALSE(gPhysics->paused);
}

} // namespace
} // namespace Frame
