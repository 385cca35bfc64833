/*
 * Writes how many emitters and live particles exist, with both counts 0 when there is no particle
 * system.
 */
#include "particles/ParticleSystem.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TracePassParticles(JsonWriter& out)
{
    out.Key("particles");
    out.BeginObject();
    out.Field("emitters", gParticles ? int(gParticles->emitters.size()) : 0);
    out.Field("live", gParticles ? gParticles->LiveParticles() : 0);
    out.EndObject();
}

} // namespace Frame
