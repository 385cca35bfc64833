/*
 * Lets menu code show, move and colour a sprite without checking for null. The constructor caches
 * the sprite and the object's id, and the accessors test those pointers only for null. Once
 * objects may have been destroyed, Refresh must therefore run before any other use.
 */
#include "menus/MenuSprite.h"

#include "graphics/Sprite.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace Frame
{

MenuSprite::MenuSprite(GameObject* created) : object(created)
{
    if (!object)
        return;
    id = object->id;
    sprite = object->Get<Sprite>(ComponentTypeId::Sprite);
}

bool MenuSprite::Refresh(const std::unordered_set<const GameObject*>& live)
{
    if (!object)
        return false;
    // The order matters: the lookup compares addresses without touching the object, and the id is
    // read only when that address is live. A different id means that a new object has taken the
    // address.
    if (live.count(object) && object->id == id)
        return true;
    object = nullptr;
    sprite = nullptr;
    return false;
}

// Const like the other setters, because the sprite changes and the handle does not.
void MenuSprite::Show(bool on) const
{
    if (sprite)
        sprite->visible = on;
}

bool MenuSprite::IsVisible() const
{
    return sprite && sprite->visible;
}

float MenuSprite::X() const
{
    return sprite && sprite->transform ? sprite->transform->position.x : 0.0f;
}

float MenuSprite::Y() const
{
    return sprite && sprite->transform ? sprite->transform->position.y : 0.0f;
}

void MenuSprite::SetX(float x) const
{
    if (sprite && sprite->transform)
        sprite->transform->position.x = x;
}

void MenuSprite::SetPosition(float x, float y) const
{
    if (sprite && sprite->transform)
    {
        sprite->transform->position.x = x;
        sprite->transform->position.y = y;
    }
}

float MenuSprite::Width() const
{
    return sprite ? sprite->size.x : 0.0f;
}

float MenuSprite::Height() const
{
    return sprite ? sprite->size.y : 0.0f;
}

void MenuSprite::SetColor(float r, float g, float b, float a) const
{
    if (!sprite)
        return;
    sprite->color[0] = r;
    sprite->color[1] = g;
    sprite->color[2] = b;
    sprite->color[3] = a;
}

} // namespace Frame
