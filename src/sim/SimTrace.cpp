/*
 * Writes the state of the game as one line of JSON per pass. Broadcasts are serialised into events
 * as the engine sends them, and WritePass sets them into the line it builds from the live objects
 * and the other trace sections. Open comes first, then Attach once the engine exists, then
 * WritePass after each pass. Without an open file no line is built, but the recording devices'
 * logs are still emptied.
 */
#include "sim/SimTrace.h"

#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventMessage.h"
#include "graphics/Graphics.h"
#include "graphics/RecordingDevice.h"
#include "levels/GameStateManager.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "sim/TraceSections.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"

namespace Frame
{

SimTrace::~SimTrace()
{
    if (file)
        std::fclose(file);
}

bool SimTrace::Open(const std::string& path)
{
    file = std::fopen(path.c_str(), "w");
    return file != nullptr;
}

void SimTrace::Attach()
{
    // The observer is a plain function, so the object travels beside it as the context and must
    // stay in place until the engine's last broadcast.
    gEngine->broadcastObserver = &SimTrace::Observe;
    gEngine->broadcastObserverContext = this;
    // Opens the array that Observe fills. WritePass closes it and opens the next, so Attach has to
    // precede the first traced pass.
    events.BeginArray();
}

void SimTrace::Observe(const Message* message, void* context)
{
    if (!static_cast<SimTrace*>(context)->file)
        return;
    // Serialised at once: the bodies of a collision may be gone by the end of the pass.
    JsonWriter& out = static_cast<SimTrace*>(context)->events;
    out.BeginObject();
    out.Field("id", message->id);
    // The id alone decides the cast, which has no run-time check. Messages with other ids are
    // written with their id and nothing more.
    if (message->id == MessageId::Event)
        out.Field("code", static_cast<const EventMessage*>(message)->code);
    else if (message->id == MessageId::Collision)
        TraceCollision(out, static_cast<const CollisionMessage*>(message));
    out.EndObject();
}

void SimTrace::WritePass(int pass)
{
    if (!file)
    {
        // No trace: nothing is built, and the recording devices still forget the pass.
        ForgetPass();
        return;
    }
    events.EndArray();
    line.Clear();
    line.BeginObject();
    line.Field("pass", pass);
    line.Field("state", gStates ? gStates->currentState : -1);
    line.Field("dt", double(gEngine->dt));
    line.Field("running", gEngine->running);
    line.Key("objects");
    line.BeginArray();
    for (GameObject* object = gFactory ? gFactory->liveObjects.first : nullptr; object;
         object = object->newer)
    {
        line.BeginObject();
        line.Field("id", object->id);
        line.Field("name", object->name);
        // An object without a Transform gets no "transform" key at all, rather than a null.
        if (auto* t = object->Get<Transform>(ComponentTypeId::Transform))
        {
            line.Key("transform");
            line.BeginObject();
            line.Field("x", double(t->position.x));
            line.Field("y", double(t->position.y));
            line.Field("rotation", double(t->rotation));
            line.Field("side", t->side);
            line.EndObject();
        }
        TraceObjectBody(line, object);
        TraceObjectSprite(line, object);
        TraceObjectScript(line, object);
        line.EndObject();
    }
    line.EndArray();
    line.Key("events");
    // The array is JSON already; passed as a Value it would be written as one quoted string.
    line.Raw(events.Text());
    TracePassGraphics(line);
    TracePassParticles(line);
    TracePassLevel(line);
    TracePassSound(line);
    TracePassPlay(line);
    line.EndObject();
    if (file)
    {
        std::fputs(line.Text().c_str(), file);
        std::fputc('\n', file);
    }
    // Broadcasts from here on belong to the next line. Clear also resets the pending comma, so the
    // new array starts without one.
    events.Clear();
    events.BeginArray();
    // Emptied only after the line is built, so the logs of this pass are still there for the
    // sections above.
    ForgetPass();
}

// The logs would otherwise grow for the whole run. The casts give null for devices of another
// kind, such as the real mixer, and those are left alone.
void SimTrace::ForgetPass()
{
    if (gGraphics)
        if (auto* recording = dynamic_cast<RecordingDevice*>(gGraphics->device))
            recording->ClearLog();
    if (gSound)
        if (auto* device = dynamic_cast<RecordingSoundDevice*>(gSound->Device()))
            device->calls.clear();
}

} // namespace Frame
