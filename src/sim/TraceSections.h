#pragma once

// Each subsystem writes its own part of a trace line; each function lives in its own file so
// the subsystems' owners can grow them independently.
namespace Frame
{

class CollisionMessage;
class GameObject;
class JsonWriter;

// Per object, after its id, name and transform: "body", "sprite", "script" and the like.
void TraceObjectBody(JsonWriter& out, GameObject* object);
void TraceObjectSprite(JsonWriter& out, GameObject* object);
void TraceObjectScript(JsonWriter& out, GameObject* object);

// Per pass, after the objects: "texts", "draws", "particles", "clock", "sounds" and the like.
void TracePassGraphics(JsonWriter& out);
void TracePassParticles(JsonWriter& out);
void TracePassLevel(JsonWriter& out);
void TracePassSound(JsonWriter& out);
void TracePassPlay(JsonWriter& out);

// Extra fields of a collision event, written when it is broadcast ("first", "second").
void TraceCollision(JsonWriter& out, const CollisionMessage* message);

} // namespace Frame
