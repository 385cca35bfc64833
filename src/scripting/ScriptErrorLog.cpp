/*
 * Turns script failures into one-time reports: Report filters repeats and queues a line of text,
 * and Update counts its time down and redraws it.
 */
#include "scripting/ScriptErrorLog.h"

#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"

#include <cstdio>

namespace Frame
{

const float ScriptErrorLog::showSeconds = 5.0f;

std::string ScriptErrorLog::Format(const std::string& path, const std::string& message)
{
    if (message.compare(0, path.size() + 1, path + ":") == 0)
        return message;
    return path + ": " + message;
}

bool ScriptErrorLog::Report(const std::string& path, const std::string& message)
{
    // The set remembers reports for the log's lifetime, so a message that has left the screen does
    // not return.
    if (!reported.insert(path + '\n' + message).second)
        return false;
    std::string text = Format(path, message);
    std::fprintf(stderr, "duskfold: script error: %s\n", text.c_str());
    shown.push_back(Shown{"Script error: " + text, showSeconds});
    return true;
}

void ScriptErrorLog::Update(float dt)
{
    for (size_t i = 0; i < shown.size();)
    {
        shown[i].timeLeft -= dt;
        if (shown[i].timeLeft <= 0.0f)
        {
            // The index stays put because the next entry moves into the erased slot.
            shown.erase(shown.begin() + long(i));
            continue;
        }
        ++i;
    }
    if (!gScreenText)
        return;
    // Top left, one line each, scaled with the resolution like the score.
    float scale = gGraphics ? gGraphics->pixelScale : 1.0f;
    // At scale 1.5 the third line (i = 2) sits at (10 + 44) * 1.5 = 81.
    for (size_t i = 0; i < shown.size(); ++i)
        gScreenText->AddText(shown[i].text, int(10.0f * scale),
                             int((10.0f + 22.0f * float(i)) * scale), 0);
}

} // namespace Frame
