/*
 * Listens to state loads and input reads to build one replay per level attempt. StateLoading
 * closes the running attempt and begins another if the new state is a level; InputRead appends a
 * frame per pass and a state hash at each checkpoint interval. Finish adds the closing hash, score
 * and outcome, then keeps the result in memory and, if a folder is set, on disk.
 */
#include "gameplay/ReplayRecorder.h"

#include "engine/ContentHash.h"
#include "engine/PlayRandom.h"
#include "engine/PlayState.h"
#include "gameplay/GameLogic.h"
#include "gameplay/ReplayStart.h"
#include "gameplay/ReplayStore.h"
#include "gameplay/StateHash.h"
#include "levels/GameStateManager.h"
#include "physics/Body.h"
#include "platform/Input.h"
#include "platform/InputSnapshot.h"

#include <ctime>
#include <random>

namespace Frame
{

namespace
{
bool IsLevel(int state)
{
    return state >= GameState::Level1 && state <= GameState::Level5;
}

uint32_t FreshSeed()
{
    // Outside play: the attempt's seed is recorded, so any source will do.
    if (gLogic && gLogic->seeded)
        return gLogic->seed;
    std::random_device device;
    return device();
}
} // namespace

const char* ReplayRecorder::GameVersion()
{
    return DUSKFOLD_VERSION;
}

ReplayRecorder::ReplayRecorder() = default;

ReplayRecorder::~ReplayRecorder()
{
    Finish(-1);
    Detach();
}

void ReplayRecorder::Attach()
{
    if (gInput)
        gInput->tap = this;
    if (gStates)
        gStates->loadListener = this;
    attached = true;
}

void ReplayRecorder::Detach()
{
    if (!attached)
        return;
    // Each hook is cleared only if it still points here, so a listener installed later is left
    // alone.
    if (gInput && gInput->tap == this)
        gInput->tap = nullptr;
    if (gStates && gStates->loadListener == this)
        gStates->loadListener = nullptr;
    attached = false;
}

int ReplayRecorder::BeginPass()
{
    // Focus is gathered per pass: reset here, set by FocusChanged, then moved into the frame and
    // cleared by InputRead.
    focus = ReplayFrame::FocusKept;
    return ReplayFrame::FocusKept;
}

bool ReplayRecorder::FocusChanged(bool active)
{
    focus = active ? ReplayFrame::FocusGained : ReplayFrame::FocusLost;
    return true;
}

void ReplayRecorder::InputRead(Input& input)
{
    // Captured even when nothing is being recorded, because Begin stores the latest read as the
    // input before the first pass.
    lastRead = InputSnapshot::Capture(input);
    lastRead.focus = focus;
    focus = ReplayFrame::FocusKept;
    if (!recording)
        return;
    current.Add(lastRead);
    ++passes;
    if (passes % Replay::CheckpointInterval == 0)
        current.checkpoints.push_back(StateHash::Take(passes));
    // Kept on each pass so that Finish still has a score if the ship is gone by then.
    if (Body* ship = gPlay ? gPlay->Ship() : nullptr)
        score = ship->timer;
}

int ReplayRecorder::StateLoading(int state)
{
    // Must precede Begin, which overwrites the current replay.
    Finish(state);
    if (IsLevel(state))
        Begin(state);
    return state;
}

void ReplayRecorder::Begin(int level)
{
    current = Replay();
    current.gameVersion = GameVersion();
    current.contentHash = ContentHash::Current();
    current.level = level;
    current.seed = FreshSeed();
    current.recordedAt = fixedTime >= 0 ? fixedTime : int64_t(std::time(nullptr));
    current.carry = ReplayStart::Capture();
    current.settings = ReplayStart::Settings();
    current.before = lastRead;
    current.before.focus = ReplayFrame::FocusKept;
    // Both generators get the one recorded seed, just as ReplayStart::Apply does for playback.
    gPlayRandom.Seed(current.seed);
    gEffectRandom.Seed(current.seed);
    passes = 0;
    score = 0.0;
    recording = true;
}

void ReplayRecorder::Finish(int nextState)
{
    if (!recording)
        return;
    recording = false;
    // An attempt without a single pass is dropped, and the previous one stays in `last`.
    if (passes == 0)
        return;
    // The final pass gets a hash unless the interval check has just taken it.
    if (current.checkpoints.empty() || current.checkpoints.back().pass != passes)
        current.checkpoints.push_back(StateHash::Take(passes));
    if (Body* ship = gPlay ? gPlay->Ship() : nullptr)
        score = ship->timer;
    current.nextState = nextState;
    current.score = score;
    // From level 2, loading level 3 counts as cleared, while loading level 2 again counts as left.
    if (nextState == GameState::Dead)
        current.outcome = Replay::Died;
    else if (nextState == current.level + 1 || nextState == GameState::WinScreen)
        current.outcome = Replay::Cleared;
    else
        current.outcome = Replay::Left;
    last = current;
    if (!folder.empty())
        ReplayStore::Save(folder, current);
}

} // namespace Frame
