#pragma once

#include "levels/IStateLoadListener.h"
#include "platform/IInputBackend.h"
#include "platform/IInputTap.h"
#include "platform/Replay.h"

#include <cstdint>
#include <string>

namespace Frame
{

// Plays a replay through the running game: it stands in for the input devices, starts the
// level from the recorded seed and state, feeds the recorded input pass by pass and checks
// the game's state against the recorded hashes.
class ReplayPlayer : public IInputBackend, public IInputTap, public IStateLoadListener
{
public:
    explicit ReplayPlayer(const Replay& replay);
    ~ReplayPlayer() override;

    // Takes over the input system and asks for the replay's level, which starts at the next
    // state load.
    void Play();
    // Gives the input system and the state manager back what they had before Play.
    void Stop();
    // Compares the state after the last pass with the last recorded hash, if not done yet;
    // for tools that run the passes themselves.
    void CheckEnd();

    // Every recorded pass has been played.
    bool Finished() const { return passes >= total; }
    uint32_t PassesPlayed() const { return passes; }
    uint32_t PassesTotal() const { return total; }

    // Where the replay's level load went instead when the replay ended by a state change;
    // the state the game shows after it.
    int endState = 0;
    // Checkpoints compared and matched, and the first that did not.
    int matched = 0;
    bool diverged = false;
    uint32_t divergedPass = 0;
    std::string difference;
    // The state the recorded level asked for as the replay ended (-1 for none yet).
    int reachedState = -1;

    // Input devices: the current pass's recorded input.
    bool ReadKeyboard(uint8_t keys[256]) override;
    bool AcquireKeyboard() override { return true; }
    bool ReadMouse(MouseState& state) override;
    bool AcquireMouse() override { return true; }
    void GetCursorClient(float clientWidth, float clientHeight, float& x, float& y) override;
    bool ReadPad(int userIndex, PadState& state) override;
    void SetPadVibration(int, uint16_t, uint16_t) override {}

    int BeginPass() override;
    bool FocusChanged(bool) override { return false; }
    void InputRead(Input& input) override;
    int StateLoading(int state) override;

    // The devices the game had before Play: viewers read their own keys from these.
    IInputBackend* realDevices = nullptr;

private:
    void Check(uint32_t pass);

    Replay replay;
    uint32_t total = 0;
    uint32_t passes = 0;
    size_t run = 0;
    uint32_t inRun = 0;
    const ReplayFrame* frame = nullptr;
    size_t nextCheckpoint = 0;
    bool started = false;
    bool playing = false;
    IInputTap* oldTap = nullptr;
    IStateLoadListener* oldListener = nullptr;
};

} // namespace Frame
