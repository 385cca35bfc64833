/*
 * Connects a game object to a script and keeps its clocks. A component joins the scripting
 * system's list when constructed and leaves it when destroyed. Serialize or SetUpShot chooses the
 * script, and each Update advances the clocks and then hands the object to Run or Death.
 */
#include "scripting/ScriptComponent.h"

#include "graphics/Sprite.h"
#include "objects/ComponentRegistry.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/StreamRead.h"
#include "physics/Body.h"
#include "scripting/LuaScript.h"
#include "scripting/Scripting.h"

#include <string>

namespace Frame
{

ScriptComponent::ScriptComponent()
{
    if (!gScripting)
        return;
    gScripting->scriptComponents.Append(this);
}

ScriptComponent::~ScriptComponent()
{
    if (!gScripting)
        return;
    // The first component in the list has no predecessor, so membership is tested by either sign.
    Scripting::ComponentList& list = gScripting->scriptComponents;
    // Never linked when made while no scripting system ran.
    if (previousComponent || list.first == this)
        list.Unlink(this);
}

void ScriptComponent::Initialize()
{
    // Only the clocks restart; angle, target and script keep their values.
    counter = 0.0f;
    shotTimer = 0.0f;
}

void ScriptComponent::Serialize(std::istream& stream)
{
    std::string name;
    StreamRead(stream, name);
    script = gScripting ? gScripting->FindScript(name) : nullptr;
}

void ScriptComponent::Update(float dt)
{
    // Advanced before the script runs, so the first pass after Initialize sees a counter of dt,
    // not 0.
    counter += dt;
    shotTimer += dt;
    // Without a script the object simply keeps its clocks.
    if (!script)
        return;
    GameObject* object = GetOwner();
    const Owner& parts = OwnerParts();
    // An object without a body cannot die this way and keeps running. Health of exactly 0 counts
    // as dead.
    if (!parts.body || parts.body->health > 0.0f)
        script->Run(dt, object, &parts);
    else
        script->Death(object, &parts);
}

const ScriptComponent::Owner& ScriptComponent::OwnerParts()
{
    // Looked up once and then kept, so a component added to the object afterwards would not be
    // noticed.
    if (!owner.known)
    {
        GameObject* object = GetOwner();
        owner.body = object->Get<Body>(ComponentTypeId::Body);
        owner.script = object->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
        owner.sprite = object->Get<Sprite>(ComponentTypeId::Sprite);
        owner.known = true;
    }
    return owner;
}

void ScriptComponent::SetUpShot(GameObject* shot, float angle, const Vector2* target,
                                const std::string& scriptFile)
{
    ScriptComponent* component = shot->Get<ScriptComponent>(ComponentTypeId::ScriptComponent);
    if (!component)
        return;
    component->angle = angle;
    // Without a target the component keeps the one it had.
    if (target)
        component->target = *target;
    component->script = gScripting ? gScripting->FindScript(scriptFile) : nullptr;
}

void ScriptComponent::RegisterKeyword()
{
    ComponentRegistry::Register(
        "ScriptComponent", ComponentTypeId::ScriptComponent,
        []() -> GameObjectComponent* { return new ScriptComponent(); }, true);
}

} // namespace Frame
