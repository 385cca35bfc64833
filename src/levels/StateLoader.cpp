/*
 * Switches the game to another state in a fixed order: drop the old objects, reset what the shared
 * systems hold about them, create the camera and the state object, then hook up its timeline. An
 * out-of-range state still goes through the teardown and ends without a timeline.
 */
#include "levels/StateLoader.h"

#include "engine/PlayState.h"
#include "graphics/Graphics.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "levels/StateMusic.h"
#include "objects/Camera.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "physics/Physics.h"
#include "scripting/Scripting.h"

namespace Frame
{

const char* StateLoader::StateFile(int state)
{
    static const char* const files[] = {
        "Menu.txt",   "Level1.txt", "Level2.txt", "Level3.txt",      "Level4.txt",
        "Level5.txt", "Intro.txt",  "Dead.txt",   "StartScreen.txt", "WinScreen.txt"};
    return state >= 0 && state <= 9 ? files[state] : nullptr;
}

LevelScript* StateLoader::Load(int state)
{
    // The player pointer is dropped before the objects are destroyed, so it cannot outlive its
    // ship.
    if (gPlay)
        gPlay->player = nullptr;
    if (gFactory)
    {
        gFactory->DestroyAll();
        gFactory->archetypes.Clear();
    }

    GameObject* camera = gFactory ? gFactory->Create("Camera.txt") : nullptr;
    if (gGraphics)
    {
        gGraphics->currentCamera = camera ? camera->Get<Camera>(ComponentTypeId::Camera) : nullptr;
        gGraphics->ClearSlots();
    }
    if (gPhysics)
        gPhysics->paused = false;
    // Has to precede the timeline's first update, because spawning a boss adds to this count.
    if (gPlay)
        gPlay->bossCount = 0;
    StateMusic::PauseEffects();

    const char* file = StateFile(state);
    GameObject* stateObject = file && gFactory ? gFactory->Create(file) : nullptr;
    LevelScript* levelScript =
        stateObject ? stateObject->Get<LevelScript>(ComponentTypeId::LevelScript) : nullptr;
    if (gScripting)
    {
        gScripting->levelScript = levelScript;
        Scripting::levelStep = [](LevelScript* timeline, float dt) { timeline->Update(dt); };
    }

    if (state >= GameState::MainMenu && state <= GameState::Level5)
        StateMusic::Play(state);
    if (gPlay)
        gPlay->cursorVisible = state == GameState::MainMenu || state >= GameState::Dead;
    // The zero-length step comes last, when the camera, slots and counters are ready for whatever
    // the timeline starts.
    if (levelScript)
        levelScript->Update(0.0f);
    return levelScript;
}

} // namespace Frame
