#include "gameplay/ReplayTheatre.h"

#include "engine/Engine.h"
#include "gameplay/GameLogic.h"
#include "gameplay/ReplayPlayer.h"
#include "levels/GameStateManager.h"
#include "menus/MainMenu.h"
#include "menus/MenuText.h"
#include "platform/IInputBackend.h"
#include "platform/IWindowBackend.h"
#include "platform/Input.h"
#include "platform/KeyCodes.h"
#include "platform/Replay.h"
#include "platform/WindowEvent.h"
#include "platform/WindowsSystem.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

namespace Frame
{

namespace
{
constexpr double PlayRate = 62.5;
// The list sits on the menu's panel (about 320 wide): each row takes two lines, level and ending
// over date, length and score.
constexpr int VisibleRows = 6;
constexpr float RowTop = 145.0f;
constexpr float RowStep = 50.0f;
constexpr float LineStep = 20.0f;
constexpr float RowLeft = -140.0f;
constexpr float RowRight = 140.0f;
constexpr float MarkerWidth = 14.0f;
// The viewer's three status lines, from the top one.
constexpr float StatusLeft = -350.0f;
constexpr float StatusTop = -244.0f;

const char* Ending(int outcome)
{
    static const char* const names[] = {"LEFT", "CLEARED", "DIED"};
    return outcome >= 0 && outcome <= 2 ? names[outcome] : "";
}

std::string Clock(uint32_t passes)
{
    const unsigned seconds = unsigned(passes / PlayRate);
    char text[16];
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

// One list row on two lines: level, ending and BEST over date, length and score.
void DrawRow(const ReplayStore::Entry& e, float y, bool chosen)
{
    char date[32] = "";
    const std::time_t when = std::time_t(e.recordedAt);
    std::tm parts{};
    if (localtime_r(&when, &parts))
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", &parts);
    char score[32];
    std::snprintf(score, sizeof score, "%.0f", e.score);
    if (chosen)
        MenuText::Left(">", RowLeft - MarkerWidth, y);
    MenuText::Left("LEVEL " + std::to_string(e.level), RowLeft, y);
    MenuText::Left(Ending(e.outcome), RowLeft + 95.0f, y);
    if (e.best)
        MenuText::Right("BEST", RowRight, y);
    const float below = y - LineStep;
    MenuText::Left(date, RowLeft, below);
    MenuText::Right(Clock(e.passes), RowRight - 68.0f, below);
    MenuText::Right(score, RowRight, below);
}
} // namespace

ReplayTheatre::ReplayTheatre(IWindowBackend* windowBackend, const std::string& replayFolder)
    : window(windowBackend), folder(replayFolder)
{
    if (gEngine)
        gEngine->passGate = this;
}

ReplayTheatre::~ReplayTheatre()
{
    Stop();
    if (gEngine && gEngine->passGate == this)
        gEngine->passGate = nullptr;
}

void ReplayTheatre::Watch(const Replay& replay, bool quit)
{
    Stop();
    quitAtEnd = quit;
    speed = 1;
    paused = false;
    title = "REPLAY  LEVEL " + std::to_string(replay.level);
    for (const auto& [key, value] : replay.settings)
        if (key == "speed")
            title += "  (PLAYED AT " + value + "%)";
    player = std::make_unique<ReplayPlayer>(replay);
    player->endState = GameState::MainMenu;
    player->Play();
    // The viewer's keys start from what is held now, so the key that chose the replay does not
    // count as a press.
    if (player->realDevices)
        player->realDevices->ReadKeyboard(keys.now);
    std::memcpy(keys.before, keys.now, sizeof keys.now);
}

void ReplayTheatre::ReadViewerKeys()
{
    std::memcpy(keys.before, keys.now, sizeof keys.now);
    std::memset(keys.now, 0, sizeof keys.now);
    if (player && player->realDevices)
        player->realDevices->ReadKeyboard(keys.now);
}

bool ReplayTheatre::BeforePass()
{
    if (player)
        return StepWatching();
    StepList();
    return true;
}

bool ReplayTheatre::StepWatching()
{
    ReadViewerKeys();
    // The level's load went back to the menu (it ended there), or every pass was played.
    const bool over = player->Finished() || player->reachedState >= 0;
    if (keys.Pressed(DIK_ESCAPE) || over)
    {
        Stop();
        return true;
    }
    bool pausing = false;
    if (keys.Pressed(DIK_SPACE) || keys.Pressed(DIK_P))
    {
        paused = !paused;
        // One more pass shows the pause on screen; play then stands still.
        pausing = paused;
    }
    for (auto [key, factor] : {std::pair<int, int>{DIK_1, 1}, {DIK_2, 2}, {DIK_4, 4}})
        if (keys.Pressed(key) && speed != factor)
        {
            speed = factor;
            if (window)
                window->SetFrameRate(PlayRate * speed);
        }

    if (paused && !pausing && window)
    {
        // Play stands still: only the window's events, for the keys and for closing it.
        WindowEvent event;
        while (window->PollEvent(event))
            if (event.type == WindowEvent::Quit && gEngine)
                gEngine->running = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
        return false;
    }
    // Bottom left, the one stretch of the play field's edge with no HUD plate: between the
    // health bar and the middle column, under the health bar's foot.
    const std::string time = Clock(player->PassesPlayed()) + " / " + Clock(player->PassesTotal()) +
                             "   " + (paused ? std::string("PAUSED") : std::to_string(speed) + "x");
    MenuText::Left(title, StatusLeft, StatusTop);
    MenuText::Left(time, StatusLeft, StatusTop - LineStep);
    MenuText::Left("SPACE PAUSE  1 2 4 SPEED  ESC BACK", StatusLeft, StatusTop - 2.0f * LineStep);
    return true;
}

void ReplayTheatre::Stop()
{
    if (!player)
        return;
    const bool reachedMenu = player->reachedState >= 0;
    player->Stop();
    player.reset();
    paused = false;
    speed = 1;
    // Back to the player's own pace (a practice speed stays).
    if (gWindows)
        gWindows->SetGameSpeed(gWindows->gameSpeed);
    else if (window)
        window->SetFrameRate(PlayRate);
    if (gLogic)
        gLogic->invincible = false;
    if (quitAtEnd)
    {
        if (gEngine)
            gEngine->running = false;
        return;
    }
    if (!reachedMenu && gStates)
        gStates->SetState(GameState::MainMenu);
    if (gMainMenu)
        gMainMenu->mode = MainMenu::Replays;
}

void ReplayTheatre::StepList()
{
    const bool open = gMainMenu && gMainMenu->currentMode == MainMenu::Replays && gStates &&
                      gStates->currentState == GameState::MainMenu && !gStates->changePending;
    if (!open)
    {
        listing = false;
        return;
    }
    if (!listing)
    {
        listing = true;
        entries = ReplayStore::List(folder);
        // Back from watching, the row watched stays chosen.
        selected = 0;
        for (size_t i = 0; !watched.empty() && i < entries.size(); ++i)
            if (entries[i].path == watched)
                selected = int(i);
        watched.clear();
        notice.clear();
        return;
    }
    if (!gInput)
        return;
    const int count = int(entries.size());
    if (gInput->IsKeyTriggered(DIK_ESCAPE))
    {
        gMainMenu->mode = MainMenu::FirstMenu;
        return;
    }
    if (count > 0 && (gInput->IsKeyTriggered(DIK_DOWN) || gInput->IsKeyTriggered(DIK_S)))
        selected = (selected + 1) % count;
    if (count > 0 && (gInput->IsKeyTriggered(DIK_UP) || gInput->IsKeyTriggered(DIK_W)))
        selected = (selected + count - 1) % count;
    const int first = selected < VisibleRows ? 0 : selected - VisibleRows + 1;
    bool choose = gInput->IsKeyTriggered(DIK_RETURN);
    if (gInput->IsMouseButtonReleased(0))
    {
        const Vector2 at = gInput->GetMousePosition();
        // A row's box runs from half a gap above its first line to half a gap below its second.
        const float listTop = RowTop + (RowStep - LineStep) / 2.0f;
        const int row = int((listTop - at.y) / RowStep);
        if (at.x >= RowLeft - MarkerWidth && at.x <= RowRight && at.y <= listTop && row >= 0 &&
            row < VisibleRows && first + row < count)
        {
            selected = first + row;
            choose = true;
        }
    }
    DrawList();
    if (!choose || count == 0)
        return;
    std::string why;
    std::optional<Replay> replay = ReplayStore::Open(entries[size_t(selected)].path, why);
    if (replay)
        why = ReplayStore::Refusal(*replay);
    if (!why.empty())
    {
        // Another version's or another content's run would play wrongly: say so instead.
        notice = why.rfind("recorded by", 0) == 0 ? "RECORDED BY ANOTHER VERSION"
                 : replay                         ? "RECORDED WITH OTHER CONTENT"
                                                  : "THE FILE IS DAMAGED";
        return;
    }
    notice.clear();
    listing = false;
    watched = entries[size_t(selected)].path;
    gMainMenu->mode = MainMenu::None;
    Watch(*replay, false);
}

void ReplayTheatre::DrawList() const
{
    MenuText::Centred("REPLAYS", 0.0f, 185.0f);
    if (entries.empty())
    {
        MenuText::Centred("NO REPLAYS YET:", 0.0f, 100.0f);
        MenuText::Centred("EVERY LEVEL YOU PLAY", 0.0f, 100.0f - LineStep);
        MenuText::Centred("IS KEPT HERE", 0.0f, 100.0f - 2.0f * LineStep);
    }
    const int first = selected < VisibleRows ? 0 : selected - VisibleRows + 1;
    for (int i = 0; i < VisibleRows && first + i < int(entries.size()); ++i)
        DrawRow(entries[size_t(first + i)], RowTop - RowStep * float(i), first + i == selected);
    if (!notice.empty())
    {
        MenuText::Centred("CANNOT PLAY:", 0.0f, -160.0f);
        MenuText::Centred(notice, 0.0f, -160.0f - LineStep);
    }
    MenuText::Centred("UP DOWN CHOOSE   ESC BACK", 0.0f, -210.0f);
    MenuText::Centred("RETURN OR CLICK WATCH", 0.0f, -210.0f - LineStep);
}

} // namespace Frame
