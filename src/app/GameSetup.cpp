/*
 * Brings the game up in a fixed sequence: window first, then draw device, then input and the other
 * systems, which are handed to the engine and initialised together. The two steps that can fail
 * come before anything is added to the engine, so each failure path deletes by hand just what
 * exists by then. The choice between real and recording devices rests on the window backend and
 * the configuration. Settings are applied last, on systems that are already initialised, and
 * shutdown runs the other way round.
 */
#include "app/GameSetup.h"

#include "app/GameConfig.h"
#include "engine/ContentFaults.h"
#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "graphics/Graphics.h"
#include "graphics/IDrawDevice.h"
#include "graphics/PresentParameters.h"
#include "graphics/RecordingDevice.h"
#include "graphics/gl/GlDevice.h"
#include "levels/GameStateManager.h"
#include "menus/MainMenu.h"
#include "menus/PlayerSettings.h"
#include "objects/GameObjectFactory.h"
#include "particles/ParticleSystem.h"
#include "physics/Physics.h"
#include "platform/IWindowBackend.h"
#include "platform/Input.h"
#include "platform/WindowsSystem.h"
#include "scripting/Scripting.h"
#include "sound/RecordingSoundDevice.h"
#include "sound/SoundManager.h"
#include "sound/mixer/MixerSoundDevice.h"

namespace Frame
{

namespace
{
constexpr int BackWidth = 800;
constexpr int BackHeight = 600;

// The OpenGL device on the game window, or offscreen when asked; else draws are only recorded.
IDrawDevice* MakeDrawDevice(IWindowBackend* window, const GameConfig& config, std::string& error)
{
    const PresentParameters parameters = Graphics::StartParameters(BackWidth, BackHeight);
    IDrawDevice* device = nullptr;
    // A window without a native handle is treated like no window at all, so offscreenGl has no
    // effect once a native handle exists.
    if (window && window->NativeHandle())
        device = GlDevice::CreateForWindow(window->NativeHandle(), parameters, error);
    else if (config.offscreenGl)
        device = GlDevice::CreateOffscreen(parameters, error);
    else
        return new RecordingDevice();
    // Only the OpenGL paths get here. The reason the device gave is kept behind the prefix, and
    // the null return is what tells the caller to stop.
    if (!device)
        error = "cannot start the OpenGL 3.3 draw device: " + error;
    return device;
}

// The mixer for a real window (or when asked to listen), else the silent recorder.
ISoundDevice* MakeSoundDevice(IWindowBackend* window, const GameConfig& config)
{
    // A null backend counts as headless, so a start without a window stays silent unless
    // mixerWhenHeadless is set.
    const bool headless = !window || window->IsHeadless();
    if (headless && !config.mixerWhenHeadless)
        return new RecordingSoundDevice();
    return new MixerSoundDevice();
}
} // namespace

// The reason for a failure is dropped here, so callers that want to report it need the longer
// overload.
bool GameSetup::Start(IWindowBackend* windowBackend, IInputBackend* inputBackend)
{
    std::string error;
    return Start(windowBackend, inputBackend, GameConfig(), error);
}

bool GameSetup::Start(IWindowBackend* windowBackend, IInputBackend* inputBackend,
                      const GameConfig& config, std::string& error)
{
    // Each run tells its own faults, even when one process starts the game more than once.
    ContentFaults::Clear();
    Engine* engine = new Engine();
    WindowsSystem* windows = new WindowsSystem("Duskfold", BackWidth, BackHeight, windowBackend);
    if (!windows->created)
    {
        error = std::string("cannot open the game window: ") +
                (windowBackend ? windowBackend->LastError() : "");
        // Neither object is in the engine's list yet, so DestroySystems could not reach the window
        // system.
        delete windows;
        delete engine;
        return false;
    }
    Graphics* graphics = new Graphics();
    graphics->AttachWindow(windowBackend, BackWidth, BackHeight);
    graphics->screenshotFolder = config.screenshotFolder;
    graphics->loadingCapturePath = config.loadingCapturePath;
    graphics->device = MakeDrawDevice(windowBackend, config, error);
    if (!graphics->device)
    {
        delete graphics;
        delete windows;
        delete engine;
        return false;
    }
    Input* input = new Input(inputBackend);
    input->InitDevices(inputBackend);

    GameStateManager* states = new GameStateManager();
    engine->AddSystem(states);
    engine->AddSystem(windows);
    engine->AddSystem(new GameObjectFactory());
    engine->AddSystem(graphics);
    engine->AddSystem(new Scripting());
    engine->AddSystem(new Physics());
    engine->AddSystem(new SoundManager(MakeSoundDevice(windowBackend, config)));
    engine->AddSystem(input);
    GameLogic* logic = new GameLogic();
    // Seed and flag have to be in place before InitializeSystems runs below, or initialisation
    // would see the defaults.
    logic->seeded = config.seeded;
    logic->seed = config.seed;
    engine->AddSystem(logic);
    engine->AddSystem(new MainMenu());
    engine->AddSystem(new ParticleSystem());

    // Set before initialisation, so the systems already find the intro as the current state when
    // they start.
    states->currentState = GameState::Intro;
    windows->Show();
    engine->InitializeSystems();
    // The pointer is not kept here; Shutdown deletes the object through gPlayerSettings. With an
    // empty path none is made.
    if (!config.settingsFile.empty())
        (new PlayerSettings())->LoadAndApply(config.settingsFile);
    return true;
}

void GameSetup::Shutdown()
{
    // Makes the call harmless when no engine exists, for example if the game was never started.
    if (!gEngine)
        return;
    // Goes before the systems, the reverse of the start. Without a settings file the pointer is
    // null and the delete does nothing.
    delete gPlayerSettings;
    gEngine->DestroySystems();
    delete gEngine;
}

} // namespace Frame
