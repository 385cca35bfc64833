#pragma once

namespace Frame
{

// Keeps the system sound library's own error lines off the terminal: with no sound card, ALSA
// prints a screenful before the mixer reports failure, and the game says it once itself.
class SoundLibraryErrors
{
public:
    // Installs a silent error handler in libasound when it is present; safe to call repeatedly.
    static void Silence();
};

} // namespace Frame
