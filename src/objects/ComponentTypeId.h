/*
 * Integer tags by which GameObject::GetComponent tells one kind of component from another.
 */
#pragma once

namespace Frame
{

namespace ComponentTypeId
{
enum Type
{
    Camera = 1,
    Transform = 2,
    Sprite = 3,
    Body = 4,
    LevelScript = 7,
    ScriptComponent = 9,
    PowerUp = 10,
    PauseMenu = 11,
    PauseButton = 12,
};
}

} // namespace Frame
