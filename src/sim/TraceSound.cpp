#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassSound(JsonWriter& out)
{
    (void)out;
}

} // namespace Frame
