/*
 * Redraws a picture's controls table as text when the player's bindings no longer match it. Rows
 * turns bindings into display strings, Changed compares them with the rows of default bindings,
 * and Draw uses both to decide whether the plate shows and what is written on it. Layouts are in
 * image pixels, which Draw scales to the image's current size and place.
 */
#include "menus/BindingsTable.h"

#include "graphics/Sprite.h"
#include "menus/ControlsScreen.h"
#include "menus/MenuSprite.h"
#include "menus/MenuText.h"
#include "platform/KeyBindings.h"

namespace Frame
{

// Six rows have to fit above the plate's bottom edge: here the last is centred at 106 + 5 * 34.2 =
// 277, and the plate ends at 294.
const BindingsTable::Layout BindingsTable::pauseSheet = {
    "Assets/HUD/PauseScreenControls.png", 520, 300, 20, 56, 500, 294, 32, 180, 372, 72, 106, 34.2f};
const BindingsTable::Layout BindingsTable::howToPlay = {
    "Assets/MENUItems/Tutorial.png", 800, 600, 56, 160, 744, 370, 68, 262, 560, 174, 204, 30.0f};

namespace
{
// Key 0 marks an empty slot and is skipped, so an action without keys gives an empty string.
std::string Keys(const KeyBindings& bindings, ControlAction action)
{
    std::string text;
    for (uint8_t key : bindings.Of(action).keys)
        if (key != 0)
            text += (text.empty() ? "" : " ") + ControlsScreen::KeyLabel(key);
    return text;
}

std::string Pad(const KeyBindings& bindings, ControlAction action)
{
    return KeyBindings::PadName(bindings.Of(action).pad);
}
} // namespace

std::vector<BindingsTable::Row> BindingsTable::Rows(const KeyBindings& bindings)
{
    const ControlAction moves[] = {ControlAction::Up, ControlAction::Left, ControlAction::Down,
                                   ControlAction::Right};
    bool keysAsShipped = true, padAsShipped = true;
    std::string first, second, buttons;
    bool seconds = true;
    for (ControlAction move : moves)
    {
        const KeyBindings defaults;
        keysAsShipped = keysAsShipped && std::equal(std::begin(bindings.Of(move).keys),
                                                    std::end(bindings.Of(move).keys),
                                                    std::begin(defaults.Of(move).keys));
        padAsShipped = padAsShipped && bindings.Of(move).pad == defaults.Of(move).pad;
        const uint8_t* keys = bindings.Of(move).keys;
        first += (first.empty() ? "" : " ") + ControlsScreen::KeyLabel(keys[0]);
        second += (second.empty() ? "" : " ") + ControlsScreen::KeyLabel(keys[1]);
        // One move without a second key drops the whole second group from the row, so a partial
        // group is not shown.
        seconds = seconds && keys[1] != 0;
        buttons += (buttons.empty() ? "" : " ") + Pad(bindings, move);
    }
    std::vector<Row> rows;
    rows.push_back({"MOVE", keysAsShipped ? "WASD/ARROWS" : first + (seconds ? " / " + second : ""),
                    padAsShipped ? "LEFT STICK" : "LEFT STICK / " + buttons});
    rows.push_back({"FIRE", Keys(bindings, ControlAction::Fire),
                    Pad(bindings, ControlAction::Fire) + " / RT"});
    rows.push_back({"RAGE FIRE", Keys(bindings, ControlAction::RageFire),
                    Pad(bindings, ControlAction::RageFire)});
    rows.push_back(
        {"BOMB", Keys(bindings, ControlAction::Bomb), Pad(bindings, ControlAction::Bomb)});
    rows.push_back({"WORMHOLE", Keys(bindings, ControlAction::MiniWormhole),
                    Pad(bindings, ControlAction::MiniWormhole)});
    rows.push_back(
        {"PAUSE", Keys(bindings, ControlAction::Pause), Pad(bindings, ControlAction::Pause)});
    return rows;
}

bool BindingsTable::Changed(const KeyBindings& bindings)
{
    // Compares the displayed text, not the bindings, so a change the rows don't show, such as a
    // new Screenshot key, leaves the picture as it is.
    return Rows(bindings) != Rows(KeyBindings());
}

void BindingsTable::Draw(const MenuSprite& image, const Layout& layout, const MenuSprite& plate,
                         const KeyBindings& bindings)
{
    const bool shown = image && image.IsVisible() && Changed(bindings);
    // Set on each call, before the early return, so a plate left from an earlier call is hidden
    // once the image or the difference goes.
    if (plate)
        plate.Show(shown);
    if (!shown || !plate)
        return;
    // Image pixels to world units.
    const float sx = image.Width() / layout.imageWidth, sy = image.Height() / layout.imageHeight;
    // The image's top left corner in world units. Image rows count downwards and world y upwards,
    // hence the subtraction in worldY. If a 520 pixel wide image is drawn 1040 wide, sx is 2 and
    // pixel 20 lies 40 units from the left edge.
    const float x0 = image.X() - image.Width() / 2.0f, y0 = image.Y() + image.Height() / 2.0f;
    auto worldX = [&](float px) { return x0 + px * sx; };
    auto worldY = [&](float py) { return y0 - py * sy; };
    plate.SetPosition(worldX((layout.left + layout.right) / 2.0f),
                      worldY((layout.top + layout.bottom) / 2.0f));
    plate->size.x = (layout.right - layout.left) * sx;
    plate->size.y = (layout.bottom - layout.top) * sy;
    const float columns[] = {layout.actionX, layout.keysX, layout.padX};
    const Row header = {"ACTION", "KEYS", "PAD"};
    for (int c = 0; c < 3; ++c)
        MenuText::Left(header[c], worldX(columns[c]), worldY(layout.headerY));
    const std::vector<Row> rows = Rows(bindings);
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < 3; ++c)
            MenuText::Left(rows[r][c], worldX(columns[c]),
                           worldY(layout.firstRowY + layout.rowStep * float(r)));
}

} // namespace Frame
