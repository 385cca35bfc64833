/*
 * Queues lines of text and draws them in white on the next DrawTexts call. Lines wait in pending,
 * are swapped into current and drawn from there, so each one appears once unless it is added
 * again.
 */
#include "graphics/ScreenText.h"

#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"

namespace Frame
{

ScreenText* gScreenText = nullptr;

ScreenText::ScreenText()
{
    gScreenText = this;
}

ScreenText::~ScreenText()
{
    ReleaseFont();
    // A newer instance may have taken over the pointer and must keep it.
    if (gScreenText == this)
        gScreenText = nullptr;
}

void ScreenText::ReleaseFont()
{
    if (device && font)
        device->ReleaseFont(font);
    font = nullptr;
}

void ScreenText::AddText(const std::string& text, int left, int top, unsigned format)
{
    pending.push_back(Entry{text, top, left, format});
}

void ScreenText::AddTextInBox(const std::string& text, int left, int top, int right, int bottom,
                              unsigned format)
{
    pending.push_back(Entry{text, top, left, format, right, bottom});
}

void ScreenText::DrawTexts()
{
    // Runs even without a font, so undrawn lines do not pile up.
    current.swap(pending);
    pending.clear();
    if (!font || !device)
        return;
    float scale = gGraphics ? gGraphics->pixelScale : 1.0f;
    int right = int(800.0f * scale);
    int bottom = int(600.0f * scale);
    // AddText leaves right and bottom at 0, so for a left and top of 0 or more the back buffer's
    // edge is used: 1200 by 900 at scale 1.5.
    for (const Entry& entry : current)
        device->DrawText(
            font, entry.text, entry.left, entry.top, entry.right > entry.left ? entry.right : right,
            entry.bottom > entry.top ? entry.bottom : bottom, entry.format, 0xFFFFFFFFu);
}

} // namespace Frame
