#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassParticles(JsonWriter& out)
{
    (void)out;
}

} // namespace Frame
