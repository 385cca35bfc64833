/*
 * Writes the level script's clock, or null when no level script exists, and a boss count that
 * falls back to 0.
 */
#include "gameplay/GameLogic.h"
#include "levels/LevelScript.h"
#include "scripting/Scripting.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassLevel(JsonWriter& out)
{
    out.Key("clock");
    if (gScripting && gScripting->levelScript)
        out.Value(gScripting->levelScript->clock);
    else
        out.Null();
    out.Field("bossCount", gLogic ? gLogic->bossCount : 0);
}

} // namespace Frame
