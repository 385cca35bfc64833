#include "MenuFixture.h"

#include "graphics/Graphics.h"
#include "graphics/RecordingDevice.h"
#include "platform/PadState.h"
#include "platform/WindowsSystem.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"

#include <string>
#include <utility>
#include <vector>

namespace Frame
{
namespace
{

// One options entry holding a music and an effects slider, a resolution selector and a panel
// with the full-screen toggle and Apply.
struct OptionsWidgetsTest : MenuFixture
{
    void BeforeStart() override
    {
        // The effects slider previews with the player's shot.
        std::filesystem::create_directories("SFX");
        std::filesystem::copy_file(DUSKFOLD_SOURCE_DIR "/content/SFX/EnergyRifle_Shot12.wav",
                                   "SFX/EnergyRifle_Shot12.wav");
    }
    void SetUp() override
    {
        MenuFixture::SetUp();
        Image("Settings.txt", 0.0f, 250.0f);
        Image("VolumeFill.txt", 0.0f, 0.0f, 1.0f, 1.0f);
        Image("MusicLabel.txt");
        Image("SfxLabel.txt");
        Image("Left.txt", 0.0f, 0.0f, 20.0f, 20.0f);
        Image("Right.txt", 0.0f, 0.0f, 20.0f, 20.0f);
        Image("ResLabel.txt", 100.0f, -150.0f);
        Image("Windowed.txt", -200.0f, -250.0f);
        Image("Full.txt", -200.0f, -250.0f);
        Image("ApplyButton.txt", 200.0f, -250.0f);
        Write("Arrows.txt", "2 0 Left.txt 1 0 0 Right.txt 1 0\n");
        Write("Sliders.txt", "2 MusicLabel.txt 0 Arrows.txt SfxLabel.txt 1 Arrows.txt\n");
        Write("Resolutions.txt", "ResLabel.txt Arrows.txt 800 600 1024 768 1280 960\n");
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

TEST_F(OptionsWidgetsTest, WidgetsSitOnTheirLabelsAtEveryBackBufferSize)
{
    MenuButton& music = entry->sliders[0];
    MenuButton& effects = entry->sliders[1];
    EXPECT_FLOAT_EQ(music.sprite.Y(), 0.0f);
    EXPECT_FLOAT_EQ(effects.sprite.Y(), -80.0f);
    // The arrows flank the label on its middle line, clear of the value drawn on it.
    EXPECT_FLOAT_EQ(effects.arrows[0].sprite.X(), -80.0f);
    EXPECT_FLOAT_EQ(effects.arrows[1].sprite.X(), 80.0f);
    EXPECT_FLOAT_EQ(effects.arrows[1].sprite.Y(), -80.0f);
    MenuButton& selector = entry->selectors[0];
    EXPECT_FLOAT_EQ(selector.arrows[0].sprite.X(), 20.0f);
    EXPECT_FLOAT_EQ(selector.arrows[1].sprite.X(), 180.0f);
    EXPECT_FLOAT_EQ(selector.arrows[0].sprite.Y(), -150.0f);
    EXPECT_TRUE(selector.sprite.IsVisible());
    EXPECT_TRUE(music.sprite.IsVisible());
    EXPECT_TRUE(effects.arrows[1].sprite.IsVisible());
    // The game starts full screen: the toggle shows its full-screen image.
    EXPECT_FALSE(entry->buttons[0].sprite.IsVisible());
    EXPECT_TRUE(entry->buttons[0].altSprite.IsVisible());

    EXPECT_EQ(music.value, 200);
    EXPECT_EQ(effects.value, 25);
    // The bars fill to the value from their left end.
    ASSERT_TRUE(effects.fill);
    EXPECT_TRUE(effects.fill.IsVisible());
    EXPECT_NEAR(effects.fill.Width(), 100.0f * 25.0f / 255.0f, 0.01f);
    EXPECT_NEAR(effects.fill.X() - effects.fill.Width() / 2.0f, -50.0f, 0.01f);
    EXPECT_NEAR(music.fill.Width(), 100.0f * 200.0f / 255.0f, 0.01f);

    // The same world places at 800 x 600 and stretched over 1280 x 960 and 1920 x 1080.
    for (auto [width, height] : {std::pair<int, int>{800, 600}, {1280, 960}, {1920, 1080}})
    {
        gGraphics->ChangeResolution(width, height);
        gEngine->Pass();
        EXPECT_TRUE(CentredAt("800 x 600", 100.0f, -150.0f, width, height)) << width;
        EXPECT_TRUE(CentredAt("MUSIC VOLUME", 0.0f, 48.0f, width, height)) << width;
        EXPECT_TRUE(CentredAt("EFFECTS VOLUME", 0.0f, -32.0f, width, height)) << width;
        // Percentages start right of the right arrow.
        auto [x, y] = CentreOf("78%");
        EXPECT_NEAR(float(y), 300.0f * float(height) / 600.0f, 1.0f) << width;
        EXPECT_GT(float(x), (80.0f + 10.0f + 400.0f) * float(width) / 800.0f) << width;
        EXPECT_NE(CentreOf("10%").first, -1) << width;
    }
}

TEST_F(OptionsWidgetsTest, SelectorStepsThroughItsPairsAndStopsAtBothEnds)
{
    MenuButton& selector = entry->selectors[0];
    Hold(selector.arrows[0].sprite, 2);
    EXPECT_EQ(selector.index, 0);
    for (int i = 0; i < 4; ++i)
        Hold(selector.arrows[1].sprite, 2);
    EXPECT_EQ(selector.index, 2);
    EXPECT_TRUE(CentredAt("1280 x 960", 100.0f, -150.0f));
    Hold(selector.arrows[0].sprite, 2);
    EXPECT_EQ(selector.index, 1);
}

TEST_F(OptionsWidgetsTest, SelectorOffersWhatFitsTheDesktopAndTheDesktopInFullScreen)
{
    struct Case
    {
        int deskWidth, deskHeight;
        std::vector<int> widths, heights;
        std::string last;
    };
    const Case cases[] = {
        {1920, 1080, {800, 1024, 1280, 1440}, {600, 768, 960, 1080}, "1920 x 1080 FULL SCREEN"},
        // A window needs room for its frame: 960 rows do not fit a 1000-row desktop.
        {1280, 1000, {800, 1024, 1280}, {600, 768, 960}, "1280 x 1000 FULL SCREEN"},
        {1024, 600, {800}, {600}, "1024 x 600 FULL SCREEN"},
        // Unknown desktop: the file's list as it is.
        {0, 0, {800, 1024, 1280}, {600, 768, 960}, "1280 x 960"},
    };
    for (const Case& c : cases)
    {
        MenuButton selector;
        selector.widths = {800, 1024, 1280};
        selector.heights = {600, 768, 960};
        selector.FitResolutions(c.deskWidth, c.deskHeight, 1024, 768);
        EXPECT_EQ(selector.widths, c.widths) << c.deskWidth;
        EXPECT_EQ(selector.heights, c.heights) << c.deskWidth;
        // The size in use is the one shown first.
        EXPECT_EQ(selector.ChoiceText(), c.widths.size() > 1 ? "1024 x 768" : c.last)
            << c.deskWidth;
        selector.index = int(selector.widths.size()) - 1;
        EXPECT_EQ(selector.ChoiceText(), c.last) << c.deskWidth;
    }

    // Chosen and applied, the desktop choice goes full screen with the 4:3 picture.
    platform.desktopWidth = 1920;
    platform.desktopHeight = 1080;
    gGraphics->LeaveFullScreen();
    gMainMenu->mode = MainMenu::FirstMenu;
    gEngine->Pass();
    gMainMenu->mode = MainMenu::Options;
    gEngine->Pass();
    entry = &gMainMenu->entries[0];
    MenuButton& selector = entry->selectors[0];
    ASSERT_EQ(selector.widths.size(), 4u);
    while (selector.index < 3)
        Hold(selector.arrows[1].sprite, 2);
    EXPECT_TRUE(CentredAt("1920 x 1080 FULL SCREEN", 100.0f, -150.0f));
    EXPECT_TRUE(entry->buttons[0].sprite.IsVisible());
    Hold(entry->buttons[1].sprite, 2);
    EXPECT_TRUE(gGraphics->fullScreen);
    EXPECT_TRUE(platform.fullScreen);
    // The toggle shows the full-screen image it now stands for.
    EXPECT_FALSE(entry->buttons[0].sprite.IsVisible());
    EXPECT_TRUE(entry->buttons[0].altSprite.IsVisible());
    EXPECT_EQ(gGraphics->width, 1440);
    EXPECT_EQ(gGraphics->height, 1080);
}

TEST_F(OptionsWidgetsTest, OnePressOneStepOfFivePercentAndHoldingRamps)
{
    MenuButton& music = entry->sliders[0];
    MouseAt(music.arrows[1].sprite);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    // 200 is 78%: the step lands on 85%.
    EXPECT_EQ(music.value, 217);
    EXPECT_EQ(gSound->GetMusicVolume(), 217);
    // A press held for a third of a second is still one step.
    for (int i = 0; i < 20; ++i)
        gEngine->Pass();
    EXPECT_EQ(music.value, 217);
    for (int i = 0; i < 20; ++i)
        gEngine->Pass();
    EXPECT_GT(music.value, 217);
    for (int i = 0; i < 300; ++i)
        gEngine->Pass();
    EXPECT_EQ(music.value, 255);
    EXPECT_EQ(gSound->GetMusicVolume(), 255);
    EXPECT_NE(CentreOf("100%").first, -1);
    platform.SetMouseButton(0, false);
    gEngine->Pass();

    // Single clicks: 5% each, the ends of the scale never passed.
    for (auto [from, to] : {std::pair<int, int>{255, 242}, {13, 0}, {1, 0}, {0, 0}})
    {
        music.value = from;
        Hold(music.arrows[0].sprite, 3);
        EXPECT_EQ(music.value, to) << from;
        EXPECT_EQ(gSound->GetMusicVolume(), to) << from;
    }
    EXPECT_NE(CentreOf("0%").first, -1);
    EXPECT_FALSE(music.fill.IsVisible()) << "an empty bar has no fill";
}

TEST_F(OptionsWidgetsTest, EffectsSliderPlaysAPreviewAsItChanges)
{
    MenuButton& effects = entry->sliders[1];
    int musicBefore = gSound->GetMusicVolume();
    MouseAt(effects.arrows[1].sprite);
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    EXPECT_EQ(gSound->GetEffectsVolume(), 38);
    EXPECT_EQ(gSound->GetMusicVolume(), musicBefore);
    // The preview goes out at the volume it replaces, then the new one is kept.
    auto* device = dynamic_cast<RecordingSoundDevice*>(gSound->Device());
    ASSERT_NE(device, nullptr);
    ASSERT_GE(device->calls.size(), 2u);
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
    Hold(toggle.sprite, 2);
    EXPECT_FALSE(gGraphics->fullScreen);
    EXPECT_TRUE(toggle.sprite.IsVisible());
    EXPECT_FALSE(toggle.altSprite.IsVisible());
    EXPECT_TRUE(platform.fullScreen);
    EXPECT_EQ(Device()->resets, resets);
    // What the display shows now is still full screen.
    auto now = [this]
    {
        for (const ScreenText::Entry& text : Texts())
            if (text.text.rfind("NOW: ", 0) == 0)
                return text.text;
        return std::string();
    };
    EXPECT_EQ(now().rfind("NOW: FULL SCREEN ", 0), 0u) << now();
    Hold(toggle.sprite, 2);
    EXPECT_TRUE(gGraphics->fullScreen);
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
    gEngine->Pass();
    EXPECT_EQ(now().rfind("NOW: WINDOW ", 0), 0u) << now();
    EXPECT_EQ(platform.width, 1280);
    EXPECT_EQ(platform.height, 960);
    EXPECT_FLOAT_EQ(gWindows->width, 1280.0f);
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
    Write("Panel.txt", "2 14 PadSliders.txt 15 PadResolutions.txt\n");
    Write("Entries.txt", "1\nAudio.txt Mid 0 0 0 0 1 Panel.txt 0 1 6\n");
    Write("OptionsMenu.txt", "1 Entries.txt\n");
    EnterMode(MainMenu::Options);
    MenuEntry& entry = gMainMenu->entries[0];
    ASSERT_EQ(entry.buttons.size(), 2u);
    MenuButton& slider = entry.buttons[0];
    MenuButton& selector = entry.buttons[1];
    EXPECT_FLOAT_EQ(selector.arrows[1].sprite.Y(), -150.0f);

    Pad(PAD_A);
    ASSERT_TRUE(slider.focused);
    int start = slider.value;
    platform.SetPadButton(PAD_DPAD_RIGHT, true);
    for (int i = 0; i < 9; ++i)
        gEngine->Pass();
    platform.SetPadButton(PAD_DPAD_RIGHT, false);
    gEngine->Pass();
    EXPECT_EQ(slider.value, start + 17) << "a short hold is one step";

    Pad(PAD_DPAD_DOWN);
    ASSERT_TRUE(selector.focused);
    Pad(PAD_DPAD_RIGHT);
    Pad(PAD_DPAD_RIGHT);
    EXPECT_EQ(selector.index, 1);
    // The text follows the label as the focus pulls it out.
    EXPECT_TRUE(CentredAt("800 x 600", 10.0f, -150.0f));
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
