#pragma once

namespace Frame
{

class Input;
struct ReplayFrame;

// Moves one pass's input between the input system and a replay frame.
class InputSnapshot
{
public:
    // What the input system read in its last update; the focus field is left kept.
    static ReplayFrame Capture(const Input& input);
    // Makes the input system hold the frame as if it had read it (the start of a replay, where
    // the frame before the level becomes the "previous" state of its first pass).
    static void Restore(const ReplayFrame& frame, Input& input);
};

} // namespace Frame
