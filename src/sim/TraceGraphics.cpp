/*
 * Lists the current screen texts and the frame's draw count.
 */
#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassGraphics(JsonWriter& out)
{
    // Without graphics neither key is written; with graphics but no screen text, "texts" is still
    // present as an empty array.
    if (!gGraphics)
        return;
    out.Key("texts");
    out.BeginArray();
    if (gGraphics->screenText)
        for (const ScreenText::Entry& entry : gGraphics->screenText->current)
        {
            out.BeginObject();
            out.Field("text", entry.text);
            out.Field("left", entry.left);
            out.Field("top", entry.top);
            out.Field("format", entry.format);
            out.EndObject();
        }
    out.EndArray();
    out.Field("draws", gGraphics->drawsThisFrame);
}

} // namespace Frame
