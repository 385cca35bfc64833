#pragma once

#include <string>

namespace Frame
{

class IDrawDevice;
class ScreenText;

// The screenshot key's work: the frame just drawn as a new PNG in the player's screenshots
// folder, written whole or not at all, and a note on screen for a moment saying where.
class ScreenshotTaker
{
public:
    static constexpr float NoteSeconds = 2.5f;

    // $XDG_DATA_HOME/duskfold/screenshots; empty when there is no home.
    static std::string Folder();
    // Saves the device's back buffer under a new name in the folder (made when missing): the
    // file's path, or empty when the frame cannot be read or the file cannot be written. Sets
    // the note either way.
    std::string Take(IDrawDevice* device, const std::string& folder);
    // Adds the note's text while it lasts.
    void ShowNote(ScreenText& text, int backWidth, float dt);

    std::string note;
    float noteTime = 0.0f;
};

} // namespace Frame
