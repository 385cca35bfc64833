#pragma once

#include <string>
#include <vector>

namespace Frame
{

class Font;
class IDrawDevice;

// Lines of text added during a pass and drawn once, in the next frame.
class ScreenText
{
public:
    struct Entry
    {
        std::string text;
        int top = 0;
        int left = 0;
        unsigned format = 0;
        // Box that Center/VCenter/Right refer to; 0 reaches the back buffer's edge.
        int right = 0;
        int bottom = 0;
    };

    ScreenText();
    ~ScreenText();
    ScreenText(const ScreenText&) = delete;
    ScreenText& operator=(const ScreenText&) = delete;

    // Back-buffer pixels from the top left; format takes the TextFormat flags.
    void AddText(const std::string& text, int left, int top, unsigned format);
    // Placed inside the box from (left, top) to (right, bottom), aligned by format.
    void AddTextInBox(const std::string& text, int left, int top, int right, int bottom,
                      unsigned format);
    void DrawTexts();
    // Drops the font (its device is going away).
    void ReleaseFont();

    IDrawDevice* device = nullptr;
    Font* font = nullptr;
    std::vector<Entry> pending;
    std::vector<Entry> current;
};

extern ScreenText* gScreenText;

} // namespace Frame
