#pragma once

#include <unordered_set>

namespace Frame
{

class GameObject;
class Sprite;

// The menu's hold on the sprite of an object it created. The factory owns the object and a
// state load destroys it behind the menu's back, so the menu checks its handles against the
// live objects before each pass instead of trusting the pointers.
class MenuSprite
{
public:
    MenuSprite() = default;
    // Takes the object's Sprite; an object without one still counts as the menu's.
    explicit MenuSprite(GameObject* object);

    Sprite* get() const { return sprite; }
    Sprite* operator->() const { return sprite; }
    explicit operator bool() const { return sprite != nullptr; }

    // Forgets the object unless it is still live; true while it is.
    bool Refresh(const std::unordered_set<const GameObject*>& live);
    bool HoldsObject() const { return object != nullptr; }

    void Show(bool on) const;
    bool IsVisible() const;
    // Position of the transform; 0 when the sprite cannot be placed.
    float X() const;
    float Y() const;
    void SetX(float x) const;
    void SetPosition(float x, float y) const;
    float Width() const;
    float Height() const;
    void SetColor(float r, float g, float b, float a) const;

    GameObject* object = nullptr;
    // Guards against a new object created at the address of a deleted one.
    int id = 0;
    Sprite* sprite = nullptr;
};

} // namespace Frame
