/*
 * Adds the script file and counter of a scripted object to its trace entry; an unscripted one gets
 * no key. The object must not be null.
 */
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "scripting/LuaScript.h"
#include "scripting/ScriptComponent.h"
#include "sim/JsonWriter.h"
#include "sim/TraceSections.h"

namespace Frame
{

void TraceObjectScript(JsonWriter& out, GameObject* object)
{
    auto* component = object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    if (!component)
        return;
    out.Key("script");
    out.BeginObject();
    out.Key("file");
    // A component can exist without a script, and then the file is null.
    if (component->script)
        out.Value(component->script->path);
    else
        out.Null();
    out.Field("counter", double(component->counter));
    out.EndObject();
}

} // namespace Frame
