/*
 * Runs the renderer from creation to teardown: Initialize resets the device, fills the shared
 * quads and loads content behind a loading screen, and Update then draws and presents one frame
 * per call. The window, sizes and any chosen device must be set before Initialize, which reads
 * them. A suspected device loss is carried in flags: testDevice turns into deviceLost at the next
 * Update, which draws nothing until the device recovers. The sprite list and the named slots hold
 * plain pointers; neither deletes a sprite.
 */
#include "graphics/Graphics.h"

#include "engine/ContentFaults.h"
#include "engine/GameState.h"
#include "engine/PlayState.h"
#include "graphics/AnimationLibrary.h"
#include "graphics/DisplayHooks.h"
#include "graphics/Effect.h"
#include "graphics/Font.h"
#include "graphics/IDrawDevice.h"
#include "graphics/RecordingDevice.h"
#include "graphics/ScreenText.h"
#include "graphics/ScreenshotTaker.h"
#include "graphics/Sprite.h"
#include "graphics/WorldLinks.h"
#include "graphics/image/ImageFile.h"
#include "objects/ComponentTypeId.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/Physics.h"
#include "platform/DebugUi.h"
#include "platform/IWindowBackend.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/WindowsSystem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Frame
{

Graphics* gGraphics = nullptr;

namespace
{
const char* const cursorFile = "Assets/HAND_CURSOR_COMIC.cur";

// A one by one square around the origin in strip order: vertices 0, 1, 2 make one triangle and 1,
// 2, 3 the other. The last number is 1 at the bottom and 0 at the top, so an image stored top row
// first stands upright.
const QuadVertex unitQuad[4] = {
    {-0.5f, -0.5f, 0.0f, 0.0f, 1.0f},
    {-0.5f, 0.5f, 0.0f, 0.0f, 0.0f},
    {0.5f, -0.5f, 0.0f, 1.0f, 1.0f},
    {0.5f, 0.5f, 0.0f, 1.0f, 0.0f},
};

} // namespace

Graphics::Graphics() : loading(*this), playfield(*this), hud(*this)
{
    gGraphics = this;
    DisplayHooks::Install();
    Sprite::RegisterKeyword();
    animations = new AnimationLibrary();
    screenText = new ScreenText();
}

// The device goes first because its teardown still uses screenText to give back the font. The
// global and the hooks are cleared only while gGraphics is this object, so destroying an older
// Graphics leaves a newer one connected.
Graphics::~Graphics()
{
    DestroyDevice();
    delete animations;
    animations = nullptr;
    delete screenText;
    screenText = nullptr;
    if (gGraphics == this)
    {
        gGraphics = nullptr;
        DisplayHooks::Remove();
    }
}

void Graphics::DestroyDevice()
{
    // Sprites may outlive this list. Clearing the flag makes a later UnregisterSprite return early
    // instead of erasing through an iterator that the clear below invalidates.
    for (Sprite* sprite : sprites)
        sprite->registered = false;
    sprites.clear();
    loading.Clear();
    for (Effect*& effect : effects)
    {
        if (effect && device)
            device->ReleaseEffect(*effect);
        delete effect;
        effect = nullptr;
    }
    textures.ReleaseAll(device);
    DebugUi::Terminate();
    if (screenText)
        screenText->ReleaseFont();
    if (device)
    {
        device->ReleaseQuadBuffer(staticQuad);
        device->ReleaseQuadBuffer(cellQuad);
        device->ReleaseQuadBuffer(windowQuad);
    }
    staticQuad = cellQuad = windowQuad = nullptr;
    delete device;
    device = nullptr;
    if (screenText)
        screenText->device = nullptr;
}

void Graphics::AttachWindow(IWindowBackend* gameWindow, int backWidth, int backHeight)
{
    window = gameWindow;
    width = backWidth;
    height = backHeight;
}

PresentParameters Graphics::StartParameters(int backWidth, int backHeight)
{
    PresentParameters parameters;
    parameters.backBufferWidth = backWidth;
    parameters.backBufferHeight = backHeight;
    parameters.windowed = false;
    parameters.depthBuffer = true;
    return parameters;
}

void Graphics::Initialize()
{
    presentParameters = StartParameters(width, height);

    // The composition root hands in the device it chose; without one, draws are only recorded.
    if (!device)
        device = new RecordingDevice();
    device->Reset(presentParameters);
    if (window)
    {
        int pixelWidth = 0, pixelHeight = 0;
        window->GetPixelSize(pixelWidth, pixelHeight);
        if (pixelWidth > 0 && pixelHeight > 0)
            device->SetOutputSize(pixelWidth, pixelHeight);
    }
    screenText->device = device;

    SetRenderStates(20);
    viewSize[0] = float(width);
    viewSize[1] = float(height);

    // The loop index doubles as the buffer role, so this order must match the numbering of
    // QuadBuffer::Role. If one buffer cannot be made, the loop stops and the later pointers stay
    // null.
    QuadBuffer** quads[3] = {&staticQuad, &cellQuad, &windowQuad};
    for (int i = 0; i < 3; ++i)
    {
        QuadBuffer* quad = device->CreateQuadBuffer(QuadBuffer::Role(i));
        if (!quad)
            break;
        if (QuadVertex* v = quad->Lock())
        {
            for (int k = 0; k < 4; ++k)
                v[k] = unitQuad[k];
            quad->Unlock();
        }
        *quads[i] = quad;
    }

    fullScreen = !presentParameters.windowed;
    if (window)
        window->SetFullScreen(fullScreen);

    ShowLoadingScreen();
    LoadAllTextures();
    animations->LoadAllAnimations();
    CreateTextFont();
    if (window)
    {
        cursor = window->LoadCursorFile(cursorFile);
        if (!cursor)
            ContentFaults::Report(cursorFile, "cannot load the cursor; the system arrow shows");
    }

    // Walks a copy, since UnregisterSprite erases from the real list and would invalidate the
    // iterator. Every sprite registered by now goes, along with its owner if it has one.
    for (Sprite* sprite : std::list<Sprite*>(sprites))
    {
        UnregisterSprite(sprite);
        if (sprite->owner)
            DestroyObject(sprite->owner);
    }
    loading.Clear();

    pixelScale = 1.0f;
    healthWarningPhase = 0.0f;
    ClearSlots();
}

// Needs a device. The alpha test keeps a pixel at or above the reference on a scale of 0 to 255:
// 20 drops alphas 0 to 19, while 1 drops just the fully transparent ones.
void Graphics::SetRenderStates(unsigned alphaReference)
{
    device->SetRenderState(RenderState::CullMode, RenderValue::CullNone);
    device->SetRenderState(RenderState::Lighting, 0);
    device->SetRenderState(RenderState::AlphaBlendEnable, 1);
    device->SetRenderState(RenderState::AlphaTestEnable, 1);
    device->SetRenderState(RenderState::AlphaFunc, RenderValue::CmpGreaterEqual);
    device->SetRenderState(RenderState::AlphaRef, alphaReference);
    device->SetRenderState(RenderState::SrcBlend, RenderValue::BlendSrcAlpha);
    device->SetRenderState(RenderState::DestBlend, RenderValue::BlendInvSrcAlpha);
    device->SetRenderState(RenderState::ZEnable, 1);
}

// The projection is centred, so a view of 800 by 600 shows x from -400 to 400 and y from -300 to
// 300. The eye is at z = -10, so depths -1 to 100 cover world z from -11 to 90.
void Graphics::SetupCamera()
{
    const float eye[3] = {0.0f, 0.0f, -10.0f};
    const float at[3] = {0.0f, 0.0f, 0.0f};
    const float up[3] = {0.0f, 1.0f, 0.0f};
    view = Matrix4::LookAtLH(eye, at, up);
    projection = Matrix4::OrthoLH(viewSize[0], viewSize[1], -1.0f, 100.0f);
    viewProjection = view * projection;
}

void Graphics::Update(float dt)
{
    if (!device)
        return;
    // What this frame drew, for the simulator's trace; a skipped frame drew none.
    screenText->current.clear();
    drawsThisFrame = 0;
    // Turns the window's request into an assumed loss, so the check below settles it; a device
    // that answers Ok still draws in this same frame.
    if (testDevice)
    {
        testDevice = false;
        deviceLost = true;
    }
    if (deviceLost)
    {
        device->Sleep(100);
        DeviceStatus status = device->TestCooperativeLevel();
        if (status == DeviceStatus::Lost)
            return;
        // A reset counts only once the device then answers Ok; otherwise deviceLost stays set and
        // the next Update tries again.
        if (status == DeviceStatus::NotReset)
        {
            ResetDevice();
            if (device->TestCooperativeLevel() != DeviceStatus::Ok)
                return;
        }
        deviceLost = false;
    }

    unsigned drawsBefore = device->drawCount;
    device->Clear(clearColor, 1.0f, 0);
    // World first, then texts, then banners and glow, so blending finds what lies beneath already
    // drawn. When BeginScene refuses, the HUD timers, display keys and fading stand still, but
    // Present is still called below.
    if (device->BeginScene())
    {
        playfield.DrawWorld();
        screenshots.ShowNote(*screenText, width, dt);
        screenText->DrawTexts();
        hud.DrawWarning(dt);
        hud.DrawHostiles(dt);
        hud.DrawHealthWarning(dt);
        device->EndScene();

        if (gInput && !gInput->textEntry)
        {
            // A held key switches once, because the fullScreen test fails after the change.
            if (gInput->IsKeyDown(DIK_K) && !fullScreen)
            {
                fullScreen = true;
                EnterFullScreen();
            }
            else if (gInput->IsKeyDown(DIK_L) && fullScreen)
            {
                fullScreen = false;
                LeaveFullScreen();
            }
            if (gInput->IsKeyDown(DIK_MINUS) && gWindows)
                gWindows->SetResolution(1280, 960);
            if (gInput->IsKeyDown(DIK_EQUALS) && gWindows)
                gWindows->SetResolution(800, 600);
        }
        animations->UpdateFading(dt);
    }
    drawsThisFrame = int(device->drawCount - drawsBefore);
    // Both saves read the back buffer, so they come before Present, after which it may no longer
    // hold this frame. Clearing capturePath makes a request last for a single frame.
    if (ScreenshotKeyPressed())
        screenshots.Take(device, screenshotFolder);
    Capture(capturePath);
    capturePath.clear();
    if (!device->Present())
        deviceLost = true;
    if (window)
        window->WaitForFrame();
}

bool Graphics::ScreenshotKeyPressed() const
{
    if (!gInput || gInput->textEntry)
        return false;
    for (uint8_t key : gInput->bindings.Of(ControlAction::Screenshot).keys)
        if (key != 0 && gInput->IsKeyTriggered(key))
            return true;
    return false;
}

void Graphics::Capture(const std::string& path)
{
    if (path.empty())
        return;
    std::vector<unsigned char> pixels;
    int w = 0, h = 0;
    if (!device->ReadBackBuffer(pixels, w, h) || !ImageFile::SavePng(path, pixels, w, h))
        std::fprintf(stderr, "duskfold: could not save the frame to '%s'\n", path.c_str());
}

// Effects and font are told before the reset and again after it, so they can drop and remake what
// it invalidates. The render states are set again because a reset may return them to defaults.
void Graphics::ResetDevice()
{
    if (!device)
        return;
    device->Sleep(500);
    for (Effect* effect : effects)
        if (effect)
            effect->OnLostDevice();
    if (screenText->font)
        screenText->font->OnLostDevice();
    device->Reset(presentParameters);
    device->Sleep(500);
    for (Effect* effect : effects)
        if (effect)
            effect->OnResetDevice();
    if (screenText->font)
        screenText->font->OnResetDevice();
    SetRenderStates(1);
}

void Graphics::EnterFullScreen()
{
    fullScreen = true;
    // Must be written before ResetDevice, which passes presentParameters to the device. Without a
    // device only the window switches.
    presentParameters.windowed = false;
    ResetDevice();
    if (window)
        window->SetFullScreen(true);
}

void Graphics::LeaveFullScreen()
{
    fullScreen = false;
    presentParameters.windowed = true;
    ResetDevice();
    if (window)
    {
        // Full screen ends before the size is set, so the size applies to the ordinary window. It
        // is 800 by 600 whatever the back buffer measures.
        window->SetFullScreen(false);
        window->SetClientSize(800, 600);
    }
}

void Graphics::ChangeResolution(int backWidth, int backHeight)
{
    // Divided rather than multiplied by 0.00125 so 1280 gives exactly 1.6 and text clips at 1280.
    pixelScale = float(backWidth) / 800.0f;
    width = backWidth;
    height = backHeight;
    presentParameters.backBufferWidth = backWidth;
    presentParameters.backBufferHeight = backHeight;
    if (!device)
        return;
    device->Clear(clearColor, 1.0f, 0);
    ResetDevice();
    if (screenText->font)
        CreateTextFont();
}

void Graphics::WindowResized(int pixelWidth, int pixelHeight)
{
    if (device && pixelWidth > 0 && pixelHeight > 0)
        device->SetOutputSize(pixelWidth, pixelHeight);
}

// Forgets the pointers and deletes nothing. A new slot belongs both here and in the list in
// UnregisterSprite, or it could keep pointing at a dead sprite.
void Graphics::ClearSlots()
{
    humanBackground = frontHumanBackground = backHumanBackground = nullptr;
    alienBackground = frontAlienBackground = backAlienBackground = nullptr;
    hudSprite = livesSprite = rageMeterSprite = wormholeMeterSprite = shieldSprite = nullptr;
    bombsSprite = rageBubbleSprite = shieldBubbleSprite = nullptr;
    alienBossBarSprite = humanBossBarSprite = nullptr;
    warningSprite = hostilesSprite = healthWarningSprite = nullptr;
}

// Appends the sprite and keeps its list iterator, which stays valid while others come and go, so
// removal needs no search. Registering twice does nothing.
void Graphics::RegisterSprite(Sprite* sprite)
{
    if (sprite->registered)
        return;
    sprite->node = sprites.insert(sprites.end(), sprite);
    sprite->registered = true;
}

void Graphics::UnregisterSprite(Sprite* sprite)
{
    if (!sprite->registered)
        return;
    sprites.erase(sprite->node);
    sprite->registered = false;
    // A slot must never outlive its sprite.
    Sprite** slots[] = {
        &humanBackground,      &frontHumanBackground, &backHumanBackground, &alienBackground,
        &frontAlienBackground, &backAlienBackground,  &hudSprite,           &livesSprite,
        &rageMeterSprite,      &wormholeMeterSprite,  &shieldSprite,        &bombsSprite,
        &rageBubbleSprite,     &shieldBubbleSprite,   &alienBossBarSprite,  &humanBossBarSprite,
        &warningSprite,        &hostilesSprite,       &healthWarningSprite};
    for (Sprite** slot : slots)
        if (*slot == sprite)
            *slot = nullptr;
}

// ---- textures, effects, font ----

void Graphics::LoadTexture(const std::string& path)
{
    textures.Load(device, path, sprites);
}

Texture* Graphics::GetTexture(const std::string& name) const
{
    return textures.Get(name);
}

void Graphics::LoadAllTextures()
{
    for (int group = 0; group < TextureSet::GroupCount(); ++group)
    {
        for (const char* const* path = TextureSet::Group(group); *path; ++path)
            LoadTexture(*path);
        if (group < 6)
            ShowLoadingProgress(group);
    }
}

bool Graphics::IsTextureFile(const std::string& path)
{
    return TextureSet::IsListed(path);
}

// The new effect is parsed and compiled before the slot is touched, so a failed reload leaves an
// earlier effect in use. A missing device or a slot other than 0 or 1 returns false without a
// report.
bool Graphics::LoadEffect(int slot, const std::string& path)
{
    if (!device || slot < 0 || slot > 1)
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        ContentFaults::Report(path, "cannot open the effect file");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    auto* effect = new Effect();
    effect->device = device;
    effect->path = path;
    std::string errors;
    if (!effect->Parse(text.str(), errors) || !device->CompileEffect(*effect, errors))
    {
        // The slot stays empty and quads fall back to plain shading.
        ContentFaults::Report(path, errors.empty() ? "the effect does not compile" : errors);
        delete effect;
        return false;
    }
    if (effects[slot])
    {
        device->ReleaseEffect(*effects[slot]);
        delete effects[slot];
    }
    effects[slot] = effect;
    return true;
}

void Graphics::LoadEffects()
{
    LoadEffect(0, "Shaders/Basic.fx");
    LoadEffect(1, "Shaders/Debug.fx");
}

// Replaces any earlier font. Adding 0.5 before the cut rounds to the nearest pixel: a height of
// 600 gives 20, and 960 gives 32.5, cut to 32. ChangeResolution calls this because the size
// follows height.
void Graphics::CreateTextFont()
{
    if (!device)
        return;
    screenText->ReleaseFont();
    // 20 pixels on the 600 rows of the world, so text keeps its place beside the images.
    const int size = height > 0 ? int(20.0f * float(height) / 600.0f + 0.5f) : 20;
    screenText->font = device->CreateFont(size, 700, "Calibri");
}

void Graphics::ShowLoadingScreen()
{
    loading.Show();
}

void Graphics::ShowLoadingProgress(int step)
{
    loading.Progress(step);
}

} // namespace Frame
