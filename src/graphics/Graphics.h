#pragma once

#include "engine/ISystem.h"
#include "graphics/Hud.h"
#include "graphics/LoadingScreen.h"
#include "graphics/Matrix4.h"
#include "graphics/PlayfieldView.h"
#include "graphics/PresentParameters.h"
#include "graphics/ScreenshotTaker.h"
#include "graphics/Texture.h"
#include "graphics/TextureSet.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace Frame
{

struct Vector2;
class AnimationLibrary;
class Camera;
class Effect;
class IDrawDevice;
class IWindowBackend;
class QuadBuffer;
class ScreenText;
class Sprite;
class Transform;

// The rendering system: owns the draw device, the quads, textures and effects, the registered
// sprites and the background and HUD slots, and runs one frame per pass (device checks, the
// developer display keys, present). What a frame shows is drawn by its parts: LoadingScreen,
// PlayfieldView (world) and Hud.
class Graphics : public ISystem
{
public:
    Graphics();
    ~Graphics() override;

    void AttachWindow(IWindowBackend* gameWindow, int backWidth, int backHeight);
    // The parameters Initialize resets the device with; a device made beforehand uses them.
    static PresentParameters StartParameters(int backWidth, int backHeight);
    void Initialize() override;
    void Update(float dt) override;
    std::string GetName() override { return "Graphics"; }

    void SetupCamera();
    void ResetDevice();
    void MarkDeviceLost() { deviceLost = true; }
    void EnterFullScreen();
    void LeaveFullScreen();
    void ChangeResolution(int backWidth, int backHeight);
    // Window pixels changed: the picture keeps 4:3, letterboxed and centred.
    void WindowResized(int pixelWidth, int pixelHeight);
    void ClearSlots();

    // Textures and effects.
    void LoadTexture(const std::string& path);
    Texture* GetTexture(const std::string& name) const;
    void LoadAllTextures();
    // Whether the path is one of the textures the game loads (sprites can use no other).
    static bool IsTextureFile(const std::string& path);
    bool LoadEffect(int slot, const std::string& path);
    void LoadEffects();
    void CreateTextFont();

    // Loading screen.
    void ShowLoadingScreen();
    void ShowLoadingProgress(int step);

    // World and HUD, drawn by the playfield view and the HUD (see there).
    void DrawWorld() { playfield.DrawWorld(); }
    void DrawWarning(float dt) { hud.DrawWarning(dt); }
    void DrawHostiles(float dt) { hud.DrawHostiles(dt); }
    void DrawHealthWarning(float dt) { hud.DrawHealthWarning(dt); }
    void DrawBar(Sprite* sprite, float percent) { playfield.DrawBar(sprite, percent); }

    // Sprite registration (the loading screen appends its own sprites directly).
    void RegisterSprite(Sprite* sprite);
    void UnregisterSprite(Sprite* sprite);

    // Saves the back buffer as a PNG; an empty path saves nothing.
    void Capture(const std::string& path);
    // The frame is cleared to this (ARGB) before drawing.
    static constexpr unsigned clearColor = 0xFFFFFFFFu;

    // The simulator saves the frame of a chosen pass; empty means no capture.
    void RequestCapture(const std::string& pngFile) { capturePath = pngFile; }
    // Where the loading screen's frames are saved (the last one shows every pill); empty: none.
    std::string loadingCapturePath;
    // Where the screenshot key saves frames; empty (tools, tests) saves none and says so.
    std::string screenshotFolder;
    ScreenshotTaker screenshots;

    IWindowBackend* window = nullptr;
    int width = 800;
    int height = 600;
    IDrawDevice* device = nullptr;
    QuadBuffer* staticQuad = nullptr;
    QuadBuffer* cellQuad = nullptr;
    QuadBuffer* windowQuad = nullptr;
    TextureSet textures;
    Effect* effects[2] = {nullptr, nullptr};
    Matrix4 projection;
    Matrix4 view;
    Matrix4 viewProjection;
    PresentParameters presentParameters;
    float viewSize[2] = {800.0f, 600.0f};
    std::list<Sprite*> sprites;
    void* cursor = nullptr;
    bool fullScreen = true;
    // The player's display aids: the ship's collision box drawn over it, and softened
    // flashes (a steady low-health glow, faint bomb and explosion flashes).
    bool showHitbox = false;
    bool reducedFlashing = false;
    bool deviceLost = false;
    // Raised by the window on deactivation: test the device before the next frame.
    bool testDevice = false;

    Sprite* humanBackground = nullptr;
    Sprite* frontHumanBackground = nullptr;
    Sprite* backHumanBackground = nullptr;
    Sprite* alienBackground = nullptr;
    Sprite* frontAlienBackground = nullptr;
    Sprite* backAlienBackground = nullptr;
    Sprite* hudSprite = nullptr;
    Sprite* livesSprite = nullptr;
    Sprite* rageMeterSprite = nullptr;
    Sprite* wormholeMeterSprite = nullptr;
    Sprite* shieldSprite = nullptr;
    Sprite* bombsSprite = nullptr;
    Sprite* rageBubbleSprite = nullptr;
    Sprite* shieldBubbleSprite = nullptr;
    Sprite* alienBossBarSprite = nullptr;
    Sprite* humanBossBarSprite = nullptr;
    Sprite* warningSprite = nullptr;
    Sprite* hostilesSprite = nullptr;
    Sprite* healthWarningSprite = nullptr;

    float alienBossHp = 0.0f;
    float alienBossMaxHp = 0.0f;
    float humanBossHp = 0.0f;
    float humanBossMaxHp = 0.0f;
    float warningTime = 0.0f;
    float hostilesTime = 0.0f;
    float healthWarningPhase = 0.0f;

    float pixelScale = 1.0f;
    AnimationLibrary* animations = nullptr;
    Camera* currentCamera = nullptr;

    // The particle system plugs its drawing in here; particles are skipped while these are null.
    bool (*hasParticles)() = nullptr;
    void (*drawParticles)(IDrawDevice* device, Effect* effect) = nullptr;

    // Quads drawn in the last rendered frame (the simulator's "draws").
    int drawsThisFrame = 0;
    // Owns the font; created with the system so texts can be added before the device exists.
    ScreenText* screenText = nullptr;

    // The parts that draw: the loading screen, the world and the HUD over it.
    LoadingScreen loading;
    PlayfieldView playfield;
    Hud hud;

private:
    void SetRenderStates(unsigned alphaReference);
    bool ScreenshotKeyPressed() const;
    void DestroyDevice();

    std::string capturePath;
};

extern Graphics* gGraphics;

} // namespace Frame
