#pragma once

#include <array>
#include <string>
#include <vector>

namespace Frame
{

class KeyBindings;
class MenuSprite;

// The controls tables baked into the pause menu's sheet and the How to Play page, kept true to
// the player's bindings: while any of their rows differs from the game's own controls, a
// plate covers the baked table and its rows are drawn as text on it.
class BindingsTable
{
public:
    // Where a table sits in its image, in the image's pixels.
    struct Layout
    {
        const char* texture;
        float imageWidth, imageHeight;
        // The part the plate covers.
        float left, top, right, bottom;
        // Where the action, keyboard and pad columns start, and the rows' centres.
        float actionX, keysX, padX;
        float headerY, firstRowY, rowStep;
    };
    static const Layout pauseSheet;
    static const Layout howToPlay;

    using Row = std::array<std::string, 3>;
    // The table's rows for these bindings: action, keys, pad.
    static std::vector<Row> Rows(const KeyBindings& bindings);
    // The rows differ from the ones the images were made with.
    static bool Changed(const KeyBindings& bindings);
    // Covers the image's table with the plate and writes the rows when they changed; hides
    // the plate otherwise. An image that does not show gets nothing.
    static void Draw(const MenuSprite& image, const Layout& layout, const MenuSprite& plate,
                     const KeyBindings& bindings);
};

} // namespace Frame
