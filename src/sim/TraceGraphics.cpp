#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassGraphics(JsonWriter& out)
{
    (void)out;
}

} // namespace Frame
