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
    };

    ScreenText();
    ~ScreenText();
    ScreenText(const ScreenText&) = delete;
    ScreenText& operator=(const ScreenText&) = delete;

    // Back-buffer pixels from the top left; format takes the TextFormat flags.
    void AddText(const std::string& text, int left, int top, unsigned format);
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
