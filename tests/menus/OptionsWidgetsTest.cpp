/*
 * Tests the sliders, the resolution selector, the full-screen toggle and Apply on an options menu
 * made of small files. The fixture builds one entry that holds all of them, and the tests work
 * their arrows with the mouse, then read the widget's value, the drawn text and the sound,
 * graphics or platform state behind it. Volume changes reach the sound manager at once, while
 * display choices wait for Apply. The last test uses the plain fixture and puts a slider and a
 * selector in a panel, where the pad works them one at a time through the focus.
 */
#include "MenuFixture.h"

#include "graphics/Graphics.h"
#include "graphics/RecordingDevice.h"
#include "platform/PadState.h"
#include "platform/WindowsSystem.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"

namespace Frame
{
namespace
{

// One options entry holding a music and an effects slider, a resolution selector and a panel
// with the full-screen toggle and Apply.
struct OptionsWidgetsTest : MenuFixture
{
    // Runs after the fixture has moved into its temporary folder and before the engine starts, so
    // the relative path lands in the test folder and the sound is there when the systems start.
    void BeforeStart() override
    {
        // The effects slider previews with the player's shot.
        std::filesystem::create_directories("SFX");
        std::filesystem::copy_file(DUSKFOLD_SOURCE_DIR "/content/SFX/EnergyRifle_Shot12.wav",
                                   "SFX/EnergyRifle_Shot12.wav");
    }
    void SetUp() override
    {
        // Has to come first: it enters the temporary folder and starts the engine. Files written
        // before it would land elsewhere.
        MenuFixture::SetUp();
        Image("Settings.txt", 0.0f, 250.0f);
        Image("MusicLabel.txt");
        Image("SfxLabel.txt");
        Image("Left.txt", 0.0f, 0.0f, 20.0f, 20.0f);
        Image("Right.txt", 0.0f, 0.0f, 20.0f, 20.0f);
        Image("ResLabel.txt", 100.0f, -150.0f);
        Image("Windowed.txt", -200.0f, -250.0f);
        Image("Full.txt", -200.0f, -250.0f);
        Image("ApplyButton.txt", 200.0f, -250.0f);
        Write("Arrows.txt", "2 0 Left.txt 1 0 0 Right.txt 1 0\n");
        // Each slider is a label, a number (0 for music, 1 for effects) and the file with its two
        // arrows.
        Write("Sliders.txt", "2 MusicLabel.txt 0 Arrows.txt SfxLabel.txt 1 Arrows.txt\n");
        // After the label and the arrows come width and height pairs, here three, so the index
        // runs from 0 to 2.
        Write("Resolutions.txt", "ResLabel.txt Arrows.txt 800 600 1024 768 1280 960\n");
        // The toggle, kind 10, takes two images, windowed first and full screen second. Apply is
        // kind 13.
        Write("Display.txt", "2 10 Windowed.txt Full.txt 1 0 13 ApplyButton.txt 1 0\n");
        Write("OptionEntries.txt",
              "1\nSettings.txt Mid 0 0 0 1 Sliders.txt 1 Display.txt 1 Resolutions.txt 1 -1\n");
        Write("OptionsMenu.txt", "1 OptionEntries.txt\n");
        gMainMenu->mode = MainMenu::Options;
        gEngine->Pass();
        ASSERT_EQ(gMainMenu->entries.size(), 1u);
        entry = &gMainMenu->entries[0];
        ASSERT_EQ(entry->sliders.size(), 2u);
        ASSERT_EQ(entry->selectors.size(), 1u);
        ASSERT_EQ(entry->buttons.size(), 2u);
    }
    // Presses for the given number of passes and adds one more for the release. The position is
    // read once at the start, so the cursor does not follow a sprite that moves meanwhile.
    void Hold(const MenuSprite& sprite, int passes)
    {
        MouseAt(sprite);
        platform.SetMouseButton(0, true);
        for (int i = 0; i < passes; ++i)
            gEngine->Pass();
        platform.SetMouseButton(0, false);
        gEngine->Pass();
    }
    RecordingDevice* Device() const { return dynamic_cast<RecordingDevice*>(gGraphics->device); }

    // Points into gMainMenu->entries and is good only as long as the options menu stays loaded.
    MenuEntry* entry = nullptr;
};

TEST_F(OptionsWidgetsTest, WidgetsArePlacedUnderTheirLabelsAndShownWithTheirEntry)
{
    MenuButton& music = entry->sliders[0];
    MenuButton& effects = entry->sliders[1];
    EXPECT_FLOAT_EQ(music.sprite.Y(), 0.0f);
    // Both labels are at 0 in their files, and the second slider is moved down by 80. Its arrows
    // stand 40 above its label, at -80 + 40 = -40, and 50 to either side, half the label's width.
    EXPECT_FLOAT_EQ(effects.sprite.Y(), -80.0f);
    EXPECT_FLOAT_EQ(effects.arrows[0].sprite.X(), -50.0f);
    EXPECT_FLOAT_EQ(effects.arrows[1].sprite.X(), 50.0f);
    EXPECT_FLOAT_EQ(effects.arrows[1].sprite.Y(), -40.0f);
    // The entry's selector sits 30 lower than the label's bottom.
    MenuButton& selector = entry->selectors[0];
    EXPECT_FLOAT_EQ(selector.arrows[0].sprite.X(), -50.0f);
    EXPECT_FLOAT_EQ(selector.arrows[0].sprite.Y(), -150.0f + 40.0f - 30.0f);
    EXPECT_TRUE(selector.sprite.IsVisible());
    EXPECT_TRUE(music.sprite.IsVisible());
    EXPECT_TRUE(effects.arrows[1].sprite.IsVisible());
    // The game starts full screen: the toggle shows its full-screen image.
    EXPECT_FALSE(entry->buttons[0].sprite.IsVisible());
    EXPECT_TRUE(entry->buttons[0].altSprite.IsVisible());

    EXPECT_EQ(music.value, 200);
    EXPECT_EQ(effects.value, 25);
    // The text shows the volume as a percentage of 255, cut to a whole number: 200 gives 78.4,
    // shown as 78, and 25 gives 9.8, shown as 9. Text positions count from the top left corner, so
    // the world origin is at (400, 300) and a label at y -80 has its text at 380.
    EXPECT_TRUE(HasText("78", 0 + 400 + 100, 0 + 300));
    EXPECT_TRUE(HasText("9", 0 + 400 + 100, 80 + 300));
    EXPECT_TRUE(HasText("800 x 600", 100 + 100 + 400, 150 + 285));
}

TEST_F(OptionsWidgetsTest, SelectorStepsThroughItsPairsAndStopsAtBothEnds)
{
    MenuButton& selector = entry->selectors[0];
    Hold(selector.arrows[0].sprite, 2);
    EXPECT_EQ(selector.index, 0);
    // One hold is one step, and four steps over three pairs stop at the last index, 2.
    for (int i = 0; i < 4; ++i)
        Hold(selector.arrows[1].sprite, 2);
    EXPECT_EQ(selector.index, 2);
    EXPECT_TRUE(HasText("1280 x 960", 600, 435));
    Hold(selector.arrows[0].sprite, 2);
    EXPECT_EQ(selector.index, 1);
}

TEST_F(OptionsWidgetsTest, SliderRampsWhileHeldAndStaysOnTheScale)
{
    MenuButton& music = entry->sliders[0];
    MouseAt(music.arrows[1].sprite);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    // The values fit a step of one percent of the scale, 2.55, with the fraction dropped: 200
    // becomes 202, and 202 becomes 204.
    EXPECT_EQ(music.value, 202);
    EXPECT_EQ(gSound->GetMusicVolume(), 202);
    // One step every tenth of a second: eight passes of 0.016.
    for (int i = 0; i < 7; ++i)
        gEngine->Pass();
    EXPECT_EQ(music.value, 202);
    gEngine->Pass();
    EXPECT_EQ(music.value, 204);
    // From 204 the top is 26 steps of 2 away, at eight passes each about 208 passes, so 300 are
    // enough and the rest shows that the value stops at 255.
    for (int i = 0; i < 300; ++i)
        gEngine->Pass();
    EXPECT_EQ(music.value, 255);
    EXPECT_EQ(gSound->GetMusicVolume(), 255);
    EXPECT_TRUE(HasText("100", 500, 300));
    platform.SetMouseButton(0, false);
    gEngine->Pass();

    // Truncation: lowering from 100 gives 97; the bottom of the scale is 0, never below.
    for (auto [from, to] : {std::pair<int, int>{100, 97}, {1, 0}, {0, 0}})
    {
        music.value = from;
        // Clears the wait left over from the round before, so that the first pass of the press
        // already makes its step.
        music.repeatTimer = 0.0f;
        MouseAt(music.arrows[0].sprite);
        platform.SetMouseButton(0, true);
        gEngine->Pass();
        EXPECT_EQ(music.value, to) << from;
        EXPECT_EQ(gSound->GetMusicVolume(), to) << from;
        platform.SetMouseButton(0, false);
        gEngine->Pass();
    }
    EXPECT_TRUE(HasText("0", 500, 300));
}

TEST_F(OptionsWidgetsTest, EffectsSliderPlaysAPreviewAsItChanges)
{
    MenuButton& effects = entry->sliders[1];
    int musicBefore = gSound->GetMusicVolume();
    MouseAt(effects.arrows[1].sprite);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    EXPECT_EQ(gSound->GetEffectsVolume(), 27);
    EXPECT_EQ(gSound->GetMusicVolume(), musicBefore);
    // The preview goes out at the volume it replaces, then the new one is kept.
    auto* device = dynamic_cast<RecordingSoundDevice*>(gSound->Device());
    ASSERT_NE(device, nullptr);
    ASSERT_GE(device->calls.size(), 2u);
    // Counted from the end of the log: the third call from last plays the sample, and the one
    // after it carries 25, the volume from before the step to 27.
    const RecordingSoundDevice::Call& play = device->calls[device->calls.size() - 3];
    EXPECT_EQ(play.kind, RecordingSoundDevice::PlayCall);
    EXPECT_EQ(device->FileOf(play.sample), "SFX/EnergyRifle_Shot12.wav");
    EXPECT_EQ(device->calls[device->calls.size() - 2].value, 25);
    EXPECT_EQ(gSound->playerShot.cooldown, SoundManager::CooldownFrames);
}

TEST_F(OptionsWidgetsTest, FullScreenChoiceTakesEffectOnlyAtApply)
{
    MenuButton& toggle = entry->buttons[0];
    MenuButton& apply = entry->buttons[1];
    int resets = Device()->resets;
    // Both toggle images stand at the same place, so aiming at the first one works even while the
    // second is shown.
    Hold(toggle.sprite, 2);
    EXPECT_FALSE(gGraphics->fullScreen);
    EXPECT_TRUE(toggle.sprite.IsVisible());
    EXPECT_FALSE(toggle.altSprite.IsVisible());
    EXPECT_TRUE(platform.fullScreen);
    EXPECT_EQ(Device()->resets, resets);
    Hold(toggle.sprite, 2);
    EXPECT_TRUE(gGraphics->fullScreen);
    // Apply resets the device even though the choice is back where it began.
    Hold(apply.sprite, 2);
    EXPECT_TRUE(platform.fullScreen);
    EXPECT_GT(Device()->resets, resets);

    // Windowed at the third resolution: the window and the back buffer take it.
    MenuButton& selector = entry->selectors[0];
    Hold(selector.arrows[1].sprite, 2);
    Hold(selector.arrows[1].sprite, 2);
    Hold(toggle.sprite, 2);
    Hold(apply.sprite, 2);
    EXPECT_FALSE(platform.fullScreen);
    EXPECT_EQ(platform.width, 1280);
    EXPECT_EQ(platform.height, 960);
    EXPECT_FLOAT_EQ(gWindows->width, 1280.0f);
    // 1280 / 800 = 1.6, the same ratio as 960 / 600.
    EXPECT_FLOAT_EQ(gGraphics->pixelScale, 1.6f);
    EXPECT_EQ(gGraphics->presentParameters.backBufferWidth, 1280);
    EXPECT_EQ(gGraphics->presentParameters.backBufferHeight, 960);
}

// The panel forms of the slider and the selector also follow the pad while focused.
TEST_F(MenuFixture, PanelSliderAndSelectorFollowThePad)
{
    Image("Audio.txt", 0.0f, 250.0f);
    Image("PadLabel.txt", 0.0f, 0.0f);
    Image("SelLabel.txt", 0.0f, -150.0f);
    Image("Left.txt", 0.0f, 0.0f, 20.0f, 20.0f);
    Image("Right.txt", 0.0f, 0.0f, 20.0f, 20.0f);
    Write("Arrows.txt", "2 0 Left.txt 1 0 0 Right.txt 1 0\n");
    Write("PadSliders.txt", "1 PadLabel.txt 0 Arrows.txt\n");
    Write("PadResolutions.txt", "SelLabel.txt Arrows.txt 640 480 800 600\n");
    // Kinds 14 and 15 name a slider file and a selector file and have no flags after them, unlike
    // the image buttons.
    Write("Panel.txt", "2 14 PadSliders.txt 15 PadResolutions.txt\n");
    Write("Entries.txt", "1\nAudio.txt Mid 0 0 0 0 1 Panel.txt 0 1 6\n");
    Write("OptionsMenu.txt", "1 Entries.txt\n");
    EnterMode(MainMenu::Options);
    MenuEntry& entry = gMainMenu->entries[0];
    ASSERT_EQ(entry.buttons.size(), 2u);
    MenuButton& slider = entry.buttons[0];
    MenuButton& selector = entry.buttons[1];
    // The panel selector's arrows line up with the label's bottom.
    EXPECT_FLOAT_EQ(selector.arrows[1].sprite.Y(), -110.0f);

    Pad(PAD_A);
    ASSERT_TRUE(slider.focused);
    int start = slider.value;
    platform.SetPadButton(PAD_DPAD_RIGHT, true);
    // The first pass makes a step and the ninth the next one, so nine passes add 2 + 2 = 4.
    for (int i = 0; i < 9; ++i)
        gEngine->Pass();
    platform.SetPadButton(PAD_DPAD_RIGHT, false);
    gEngine->Pass();
    EXPECT_EQ(slider.value, start + 4);

    Pad(PAD_DPAD_DOWN);
    ASSERT_TRUE(selector.focused);
    Pad(PAD_DPAD_RIGHT);
    // There are only two pairs, so the second press to the right stays at index 1.
    Pad(PAD_DPAD_RIGHT);
    EXPECT_EQ(selector.index, 1);
    // The text follows the label as the focus pulls it out.
    EXPECT_TRUE(HasText("800 x 600", -10 + 100 + 400, 150 + 285));
    Pad(PAD_DPAD_LEFT);
    EXPECT_EQ(selector.index, 0);
    // An unfocused slider ignores the pad.
    int value = slider.value;
    platform.SetPadButton(PAD_DPAD_LEFT, true);
    gEngine->Pass();
    EXPECT_EQ(slider.value, value);
}

} // namespace
} // namespace Frame
