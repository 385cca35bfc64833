#pragma once

#include "menus/HighScoreTable.h"
#include "menus/MenuButton.h"
#include "menus/MenuSprite.h"
#include "menus/ScrollView.h"

#include <string>
#include <vector>

namespace Frame
{

// One selectable image of a vertical menu list, with what it shows while it is selected: a
// sub-list, a button panel, scroll views, options widgets, the high-score table.
class MenuEntry
{
public:
    enum Action
    {
        StartGame = 0,
        Quit = 1,
        SelectLevel = 2,
        ToMainMenu = 5,
        FocusButtons = 6,
        Restart = 8,
        Resume = 9,
        ToOptions = 10,
        // The list of saved replays.
        ToReplays = 11,
        // The controls screen, from the options.
        ToControls = 12,
    };

    // Shows or hides what the entry holds (not its own image).
    void Activate(bool on);

    template <class Visit> void ForEachSprite(Visit&& visit)
    {
        visit(sprite);
        for (MenuButton& selector : selectors)
            selector.ForEachSprite(visit);
        for (ScrollView& view : scrollViews)
            visit(view.sprite);
        for (MenuEntry& child : children)
            child.ForEachSprite(visit);
        for (MenuButton& button : buttons)
            button.ForEachSprite(visit);
        for (MenuButton& slider : sliders)
            slider.ForEachSprite(visit);
    }

    MenuSprite sprite;
    // Resolution selectors and volume sliders held by the entry: mouse-only widgets.
    std::vector<MenuButton> selectors;
    bool childFocus = false;
    int action = -1;
    std::vector<ScrollView> scrollViews;
    std::vector<MenuEntry> children;
    std::vector<MenuButton> buttons;
    std::vector<HighScoreTable> highScores;
    std::vector<MenuButton> sliders;
    int childCurrent = 0;
    int childTarget = 0;
    float homeX = 0.0f;
    // Text drawn on the image (from "Top:BACK" in the entry line, '_' for spaces), for images
    // that are a plain bar.
    std::string caption;
};

} // namespace Frame
