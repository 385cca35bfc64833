/*
 * Swaps itself in as input devices, input tap and load listener, then feeds a recorded attempt
 * back to the game. The first state load after Play applies the recorded start; from then on
 * BeginPass selects one frame per pass and the read methods answer from it. Check compares state
 * hashes at recorded passes, and the next state load ends playback and restores the old hooks.
 */
#include "gameplay/ReplayPlayer.h"

#include "gameplay/ReplayStart.h"
#include "gameplay/StateHash.h"
#include "levels/GameStateManager.h"
#include "platform/Gamepad.h"
#include "platform/Input.h"

namespace Frame
{

// frame points into this object's own copy of the replay, so it is valid before the first pass and
// doesn't depend on the caller's replay.
ReplayPlayer::ReplayPlayer(const Replay& recorded)
    : replay(recorded), total(recorded.Passes()), frame(&replay.before)
{
}

ReplayPlayer::~ReplayPlayer()
{
    Stop();
}

void ReplayPlayer::Play()
{
    // A second Play would save this object as the real devices, and Stop would then restore the
    // player to itself.
    if (playing || !gInput || !gStates)
        return;
    playing = true;
    realDevices = gInput->devices;
    oldTap = gInput->tap;
    oldListener = gStates->loadListener;
    gInput->devices = this;
    if (gInput->gamepad)
        gInput->gamepad->backend = this;
    gInput->tap = this;
    gStates->loadListener = this;
    // Asked for last, with the listener already in place to catch the load.
    gStates->SetState(replay.level);
}

void ReplayPlayer::Stop()
{
    if (!playing)
        return;
    playing = false;
    if (gInput)
    {
        gInput->devices = realDevices;
        if (gInput->gamepad)
            gInput->gamepad->backend = realDevices;
        gInput->tap = oldTap;
    }
    if (gStates)
        gStates->loadListener = oldListener;
}

int ReplayPlayer::StateLoading(int state)
{
    if (!started)
    {
        // The recording began here, at the level's load, after the pass before it.
        started = true;
        ReplayStart::Apply(replay);
        return replay.level;
    }
    // Any later load ends the replay. The last state is checked before Stop, and the game is sent
    // to endState instead of the state it asked for.
    reachedState = state;
    CheckEnd();
    Stop();
    return endState;
}

int ReplayPlayer::BeginPass()
{
    if (!started || Finished())
        return ReplayFrame::FocusKept;
    // Frames are stored as runs of equal input. With lengths 3 and 2, the fourth pass moves to the
    // second run and restarts inRun; the loop also steps over runs of length zero.
    while (run < replay.runs.size() && inRun >= replay.runs[run].length)
    {
        ++run;
        inRun = 0;
    }
    frame = &replay.runs[run].frame;
    ++inRun;
    ++passes;
    return frame->focus;
}

bool ReplayPlayer::ReadKeyboard(uint8_t keys[256])
{
    for (int code = 0; code < 256; ++code)
        keys[code] = frame->KeyDown(code) ? 0x80 : 0;
    return true;
}

bool ReplayPlayer::ReadMouse(MouseState& state)
{
    state = MouseState();
    state.buttons[0] = (frame->mouseButtons & 1) ? 0x80 : 0;
    state.buttons[1] = (frame->mouseButtons & 2) ? 0x80 : 0;
    return true;
}

void ReplayPlayer::GetCursorClient(float clientWidth, float clientHeight, float& x, float& y)
{
    // The recorded world position replaces what this gives once the devices are read.
    x = clientWidth / 2.0f;
    y = clientHeight / 2.0f;
}

bool ReplayPlayer::ReadPad(int userIndex, PadState& state)
{
    if (userIndex != 0 || !frame->padConnected)
        return false;
    state = frame->pad;
    state.packetNumber = passes;
    return true;
}

void ReplayPlayer::InputRead(Input& input)
{
    input.mousePosition = Vector2(frame->mouseX, frame->mouseY);
    input.mouseVelocity = input.mousePosition - input.previousMousePosition;
    if (started && passes > 0 && passes % Replay::CheckpointInterval == 0)
        Check(passes);
}

void ReplayPlayer::CheckEnd()
{
    if (started && passes > 0)
        Check(passes);
}

void ReplayPlayer::Check(uint32_t pass)
{
    // Checkpoints are used up in order, so CheckEnd after an interval check of the same pass finds
    // nothing to compare twice.
    if (nextCheckpoint >= replay.checkpoints.size() ||
        replay.checkpoints[nextCheckpoint].pass != pass)
        return;
    const ReplayCheckpoint& recorded = replay.checkpoints[nextCheckpoint++];
    // Only the first difference is kept; later checkpoints are passed over.
    if (diverged)
        return;
    const std::string differs = StateHash::Differences(recorded, StateHash::Take(pass));
    if (differs.empty())
    {
        ++matched;
        return;
    }
    diverged = true;
    divergedPass = pass;
    difference = differs;
}

} // namespace Frame
