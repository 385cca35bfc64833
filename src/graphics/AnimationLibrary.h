#pragma once

#include "graphics/Sprite.h"

#include <list>
#include <map>
#include <string>

namespace Frame
{

// Named cell sequences read from animation files, and the short-lived pop-up sprites.
class AnimationLibrary
{
public:
    AnimationLibrary();
    ~AnimationLibrary();
    AnimationLibrary(const AnimationLibrary&) = delete;
    AnimationLibrary& operator=(const AnimationLibrary&) = delete;

    void LoadAnimation(const std::string& fileName);
    void LoadAllAnimations();
    // Unknown names give an empty list (and a content fault), leaving the library as it was.
    const FrameList& FindAnimation(const std::string& name);
    Sprite* SpawnFadingSprite(const std::string& archetypeFile);
    void UpdateFading(float dt);

    std::map<std::string, FrameList> library;
    std::list<Sprite*> fading;
};

extern AnimationLibrary* gAnimations;

} // namespace Frame
