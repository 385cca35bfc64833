/*
 * Runs the rules of play once per frame and answers collision messages in between. The ship is
 * held in player while it can act and in parkedPlayer while it crosses a wormhole or waits to
 * respawn; SwitchSide and DamagePlayer park it, and StepShiftEffect and StepRespawn hand it back
 * when their timers end. Both parking methods need player to be set, so a parked ship cannot be
 * parked a second time. Screen changes are requested from the state manager, and the pause menu's
 * answers are read here each frame.
 */
#include "gameplay/GameLogic.h"

#include "objects/Playfield.h"

#include "engine/CollisionMessage.h"
#include "engine/Engine.h"
#include "engine/EventCode.h"
#include "engine/PlayRandom.h"
#include "gameplay/CollisionRules.h"
#include "gameplay/GameEvent.h"
#include "gameplay/PauseButton.h"
#include "gameplay/PauseMenu.h"
#include "gameplay/PlayerWeapons.h"
#include "gameplay/ShipControl.h"
#include "gameplay/ShipHud.h"
#include "graphics/Graphics.h"
#include "graphics/ScreenText.h"
#include "graphics/Sprite.h"
#include "levels/GameStateManager.h"
#include "levels/LevelScript.h"
#include "menus/MainMenu.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "particles/ParticleSystem.h"
#include "physics/Body.h"
#include "physics/Physics.h"
#include "physics/PowerUp.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "scripting/Scripting.h"
#include "sound/SoundManager.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace Frame
{

GameLogic* gLogic = nullptr;

namespace
{
int CurrentState()
{
    // Without a state manager the game counts as being in the main menu, so no level rule applies.
    return gStates ? gStates->currentState : GameState::MainMenu;
}

bool InLevel()
{
    const int state = CurrentState();
    // A range test: a state numbered between Level1 and Level5 is treated as a level.
    return state >= GameState::Level1 && state <= GameState::Level5;
}

// The player's bindings hold in levels; menus keep their fixed keys.
ControlMode ModeNow()
{
    if (!InLevel())
        return ControlMode::Menus;
    // Paused is reported only inside a level; elsewhere the menu keys win whatever the physics
    // flag says.
    return gPhysics && gPhysics->paused ? ControlMode::Paused : ControlMode::Play;
}

void RequestState(int state)
{
    if (gStates)
        gStates->SetState(state);
}

void ToMainMenu()
{
    RequestState(GameState::MainMenu);
    // TogglePause leaves the mode at Pause or None, so the first page has to be chosen again here.
    if (gMainMenu)
        gMainMenu->mode = MainMenu::FirstMenu;
}

void Unpause()
{
    if (gPhysics)
        gPhysics->paused = false;
}

// Seconds the current state's level timeline has run.
double LevelClock()
{
    // Reads 0 without a level script, which keeps AdvanceScreens from accepting a click as a skip.
    return gScripting && gScripting->levelScript ? gScripting->levelScript->clock : 0.0;
}

// The music channels play on; only the effects stop.
void PauseSoundEffects(bool pause)
{
    if (!gSound)
        return;
    if (pause)
        gSound->PauseEffects();
    else
        gSound->ResumeEffects();
}

// Body's gone-for-rules hook.
void RulesForGoneBody(Body* body)
{
    // Bodies may be deleted when no GameLogic exists, hence the test.
    if (gLogic)
        gLogic->BodyGone(body);
}
} // namespace

GameLogic::GameLogic()
{
    gLogic = this;
    gPlay = this;
    Body::goneForRules = &RulesForGoneBody;
    CollisionRules::InstallShapeHooks();
    PowerUp::RegisterKeyword();
    PauseMenu::RegisterKeyword();
    PauseButton::RegisterKeyword();
}

// Each global is cleared only if it still names this object, so destroying an old instance leaves
// a newer one in place. The body hook is tested last because it may go only once gLogic has been
// cleared.
GameLogic::~GameLogic()
{
    if (gLogic == this)
        gLogic = nullptr;
    if (gPlay == this)
        gPlay = nullptr;
    if (gLogic == nullptr && Body::goneForRules == &RulesForGoneBody)
        Body::goneForRules = nullptr;
}

void GameLogic::SendMessage(Message* message)
{
    if (message && message->id == MessageId::Collision)
    {
        // The cast is unchecked and rests on the id alone: a message sent with the Collision id
        // must really be a CollisionMessage.
        CollisionMessage* collision = static_cast<CollisionMessage*>(message);
        CollisionRules::Apply(*this, collision->first, collision->second);
    }
}

void GameLogic::Initialize()
{
    // The clock is read in whole seconds, so two unseeded runs started within the same second get
    // the same seed.
    const uint32_t start = seeded ? seed : static_cast<uint32_t>(std::time(nullptr));
    // Play and effects draw from separate generators, both started from the one seed.
    gPlayRandom.Seed(start);
    gEffectRandom.Seed(start);
    parkedPlayer = nullptr;
    pauseMenu = nullptr;
    bossCount = 0;
    cursorVisible = true;
    focusPaused = false;
    for (bool& present : powerUpPresent)
        present = false;
    // Any negative value means "not running" to StepRespawn and StepShiftEffect; zero would
    // already count as running.
    respawnTimer = -1.0f;
    shiftEffectTimer = -1.0f;
    shiftEffectPos = Vector2();
    shiftEffectStep = Vector2();
}

void GameLogic::Update(float dt)
{
    // Null while the ship is parked, so it takes no input during a crossing or a respawn wait.
    if (player)
        ControlPlayer(dt);
    CreditKills(dt);
    AdvanceScreens();
    DrawScore();
    HandlePauseChoice();
    StepShiftEffect(dt);
    StepRespawn(dt);
    // Counts down until it first falls below zero and then rests there; FireBomb restarts it at 3.
    if (bombCooldown >= 0.0f)
        bombCooldown -= dt;
    // Set after HandlePauseChoice, so a pause ended in this update already gives the play
    // bindings.
    if (gInput)
        gInput->controlMode = ModeNow();
}

void GameLogic::ControlPlayer(float dt)
{
    ShipControl::Control(*this, player, dt);
}

void GameLogic::HoldMiniWormhole()
{
    ShipControl::HoldMiniWormhole(player);
}

void GameLogic::CloseMiniWormhole()
{
    ShipControl::CloseMiniWormhole(player);
}

// Fires at most one volley per call. A rage volley needs a held button, some rage left and more
// than 0.2 on the shot clock; otherwise the ordinary volley is tried against the record's own
// delay. Both restart the same clock, so the two kinds share one rhythm.
void GameLogic::FireVolley()
{
    Body* ship = player;
    PowerUp* record = ship ? ship->powerUp : nullptr;
    if (!record || !gInput)
        return;
    Sprite* bubble = gGraphics ? gGraphics->rageBubbleSprite : nullptr;
    Gamepad* pad = gInput->gamepad;
    const bool rageHeld = gInput->IsKeyDown(DIK_Z) || gInput->IsKeyDown(DIK_PERIOD) ||
                          (pad && pad->IsConnected() && (gInput->padState.buttons & PAD_B));
    if (rageHeld && record->rage > 0.0f && ship->ShotClock() > 0.2f)
    {
        GameEvent::Send(EventCode::PlayerFired);
        // Rage only has to be above zero, not at least 2: the 100 given after a lost life pays for
        // 50 volleys, and a last volley fired at 1 leaves -1.
        record->rage -= 2.0f;
        if (bubble)
            bubble->visible = true;
        PlayerWeapons::FireGuns(ship, true, record->straightShotLevel, record->sineShotLevel);
        ship->ShotClock() = 0.0f;
    }
    else if (ship->ShotClock() > record->fireDelay)
    {
        // The bubble is hidden by the next ordinary volley, not by letting go of the rage button.
        GameEvent::Send(EventCode::PlayerFired);
        if (bubble)
            bubble->visible = false;
        PlayerWeapons::FireGuns(ship, false, record->straightShotLevel, record->sineShotLevel);
        ship->ShotClock() = 0.0f;
    }
}

// Tests neither the bombs left nor bombCooldown, so the caller decides whether a bomb may go. A
// ship without a record still fires, but has nothing to count or show.
void GameLogic::FireBomb()
{
    Body* ship = player;
    if (!ship)
        return;
    PlayerWeapons::FireBomb(ship);
    PowerUp* record = ship->powerUp;
    if (record)
        record->bombs -= 1;
    GameEvent::Send(EventCode::BombUsed);
    bombCooldown = 3.0f;
    // Called after the count drops, so firing one of 3 bombs passes 2.
    if (record)
        ShipHud::ShowBombsAfterBomb(record->bombs);
}

void GameLogic::TogglePause()
{
    if (!gPhysics)
        return;
    if (gPhysics->paused)
    {
        gPhysics->paused = false;
        cursorVisible = false;
        if (gMainMenu)
            gMainMenu->mode = MainMenu::None;
        PauseSoundEffects(false);
    }
    else
    {
        gPhysics->paused = true;
        if (gMainMenu)
            gMainMenu->mode = MainMenu::Pause;
        cursorVisible = true;
        PauseSoundEffects(true);
    }
    // Restarted in both directions and not tested here.
    gPhysics->pauseCooldown = 0.2f;
}

void GameLogic::SwitchSide()
{
    Body* ship = player;
    Transform* t = ship ? ship->transform : nullptr;
    if (!t)
        return;
    // The slower step lasts until StepShiftEffect ends the crossing, or BodyGone does if the ship
    // is deleted on the way.
    if (gEngine)
        gEngine->dt = Engine::CrossingStep;
    // The effect starts where the ship was drawn and travels to where it will be drawn.
    if (t->side == Side::Alien)
    {
        // Only the side changes; the position stays. A ship at x 100 on the alien side is drawn at
        // 100 + Offset and afterwards at 100 - Offset, which is why the effect moves left here and
        // right in the other branch.
        t->side = Side::Human;
        shiftEffectPos = Vector2(t->position.x + Playfield::Offset, t->position.y);
        shiftEffectStep = Vector2(-16.0f, -0.1f);
    }
    else
    {
        t->side = Side::Alien;
        shiftEffectPos = Vector2(t->position.x - Playfield::Offset, t->position.y);
        shiftEffectStep = Vector2(16.0f, -0.01f);
    }
    if (gParticles)
        gParticles->EmitWormhole({20,
                                  40.0f,
                                  shiftEffectPos.x,
                                  shiftEffectPos.y,
                                  30.0f,
                                  0.1f,
                                  {1.0f, 0.4f, 1.0f, 1.0f},
                                  {1.0f, 0.4f, 1.0f, 0.0f}});
    // ShipTouched asks for a value below zero before the next crossing.
    ship->shiftCooldown = 1.0f;
    GameEvent::Send(EventCode::WormholeShift);
    // Zero starts StepShiftEffect.
    shiftEffectTimer = 0.0f;
    parkedPlayer = ship;
    ship->velocity = Vector2(0.0f, 0.0f);
    // With player null, control, damage and further crossings all stop until the effect hands the
    // ship back.
    player = nullptr;
}

// Applies a hit and, when health runs out, the loss of a life. Shields are not looked at here:
// CollisionRules tests them before calling. The warning glow, sound and vibration come with every
// hit, including those that cost an invincible ship nothing.
void GameLogic::DamagePlayer(float amount)
{
    Body* ship = player;
    if (!ship)
        return;
    if (Sprite* glow = gGraphics ? gGraphics->healthWarningSprite : nullptr)
    {
        glow->visible = true;
        glow->color[3] = 0.5f;
    }
    GameEvent::Send(EventCode::PlayerHit);
    ship->health -= invincible ? 0.0f : amount;
    if (gInput && gInput->gamepad && gInput->gamepad->IsConnected())
    {
        gInput->gamepad->Vibrate(65535, 65535);
        gInput->vibrationTime = 0.25f;
    }
    // Exactly 0 is already fatal: from 100 health, the tenth hit of 10 loses the life.
    if (ship->health > 0.0f)
        return;

    // A life is lost: bursts where the ship is drawn, then it waits a second to come back.
    if (Transform* t = ship->transform; t && gParticles)
    {
        const float x = t->side == Side::Alien ? t->position.x + Playfield::Offset
                                               : t->position.x - Playfield::Offset;
        const float y = t->position.y;
        gParticles->EmitColorBurst({150, 10.0f, x, y, 3.0f, 2.0f, {1, 0, 0, 1}, {1, 1, 0, 0}});
        gParticles->EmitColorBurst({150, 10.0f, x, y, 2.0f, 2.0f, {1, 1, 0, 1}, {1, 0, 0, 0}});
    }
    PowerUp* record = ship->powerUp;
    // A ship without a record has no lives to spare.
    int lives = 0;
    if (record)
    {
        // Counted down before the test below: 3 lives become 2 and the ship returns, while 1
        // becomes 0 and the game is over.
        lives = --record->lives;
        ShipHud::ShowLives(lives, 1, 4);
        record->rage = 100.0f;
    }
    // Refilled at once, not at the respawn, so CreditKills never finds the parked ship among the
    // dead.
    ship->health = 100.0f;
    ship->velocity = Vector2(0.0f, 0.0f);
    parkedPlayer = ship;
    player = nullptr;
    respawnTimer = 1.0f;
    // Undoes the parking just set up, so StepRespawn has no ship to bring back on the death
    // screen.
    if (lives < 1)
    {
        bossCount = 0;
        RequestState(GameState::Dead);
        parkedPlayer = nullptr;
        respawnTimer = -1.0f;
    }
}

// The score is kept in the ship's timer, and a dead body adds 100 times its own: a body whose
// timer is 0.5 adds 50 on each frame it stays listed.
void GameLogic::CreditKills(float dt)
{
    if (!gPhysics)
        return;
    for (Body* b = gPhysics->mainList.first; b; b = b->nextBody)
    {
        // Advances for every listed body, dead ones included, so it has to come before the test.
        b->boss_counter += dt;
        // A body with a power-up record is never treated as a kill, whatever its health.
        if (b->health > 0.0f || b->powerUp)
            continue;
        // Credited on every frame the dead body is still listed; its script removes it.
        if (Body* ship = Ship())
            ship->timer += b->timer * 100.0f;
        if (b->laser)
            b->StopLaser();
        GameEvent::Send(EventCode::Explosion);
    }
}

// Clears the pointers that may name the body being deleted: the ship's mini wormhole, player and
// parkedPlayer. Anything new that remembers a body in this class needs clearing here too.
void GameLogic::BodyGone(Body* body)
{
    if (!body)
        return;
    // When the ship itself is going, its record is left alone.
    if (Body* ship = Ship();
        ship && ship != body && ship->powerUp && ship->powerUp->miniWormhole == body)
        ship->powerUp->miniWormhole = nullptr;
    if (player == body)
        player = nullptr;
    // Both waits would end by handing back a ship that is gone, so they are cancelled. That also
    // skips the place where StepShiftEffect restores the normal time step, so it is restored here
    // or the slow motion would stay.
    if (parkedPlayer == body)
    {
        parkedPlayer = nullptr;
        respawnTimer = -1.0f;
        shiftEffectTimer = -1.0f;
        if (gEngine)
            gEngine->dt = Engine::Step;
    }
}

void GameLogic::AdvanceScreens()
{
    if (!gInput || !gStates)
        return;
    const bool click = gInput->IsMouseButtonReleased(0) || gInput->IsMouseButtonReleased(1);
    auto advance = []()
    {
        // One step per press: the intro's request makes it the start screen only afterwards.
        if (CurrentState() == GameState::StartScreen)
            ToMainMenu();
        if (CurrentState() == GameState::Intro)
            RequestState(GameState::StartScreen);
    };
    // On the start screen a click works at once; the intro takes one only through the clock test
    // at the end.
    if (click && CurrentState() == GameState::StartScreen)
        ToMainMenu();
    Gamepad* pad = gInput->gamepad;
    const bool key = gInput->IsKeyTriggered(DIK_SPACE) || gInput->IsKeyTriggered(DIK_ESCAPE) ||
                     gInput->IsKeyTriggered(DIK_RETURN) ||
                     (pad && pad->IsConnected() &&
                      (pad->IsButtonTriggered(PAD_A) || pad->IsButtonTriggered(PAD_START)));
    // Keys and pad buttons skip without waiting for the level clock.
    if (key)
        advance();
    if (click && LevelClock() > 0.1)
        advance();
}

void GameLogic::DrawScore()
{
    // The parked ship comes first, so the score stays on screen during a crossing or a respawn
    // wait.
    Body* ship = parkedPlayer ? parkedPlayer : player;
    // The menus keep a ship for show; only a level has a score.
    const int state = CurrentState();
    if (!gGraphics || !ship || !gGraphics->screenText || state < GameState::Level1 ||
        state > GameState::Level5)
        return;
    // Right-aligned in 25 columns; room for the longest float so nothing is ever cut.
    char text[40];
    // Pads to 25 characters and drops trailing zeros: 1234.5 becomes 19 spaces and then the
    // number.
    std::snprintf(text, sizeof text, "%25.25g", static_cast<double>(ship->timer));
    const float scale = gGraphics->pixelScale;
    // Coordinates are given for scale 1; at scale 2 the text goes to 1140, 1150.
    gGraphics->screenText->AddText(text, static_cast<int>(570.0f * scale),
                                   static_cast<int>(575.0f * scale), 0);
}

// The same index means different things on different screens: 0 is the plate in a level but Again
// after a death or a win, and 1 is Resume or ToMainMenu. The state must therefore be known before
// the choice is read.
void GameLogic::HandlePauseChoice()
{
    if (!pauseMenu)
        return;
    const int state = CurrentState();
    const bool level = state >= GameState::Level1 && state <= GameState::Level5;
    if (!level && state != GameState::Dead && state != GameState::WinScreen)
        return;
    const int choice = pauseMenu->UpdatePauseMenu();
    if (level)
    {
        // Drops both Nothing (-1) and a click on the plate (0), leaving the level paused.
        if (choice < PauseChoice::Resume || choice > PauseChoice::Quit)
            return;
        Unpause();
        if (pauseMenu)
            DestroyObject(pauseMenu->GetOwner());
        if (choice == PauseChoice::Restart)
        {
            // Asking for the state already running is how the level is restarted.
            RequestState(state);
            bossCount = 0;
        }
        else if (choice == PauseChoice::Quit)
        {
            ToMainMenu();
            bossCount = 0;
        }
    }
    else if (state == GameState::Dead)
    {
        // The state before Dead is the level that was being played, so this retries it.
        if (choice == PauseChoice::Again && gStates)
            RequestState(gStates->previousState);
        else if (choice == PauseChoice::ToMainMenu)
            ToMainMenu();
    }
    else if (choice == PauseChoice::Again)
    {
        const int previous = gStates ? gStates->previousState : GameState::MainMenu;
        // Adding 1 relies on the levels being numbered in a row. After Level2 it asks for Level3;
        // after Level5, or a state that is not a level, it goes to the main menu.
        if (previous >= GameState::Level1 && previous < GameState::Level5)
            RequestState(previous + 1);
        else
            ToMainMenu();
    }
    else if (choice == PauseChoice::ToMainMenu)
    {
        ToMainMenu();
    }
}

void GameLogic::StepShiftEffect(float dt)
{
    if (shiftEffectTimer < 0.0f)
        return;
    shiftEffectTimer += dt;
    // Moves a full step per call whatever dt is, so the frame length decides how far the trail
    // goes: at a dt of 0.03 the effect ends on the fourth call, 64 units along.
    shiftEffectPos += shiftEffectStep;
    if (gParticles)
        gParticles->EmitColorBurst({2,
                                    30.0f,
                                    shiftEffectPos.x,
                                    shiftEffectPos.y,
                                    0.5f,
                                    1,
                                    {1, 0.4f, 1, 1},
                                    {1, 0.4f, 1, 0}});
    if (shiftEffectTimer <= 0.1f)
        return;
    shiftEffectTimer = -1.0f;
    if (gEngine)
        gEngine->dt = Engine::Step;
    if (gParticles)
        gParticles->EmitColorBurst({20,
                                    40.0f,
                                    shiftEffectPos.x,
                                    shiftEffectPos.y,
                                    2.0f,
                                    1,
                                    {1, 0.4f, 1, 1},
                                    {1, 0.4f, 1, 0}});
    // The ship can act again only from here, after the normal time step is back.
    player = parkedPlayer;
    parkedPlayer = nullptr;
}

void GameLogic::StepRespawn(float dt)
{
    if (respawnTimer < 0.0f)
        return;
    respawnTimer -= dt;
    if (respawnTimer >= 0.0f)
        return;
    // Back to the one "not waiting" value, so the next attempt starts from the same state.
    respawnTimer = -1.0f;
    // Takes the ship back on the side where it lost the life; only its position is reset below.
    player = parkedPlayer;
    parkedPlayer = nullptr;
    if (!player)
        return;
    // Two seconds in which CollisionRules lets neither ramming nor enemy fire hurt the returning
    // ship.
    if (player->powerUp)
        player->powerUp->shieldTime = 2.0f;
    if (player->transform)
        player->transform->position = Vector2(0.0f, -200.0f);
}

} // namespace Frame
