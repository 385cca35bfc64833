#include "MenuFixture.h"

namespace Frame
{
namespace
{

struct ScrollViewTest : MenuFixture
{
    void SetUp() override
    {
        MenuFixture::SetUp();
        Image("Credits.txt", 0.0f, -100.0f, 200.0f, 400.0f);
        Image("Still.txt", 300.0f, -100.0f, 100.0f, 100.0f);
        Image("About.txt", 0.0f, 250.0f);
        Write("Views.txt", "2 Credits.txt 1 1 Still.txt 0 1\n");
        Write("Entries.txt", "1\nAbout.txt Mid 1 Views.txt 0 0 0 0 0 1 -1\n");
        Write("FirstMenu.txt", "1 Entries.txt\n");
        EnterMode(MainMenu::FirstMenu);
        ASSERT_EQ(gMainMenu->entries[0].scrollViews.size(), 2u);
        // Points into the entry's own container, so it holds only while that is not resized. The
        // ASSERT above leaves SetUp before a bad index is used.
        view = &gMainMenu->entries[0].scrollViews[0];
    }
    float Start() const { return view->sprite->scrollStart; }
    float End() const { return view->sprite->scrollEnd; }

    ScrollView* view = nullptr;
};

TEST_F(ScrollViewTest, ScrollableViewsShowTheUpperHalfOfTheirTexture)
{
    EXPECT_FLOAT_EQ(Start(), 200.0f);
    EXPECT_FLOAT_EQ(End(), 0.0f);
    const ScrollView& still = gMainMenu->entries[0].scrollViews[1];
    EXPECT_FLOAT_EQ(still.sprite->scrollStart, 0.0f);
    EXPECT_FLOAT_EQ(still.sprite->scrollEnd, 800.0f);
    EXPECT_TRUE(still.sprite.IsVisible());
}

TEST_F(ScrollViewTest, HoldingScrollsAtAFixedRateAndDraggingFollowsTheCursor)
{
    MouseAt(0.0f, -100.0f);
    gEngine->Pass();
    platform.SetMouseButton(0, true);
    gEngine->Pass();
    // Holding adds 2 a pass to both ends, so the window keeps its height.
    EXPECT_FLOAT_EQ(Start(), 202.0f);
    EXPECT_FLOAT_EQ(End(), 2.0f);
    // Dragged upwards ten units a pass: half of that each pass.
    for (int i = 1; i <= 2; ++i)
    {
        MouseAt(0.0f, -100.0f + 10.0f * float(i));
        gEngine->Pass();
    }
    EXPECT_FLOAT_EQ(Start(), 212.0f);
    // Let go: the speed dies away at once.
    platform.SetMouseButton(0, false);
    gEngine->Pass();
    gEngine->Pass();
    EXPECT_FLOAT_EQ(Start(), 212.0f);
    // The other button scrolls back; so does the stick pushed up.
    platform.SetMouseButton(1, true);
    gEngine->Pass();
    EXPECT_FLOAT_EQ(Start(), 210.0f);
    platform.SetMouseButton(1, false);
    platform.SetPadConnected(true);
    MouseAt(300.0f, 250.0f);
    gEngine->Pass();
    platform.SetStick(0, 20000);
    gEngine->Pass();
    gEngine->Pass();
    // Two passes with the stick up take off 2 each, 210 to 206; the pass before them ran before
    // the stick was moved.
    EXPECT_FLOAT_EQ(Start(), 206.0f);
    platform.SetStick(0, -20000);
    gEngine->Pass();
    EXPECT_FLOAT_EQ(Start(), 208.0f);
    // A view that is not scrollable stays where it is.
    const ScrollView& still = gMainMenu->entries[0].scrollViews[1];
    EXPECT_FLOAT_EQ(still.sprite->scrollStart, 0.0f);
}

TEST_F(ScrollViewTest, LeftAloneItScrollsByItselfAndTheWheelMovesItWithinTheTexture)
{
    // Still for the first second and a half, then down at a steady pace.
    for (int i = 0; i < 90; ++i)
        gEngine->Pass();
    EXPECT_FLOAT_EQ(End(), 0.0f);
    for (int i = 0; i < 60; ++i)
        gEngine->Pass();
    EXPECT_GT(End(), 10.0f);
    EXPECT_FLOAT_EQ(Start() - End(), 200.0f) << "the window keeps its height";
    // Never past the texture's last row; after a rest there it starts over at the top.
    for (int i = 0; i < 1000 && End() < 200.0f; ++i)
        gEngine->Pass();
    EXPECT_FLOAT_EQ(End(), 200.0f);
    for (int i = 0; i < 200; ++i)
        gEngine->Pass();
    EXPECT_LT(End(), 100.0f);

    // A notch towards the player scrolls on, one away goes back; both stop the drift.
    const float before = End();
    platform.wheel = -1;
    gEngine->Pass();
    EXPECT_FLOAT_EQ(End(), before + 40.0f);
    platform.wheel = 3;
    gEngine->Pass();
    EXPECT_FLOAT_EQ(End(), 0.0f) << "held at the top";
    for (int i = 0; i < 60; ++i)
        gEngine->Pass();
    EXPECT_FLOAT_EQ(End(), 0.0f);
}

} // namespace
} // namespace Frame
