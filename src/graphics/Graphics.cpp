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

constexpr unsigned colorKey = 0xFFFF28AAu;
constexpr unsigned opaqueWhite = 0xFFFFFFFFu;

int CurrentState()
{
    return CurrentGameState(0);
}
bool PhysicsPaused()
{
    return gPhysics && gPhysics->paused;
}

// scale(size) * rotateZ(angle) * translate(x, y, z), written out.
Matrix4 WorldMatrix(float width, float height, float angle, float x, float y, float z)
{
    Matrix4 world;
    float c = std::cos(angle), s = std::sin(angle);
    world.m[0][0] = width * c;
    world.m[0][1] = width * s;
    world.m[1][0] = -height * s;
    world.m[1][1] = height * c;
    world.m[3][0] = x;
    world.m[3][1] = y;
    world.m[3][2] = z;
    return world;
}

const QuadVertex unitQuad[4] = {
    {-0.5f, -0.5f, 0.0f, 0.0f, 1.0f},
    {-0.5f, 0.5f, 0.0f, 0.0f, 0.0f},
    {0.5f, -0.5f, 0.0f, 1.0f, 1.0f},
    {0.5f, 0.5f, 0.0f, 1.0f, 0.0f},
};

const char* const textureGroups[][40] = {
    {"Assets/MasterShip_SpriteSheet.png",
     "Assets/PlayerBullet.png",
     "Assets/SpaceEnemyBullet.png",
     "Assets/Missile.png",
     "Assets/AlienBullet.png",
     "Assets/LandMine.png",
     "Assets/Square.png",
     "Assets/particle.png",
     "Assets/Fighter.png",
     "Assets/Corvette.png",
     "Assets/Frigate.png",
     "Assets/LandMiner.png",
     "Assets/Scout.png",
     "Assets/Goliath.png",
     "Assets/Scarab.png",
     "Assets/Stalker.png",
     "Assets/Destroyer.png",
     "Assets/BiologicalCannon.png",
     "Assets/HeadCrab2.png",
     "Assets/DestroyerTurret.png",
     nullptr},
    {"Assets/OneUpPowerUp.png", "Assets/LifeRegenPowerUp.png", "Assets/ShieldPowerUp.png",
     "Assets/RateOfFirePowerUp.png", "Assets/StraightShotPowerUp.png", "Assets/SinePowerUp.png",
     "Assets/RagePowerUp.png", "Assets/Bomb.png", "Assets/Sheildsup_SpriteSheet.png",
     "Assets/Wormhole.png", "Assets/AlienWormhole.png", "Assets/Laser.png",
     "Assets/ShieldBubble.png", "Assets/RageBubble.png", "Assets/HumanBossOne.png",
     "Assets/DragonBoss.png", "Assets/DragonBossCharge.png", "Assets/Dreadnought.png", nullptr},
    {"Assets/HUD/HUD.png", "Assets/HUD/PauseScreenControls.png", "Assets/HUD/BossHealth.png",
     "Assets/HUD/Warning.png", "Assets/HUD/Escape.png", "Assets/HUD/HealthDamageGlow.png",
     "Assets/HUD/Lives.png", "Assets/HUD/ShieldBar.png", "Assets/HUD/Bombs0.png",
     "Assets/HUD/bombs1.png", "Assets/HUD/Bombs2.png", "Assets/HUD/Bombs3.png",
     "Assets/HUD/HostilesDetected.png", "Assets/HUD/WarpBar.png", nullptr},
    {"Assets/SpaceBackground.png", "Assets/SpaceBackground_Layer2.png",
     "Assets/SpaceBackground_Layer3.png", "Assets/SpaceBackground2.png",
     "Assets/SpaceBackground3.png", "Assets/AlienBackground.png", nullptr},
    {"Assets/AlienBackground_Layer2.png", "Assets/AlienBackground_Layer3.png",
     "Assets/DeadBackGround.png", "Assets/AlienBackground2.png", "Assets/AlienBackground3.png",
     "Assets/WinScreen.png", nullptr},
    {"Assets/MarrowbyLogo.png",
     "Assets/KestruneLogo.png",
     "Assets/MENUItems/xboxSplash.png",
     "Assets/MENUItems/MenuBackgroundCropped.png",
     "Assets/MENUItems/LEVELSELECTButton.png",
     "Assets/MENUItems/MenuExample.jpg",
     "Assets/MENUItems/Tutorial.png",
     "Assets/MENUItems/LevelSelectButton.png",
     "Assets/MENUItems/CreditButton.png",
     "Assets/MENUItems/ExitButton.png",
     "Assets/MENUItems/StartButton.png",
     "Assets/MENUItems/SelectionBar.png",
     "Assets/MENUItems/Tutorial.png",
     "Assets/MENUItems/CreditList.png",
     "Assets/MENUItems/LevelOneButton.png",
     "Assets/MENUItems/LevelTwoButton.png",
     "Assets/MENUItems/LevelThreeButton.png",
     "Assets/MENUItems/LevelFourButton.png",
     "Assets/MENUItems/LevelFiveButton.png",
     "Assets/MENUItems/HSBackGround.png",
     "Assets/MENUItems/SoundBar.png",
     "Assets/MENUItems/HighScores.png",
     "Assets/MENUItems/Settings.png",
     "Assets/MENUItems/ApplyButton.png",
     "Assets/MENUItems/QuitButtonPause.png",
     "Assets/MENUItems/RestartButton.png",
     "Assets/MENUItems/ReturnButtonPause.png",
     "Assets/MENUItems/PausedButton.png",
     "Assets/MENUItems/StartScreen.png",
     "Assets/MENUItems/Cursor.png",
     "Assets/MENUItems/ArrowButtonRight.png",
     "Assets/MENUItems/ArrowButtonLeft.png",
     "Assets/MENUItems/SFX.png",
     "Assets/MENUItems/Music.png",
     "Assets/MENUItems/Resolution.png",
     "Assets/MENUItems/FullScreen_Exit.png",
     "Assets/MENUItems/Options_Bar.png",
     "Assets/MENUItems/FullScreen_On.png",
     nullptr},
    {"Assets/Potato.png", "Assets/Scorpion.png", nullptr},
};

} // namespace

Graphics::Graphics()
{
    gGraphics = this;
    DisplayHooks::Install();
    Sprite::RegisterKeyword();
    animations = new AnimationLibrary();
    screenText = new ScreenText();
}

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
    for (Sprite* sprite : sprites)
        sprite->registered = false;
    sprites.clear();
    loadingSprites.clear();
    loadingTransforms.clear();
    for (Effect*& effect : effects)
    {
        if (effect && device)
            device->ReleaseEffect(*effect);
        delete effect;
        effect = nullptr;
    }
    for (auto& entry : textures)
        if (device)
            device->ReleaseTexture(entry.second);
    textures.clear();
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

    for (Sprite* sprite : std::list<Sprite*>(sprites))
    {
        UnregisterSprite(sprite);
        if (sprite->owner)
            DestroyObject(sprite->owner);
    }
    loadingSprites.clear();
    loadingTransforms.clear();

    pixelScale = 1.0f;
    healthWarningPhase = 0.0f;
    ClearSlots();
}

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
        if (status == DeviceStatus::NotReset)
        {
            ResetDevice();
            if (device->TestCooperativeLevel() != DeviceStatus::Ok)
                return;
        }
        deviceLost = false;
    }

    unsigned drawsBefore = device->drawCount;
    device->Clear(opaqueWhite, 1.0f, 0);
    if (device->BeginScene())
    {
        DrawWorld();
        screenText->DrawTexts();
        DrawWarning(dt);
        DrawHostiles(dt);
        DrawHealthWarning(dt);
        device->EndScene();

        if (gInput && !gInput->textEntry)
        {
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
    Capture(capturePath);
    capturePath.clear();
    if (!device->Present())
        deviceLost = true;
    if (window)
        window->WaitForFrame();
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
    device->Clear(opaqueWhite, 1.0f, 0);
    ResetDevice();
    if (screenText->font)
        CreateTextFont();
}

void Graphics::WindowResized(int pixelWidth, int pixelHeight)
{
    if (device && pixelWidth > 0 && pixelHeight > 0)
        device->SetOutputSize(pixelWidth, pixelHeight);
}

void Graphics::ClearSlots()
{
    humanBackground = frontHumanBackground = backHumanBackground = nullptr;
    alienBackground = frontAlienBackground = backAlienBackground = nullptr;
    hudSprite = livesSprite = rageMeterSprite = wormholeMeterSprite = shieldSprite = nullptr;
    bombsSprite = rageBubbleSprite = shieldBubbleSprite = nullptr;
    alienBossBarSprite = humanBossBarSprite = nullptr;
    warningSprite = hostilesSprite = healthWarningSprite = nullptr;
}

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
    if (!device)
        return;
    Texture* texture = device->CreateTextureFromFile(path, colorKey);
    if (!texture)
    {
        ContentFaults::Report(path, "cannot load the image");
        return;
    }
    auto found = textures.find(path);
    if (found != textures.end())
    {
        // Sprites may still point at the old texture: move them over before releasing it.
        for (Sprite* sprite : sprites)
            if (sprite->texture == found->second)
                sprite->texture = texture;
        device->ReleaseTexture(found->second);
        found->second = texture;
    }
    else
        textures.emplace(path, texture);
}

Texture* Graphics::GetTexture(const std::string& name) const
{
    auto found = textures.find(name);
    return found == textures.end() ? nullptr : found->second;
}

void Graphics::LoadAllTextures()
{
    int groups = int(sizeof(textureGroups) / sizeof(textureGroups[0]));
    for (int group = 0; group < groups; ++group)
    {
        for (int i = 0; textureGroups[group][i]; ++i)
            LoadTexture(textureGroups[group][i]);
        if (group < 6)
            ShowLoadingProgress(group);
    }
}

bool Graphics::IsTextureFile(const std::string& path)
{
    for (const auto& group : textureGroups)
        for (int i = 0; group[i]; ++i)
            if (path == group[i])
                return true;
    return false;
}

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

void Graphics::CreateTextFont()
{
    if (!device)
        return;
    screenText->ReleaseFont();
    // 20 pixels on the 600 rows of the world, so text keeps its place beside the images.
    const int size = height > 0 ? int(20.0f * float(height) / 600.0f + 0.5f) : 20;
    screenText->font = device->CreateFont(size, 700, "Calibri");
}

// ---- loading screen ----

void Graphics::ShowLoadingScreen()
{
    LoadTexture("Assets/MENUItems/LoadingScreen.png");
    LoadTexture("Assets/MENUItems/LoadingPill.png");
    LoadEffects();

    AddLoadingSprite("Assets/MENUItems/LoadingScreen.png", "Assets/MENUItems/Loading Screen",
                     Vector2{0.0f, 0.0f}, Vector2{800.0f, 600.0f}, 1.0f);
    RenderLoadingFrame();
}

void Graphics::ShowLoadingProgress(int step)
{
    AddLoadingSprite("Assets/MENUItems/LoadingPill.png", "Assets/MENUItems/LoadingPill",
                     Vector2{-242.0f + 100.0f * float(step), -250.0f}, Vector2{110.0f, 42.0f},
                     0.0f);
    RenderLoadingFrame();
}

void Graphics::AddLoadingSprite(const char* path, const char* name, const Vector2& position,
                                const Vector2& size, float depth)
{
    auto transform = std::make_unique<Transform>();
    transform->position = position;
    auto sprite = std::make_unique<Sprite>();
    sprite->size = size;
    sprite->texture = GetTexture(path);
    sprite->textureName = name;
    sprite->depth = depth;
    sprite->transform = transform.get();
    RegisterSprite(sprite.get());
    loadingTransforms.push_back(std::move(transform));
    loadingSprites.push_back(std::move(sprite));
}

void Graphics::RenderLoadingFrame()
{
    if (!device)
        return;
    unsigned drawsBefore = device->drawCount;
    device->Clear(opaqueWhite, 1.0f, 0);
    if (!device->BeginScene())
        return;
    SetupCamera();
    for (Sprite* sprite : sprites)
        DrawPlain(sprite);
    device->EndScene();
    drawsThisFrame = int(device->drawCount - drawsBefore);
    Capture(loadingCapturePath);
    device->Present();
}

// ---- world and HUD ----

void Graphics::DrawQuad(QuadBuffer* quad, const Matrix4& world, Texture* texture,
                        const float color[4])
{
    if (!quad || !device)
        return;
    Matrix4 worldViewProj = world * viewProjection;
    device->SetStreamSource(quad);
    Effect* effect = effects[0];
    if (!effect)
    {
        device->ApplyFallback(worldViewProj, texture, color);
        device->DrawQuad();
        return;
    }
    effect->SetTechnique("Technique0");
    effect->SetMatrix("WorldViewProj", worldViewProj);
    unsigned passes = effect->Begin();
    effect->SetTexture("texture0", texture);
    effect->SetVector("color", color);
    for (unsigned pass = 0; pass < passes; ++pass)
    {
        effect->BeginPass(pass);
        device->DrawQuad();
        effect->EndPass();
    }
    effect->End();
}

void Graphics::DrawGeneral(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    float x = std::floor(transform->position.x);
    float y = std::floor(transform->position.y);
    float rotation = transform->rotation;
    if (CurrentState() != 0)
    {
        if (transform->side == 0)
            x += 200.0f;
        else if (transform->side == 1)
            x -= 200.0f;
        else if (transform->side == 2 && WorldLinks::HasBody(sprite->owner))
        {
            DrawSecondCopy(sprite);
            x -= 200.0f;
        }
    }
    if (transform->parent)
    {
        rotation += transform->parent->rotation;
        x += std::floor(transform->parent->position.x);
        y += std::floor(transform->parent->position.y);
    }
    QuadBuffer* quad = staticQuad;
    if (sprite->animated)
    {
        sprite->PrepareCell();
        quad = cellQuad;
        if (!sprite->StepAnimation())
            return;
    }
    DrawQuad(quad, WorldMatrix(sprite->size.x, sprite->size.y, rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

// The shifted x of the second-copy, scrolling and bar variants.
static float BodyShiftedX(const Sprite* sprite, bool sideTwoCounts)
{
    const Transform* transform = sprite->transform;
    if (WorldLinks::HasBody(sprite->owner))
    {
        if (transform->side == 0)
            return std::floor(transform->position.x - 200.0f);
        if (transform->side == 1 || (sideTwoCounts && transform->side == 2))
            return std::floor(transform->position.x + 200.0f);
    }
    return std::floor(transform->position.x);
}

void Graphics::DrawSecondCopy(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    float x = BodyShiftedX(sprite, true);
    float y = std::floor(transform->position.y);
    QuadBuffer* quad = staticQuad;
    if (sprite->animated)
    {
        sprite->PrepareCell();
        quad = cellQuad;
        sprite->StepAnimation();
    }
    DrawQuad(quad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void Graphics::DrawScrolling(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform || !windowQuad)
        return;
    Transform* transform = sprite->transform;
    if (QuadVertex* v = windowQuad->Lock())
    {
        int h = int(sprite->size.y);
        float divisor = h != 0 ? float(h) : 1.0f;
        float start = sprite->scrollStart / divisor, end = sprite->scrollEnd / divisor;
        v[0] = {-0.5f, -0.5f, 0.0f, 0.0f, start};
        v[1] = {-0.5f, 0.5f, 0.0f, 0.0f, end};
        v[2] = {0.5f, -0.5f, 0.0f, 1.0f, start};
        v[3] = {0.5f, 0.5f, 0.0f, 1.0f, end};
        windowQuad->Unlock();
    }
    float x = BodyShiftedX(sprite, false);
    float y = std::floor(transform->position.y);
    DrawQuad(windowQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void Graphics::DrawBar(Sprite* sprite, float percent)
{
    if (!sprite->visible || !sprite->transform || !windowQuad)
        return;
    Transform* transform = sprite->transform;
    float p = percent;
    if (p > 99.0f)
        p = 99.0f;
    if (!(p >= 0.0f))
        p = 0.0f;
    if (QuadVertex* v = windowQuad->Lock())
    {
        float left = p / 100.0f, right = (p + 1.0f) / 100.0f;
        v[0] = {-0.5f, -0.5f, 0.0f, left, 1.0f};
        v[1] = {-0.5f, 0.5f, 0.0f, left, 0.0f};
        v[2] = {0.5f, -0.5f, 0.0f, right, 1.0f};
        v[3] = {0.5f, 0.5f, 0.0f, right, 0.0f};
        windowQuad->Unlock();
    }
    float x = BodyShiftedX(sprite, false);
    float y = std::floor(transform->position.y);
    DrawQuad(windowQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation, x, y, sprite->depth),
             sprite->texture, sprite->color);
}

void Graphics::DrawPlain(Sprite* sprite)
{
    if (!sprite->visible || !sprite->transform)
        return;
    Transform* transform = sprite->transform;
    DrawQuad(staticQuad,
             WorldMatrix(sprite->size.x, sprite->size.y, transform->rotation,
                         std::floor(transform->position.x), std::floor(transform->position.y),
                         sprite->depth),
             sprite->texture, sprite->color);
}

static Sprite* ShipSprite(Body* body)
{
    Transform* transform = WorldLinks::BodyTransform(body);
    return transform && transform->owner ? transform->owner->Get<Sprite>(ComponentTypeId::Sprite)
                                         : nullptr;
}

void Graphics::DrawWorld()
{
    SetupCamera();
    for (Sprite* sprite : sprites)
        sprite->drawn = false;

    bool paused = PhysicsPaused();
    struct Layer
    {
        Sprite* sprite;
        float speed;
    };
    const Layer layers[] = {{humanBackground, 1.8f},      {alienBackground, 1.8f},
                            {frontAlienBackground, 2.1f}, {frontHumanBackground, 2.1f},
                            {backHumanBackground, 0.5f},  {backAlienBackground, 0.5f}};
    for (const Layer& layer : layers)
    {
        if (!layer.sprite)
            continue;
        DrawScrolling(layer.sprite);
        if (!paused)
        {
            layer.sprite->scrollStart += layer.speed;
            layer.sprite->scrollEnd += layer.speed;
        }
        layer.sprite->drawn = true;
    }

    for (Sprite* hud : {rageMeterSprite, shieldSprite, wormholeMeterSprite, humanBossBarSprite,
                        alienBossBarSprite, rageBubbleSprite, shieldBubbleSprite})
        if (hud)
            hud->drawn = true;

    int state = CurrentState();
    Body* player = gPlay ? gPlay->player : nullptr;
    Body* parked = gPlay ? gPlay->parkedPlayer : nullptr;
    Sprite* playerSprite = ShipSprite(player);
    if (playerSprite && state == 0)
        playerSprite->drawn = true;
    if (Sprite* parkedSprite = ShipSprite(parked))
        parkedSprite->drawn = true;

    for (Sprite* sprite : sprites)
    {
        Transform* transform = sprite->transform;
        if (state != 0 && transform && transform->side != 2 && transform->side != 3 &&
            !WorldLinks::IsLaser(sprite->owner))
        {
            float x = transform->position.x, y = transform->position.y;
            if (!(x > -200.0f && x < 200.0f && y > -900.0f && y < 900.0f))
                continue;
        }
        if (!sprite->drawn && sprite->visible)
        {
            if (sprite->scrolling)
                DrawScrolling(sprite);
            else
                DrawGeneral(sprite);
        }
    }

    if (drawParticles && hasParticles && hasParticles())
    {
        device->SetRenderState(RenderState::DestBlend, RenderValue::BlendOne);
        drawParticles(device, effects[0]);
        device->SetRenderState(RenderState::DestBlend, RenderValue::BlendInvSrcAlpha);
    }

    if (playerSprite && state == 0)
        DrawGeneral(playerSprite);

    // The bars keep showing the ship while it is parked (respawning or crossing sides).
    if (Body* ship = player ? player : parked)
    {
        if (shieldSprite)
            DrawBar(shieldSprite, WorldLinks::Health(ship));
        if (rageMeterSprite)
            DrawBar(rageMeterSprite, WorldLinks::Rage(ship));
        if (wormholeMeterSprite)
            DrawBar(wormholeMeterSprite, WorldLinks::WormholeCharge(ship));
    }
    if (bombsSprite)
        DrawGeneral(bombsSprite);
    if (alienBossBarSprite)
        DrawBar(alienBossBarSprite,
                alienBossMaxHp != 0.0f ? alienBossHp * 100.0f / alienBossMaxHp : 0.0f);
    if (humanBossBarSprite)
        DrawBar(humanBossBarSprite,
                humanBossMaxHp != 0.0f ? humanBossHp * 100.0f / humanBossMaxHp : 0.0f);

    Body* ship = gPlay ? gPlay->Ship() : nullptr;
    Transform* shipTransform = WorldLinks::BodyTransform(ship);
    for (Sprite* bubble : {shieldBubbleSprite, rageBubbleSprite})
    {
        if (!bubble || !shipTransform || !bubble->transform)
            continue;
        if (bubble->textureName == "Assets/RageBubble.png")
            bubble->color[3] = std::sin(WorldLinks::Rage(ship) * 0.3f) * 0.25f + 0.75f;
        else
            bubble->color[3] = std::sin(WorldLinks::ShieldTime(ship) * 4.5f) * 0.25f + 0.75f;
        bubble->transform->rotation += 0.05f;
        bubble->transform->position = shipTransform->position;
        bubble->transform->side = shipTransform->side;
        DrawGeneral(bubble);
    }
}

void Graphics::DrawWarning(float dt)
{
    if (PhysicsPaused() || !warningSprite || !warningSprite->transform)
        return;
    // Without a ship the banner keeps its own side.
    if (Transform* shipTransform = WorldLinks::BodyTransform(gPlay ? gPlay->Ship() : nullptr))
        warningSprite->transform->side = shipTransform->side;
    if (warningTime > 0.0f)
    {
        warningTime -= dt;
        warningSprite->color[3] = std::sin(warningTime * 5.0f) * 0.4f + 0.5f;
        DrawGeneral(warningSprite);
    }
    else
        warningSprite->visible = false;
}

void Graphics::DrawHostiles(float dt)
{
    if (PhysicsPaused() || !hostilesSprite || !hostilesSprite->transform)
        return;
    // Without a ship the banner keeps its own side.
    if (Transform* shipTransform = WorldLinks::BodyTransform(gPlay ? gPlay->Ship() : nullptr))
        hostilesSprite->transform->side = shipTransform->side;
    if (hostilesTime > 0.0f && warningTime < 0.0f)
    {
        hostilesSprite->visible = true;
        hostilesTime -= dt;
        DrawGeneral(hostilesSprite);
        if (hostilesSprite->textureName == "Assets/HUD/HostilesDetected.png")
            hostilesSprite->color[3] = std::sin(hostilesTime * 5.0f) * 0.4f + 0.5f;
    }
    else
        hostilesSprite->visible = false;
}

void Graphics::DrawHealthWarning(float dt)
{
    Body* player = gPlay ? gPlay->player : nullptr;
    if (!healthWarningSprite || !player)
        return;
    Sprite* glow = healthWarningSprite;
    if (WorldLinks::Health(player) < 25.0f)
    {
        glow->visible = true;
        DrawGeneral(glow);
        glow->color[3] = std::sin(healthWarningPhase * 5.0f) * 0.5f;
        healthWarningPhase += dt;
    }
    else if (glow->visible && glow->color[3] > 0.0f)
    {
        DrawGeneral(glow);
        glow->color[3] -= 0.05f;
    }
    else if (glow->color[3] <= 0.0f)
    {
        glow->visible = false;
        healthWarningPhase = 0.0f;
    }
}

} // namespace Frame
