#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassLevel(JsonWriter& out)
{
    (void)out;
}

} // namespace Frame
