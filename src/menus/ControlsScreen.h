#pragma once

#include <cstdint>
#include <string>

namespace Frame
{

// The controls screen, opened from the options: every action with its three key slots and its
// pad button, the stick dead zone, rumble, the display aids and the practice speed, a reset to
// the defaults and BACK. Up and down pick a row, left and right a slot or a value; Return or A
// on a slot waits for the new key or button (Escape cancels), Delete empties a key slot, and
// Escape or B leaves. A key or button another action held is swapped, and the screen says so.
class ControlsScreen
{
public:
    enum class Result
    {
        Open,
        Closed,
    };
    // The rows after the actions'.
    enum Row
    {
        DeadZoneRow = 10,
        RumbleRow,
        HitboxRow,
        FlashingRow,
        SpeedRow,
        ResetRow,
        BackRow,
        RowCount,
    };
    // Columns of an action row: three key slots, then the pad button.
    static constexpr int PadColumn = 3;

    void Start();
    // Reads this pass's keys and pad; says whether the player has left.
    Result Step();
    void Draw() const;

    // "SPACE", "," ... as the screen and the controls tables show keys.
    static std::string KeyLabel(int key);

    int row = 0;
    int column = 0;
    // Waiting for the key (a slot column) or the button (the pad column) for the row.
    bool capturing = false;
    // What the last change did, shown under the rows.
    std::string message;

private:
    void StartCapture();
    void Capture();
    void Choose();
    void Change(int step);

    // The pad's buttons in the last pass: a capture takes only a fresh press.
    uint16_t lastButtons = 0;
};

} // namespace Frame
