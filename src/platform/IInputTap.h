#pragma once

namespace Frame
{

class Input;

// Watches, and during a replay supplies, what the player does: a recorder reads each pass's
// input, a player writes the recorded one in its place.
class IInputTap
{
public:
    virtual ~IInputTap() = default;

    // Once a pass, at the window step before any device is read: the focus change the tap
    // makes play see in this pass, a ReplayFrame::Focus.
    virtual int BeginPass() = 0;
    // The window's own focus changed; false keeps the change away from play.
    virtual bool FocusChanged(bool active) = 0;
    // Once a pass, after Input has read the devices; may replace what it read.
    virtual void InputRead(Input& input) = 0;
};

} // namespace Frame
