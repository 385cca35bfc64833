/*
 * Reads frame lists from text files into a map keyed by file name, and runs short-lived sprites
 * that stretch, fade and are then destroyed. Lists must be loaded before FindAnimation can return
 * them, since a lookup never reads a file. SpawnFadingSprite puts a sprite on the fading list, and
 * UpdateFading ages it until its object is destroyed.
 */
#include "graphics/AnimationLibrary.h"

#include "engine/ContentFaults.h"
#include "engine/PlayState.h"
#include "graphics/WorldLinks.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"

#include <fstream>

namespace Frame
{

AnimationLibrary* gAnimations = nullptr;

AnimationLibrary::AnimationLibrary()
{
    gAnimations = this;
}

AnimationLibrary::~AnimationLibrary()
{
    // A newer library that has taken over the global keeps it.
    if (gAnimations == this)
        gAnimations = nullptr;
}

void AnimationLibrary::LoadAnimation(const std::string& fileName)
{
    FrameList frames;
    std::ifstream file(fileName);
    long count = 0;
    if (!file.is_open())
        ContentFaults::Report(fileName, "cannot open the animation file");
    else if (!(file >> count) || count < 0)
    {
        ContentFaults::Report(fileName, "the animation file does not start with a frame count");
        count = 0;
    }
    // The count is only a promise: stop at the first pair the file does not hold.
    for (long i = 0; i < count; ++i)
    {
        AnimationFrame frame;
        if (!(file >> frame.duration >> frame.next))
        {
            ContentFaults::Report(fileName, "the animation file holds fewer frames than it says");
            break;
        }
        frames.push_back(frame);
    }
    // The list is stored even after a fault, empty or cut short, so a later lookup finds the name.
    // Loading the same name again replaces its list.
    library[fileName] = std::move(frames);
}

void AnimationLibrary::LoadAllAnimations()
{
    LoadAnimation("ShipAnimootion.txt");
    LoadAnimation("SheildsUp.txt");
    LoadAnimation("LivesAnimation.txt");
}

const FrameList& AnimationLibrary::FindAnimation(const std::string& name)
{
    // Static, so the returned reference stays valid after the call.
    static const FrameList none;
    auto found = library.find(name);
    if (found != library.end())
        return found->second;
    ContentFaults::Report(name, "is not one of the game's animation files");
    return none;
}

Sprite* AnimationLibrary::SpawnFadingSprite(const std::string& archetypeFile)
{
    GameObject* object = gFactory ? gFactory->CreateFromFile(archetypeFile) : nullptr;
    Sprite* sprite = object ? object->Get<Sprite>(ComponentTypeId::Sprite) : nullptr;
    if (!object)
        return nullptr;
    object->name = archetypeFile;
    if (!sprite)
        return nullptr;
    sprite->Initialize();
    // The sprite appears 25 above the player and on the same side; without a player it stays where
    // its archetype put it.
    Transform* playerTransform = gPlay ? WorldLinks::BodyTransform(gPlay->player) : nullptr;
    if (playerTransform && sprite->transform)
    {
        sprite->transform->side = playerTransform->side;
        sprite->transform->position.x = playerTransform->position.x;
        sprite->transform->position.y = playerTransform->position.y + 25.0f;
    }
    fading.push_back(sprite);
    return sprite;
}

void AnimationLibrary::UpdateFading(float dt)
{
    for (auto it = fading.begin(); it != fading.end();)
    {
        Sprite* sprite = *it;
        // Alpha holds until age 0.2, then falls by 4 per unit of dt: from 1 it reaches zero near
        // age 0.45, well before removal.
        if (sprite->age > 0.2f)
            sprite->color[3] -= 4.0f * dt;
        // Growth compounds from frame to frame, to roughly nine times the starting height by age
        // 0.75.
        sprite->size.y *= 1.0f + 3.0f * dt;
        if (sprite->age > 0.75f)
        {
            // The entry leaves the list before its object is destroyed, so the list does not keep
            // a pointer to a dead sprite.
            it = fading.erase(it);
            if (sprite->owner)
                DestroyObject(sprite->owner);
            continue;
        }
        sprite->age += dt;
        ++it;
    }
}

} // namespace Frame
