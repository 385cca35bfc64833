#pragma once

#include "platform/PadState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Frame
{

// What the player did in one pass, as the game read it.
struct ReplayFrame
{
    enum Focus : uint8_t
    {
        FocusKept = 0,
        FocusLost = 1,
        FocusGained = 2,
    };

    // One bit per key code, set while the key is down.
    uint8_t keys[32] = {};
    // Bit 0 the left button, bit 1 the right.
    uint8_t mouseButtons = 0;
    // The pointer in world units, so the window's size and scale do not matter.
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    bool padConnected = false;
    // The controller as read; its packet number is not kept.
    PadState pad;
    // A window focus change handled in this pass.
    uint8_t focus = FocusKept;

    bool KeyDown(int code) const { return (keys[(code & 0xFF) >> 3] >> (code & 7)) & 1; }
    void SetKey(int code, bool down);
    bool operator==(const ReplayFrame& other) const;
    bool operator!=(const ReplayFrame& other) const { return !(*this == other); }
};

// The game's state at a pass, by a hash and the few figures that say what differs.
struct ReplayCheckpoint
{
    uint32_t pass = 0;
    uint64_t hash = 0;
    uint32_t objects = 0;
    double score = 0.0;
    double levelClock = 0.0;
    uint64_t randomHash = 0;
    uint64_t positionsHash = 0;
    uint64_t bodiesHash = 0;
};

// State that the pass before a level leaves behind and that the level's play depends on.
struct ReplayCarry
{
    float dt = 0.016f;
    bool paused = false;
    bool focusPaused = false;
    float pauseCooldown = 0.0f;
    float bombCooldown = 0.0f;
    uint16_t padPreviousButtons = 0;
    bool padButtonsChanged = false;
    // The menu system's requested and shown modes (the pause menu, a restart on its way).
    uint8_t menuMode = 0;
    uint8_t menuCurrentMode = 0;
};

// One recorded level attempt: where it started, what the player did each pass, and the state
// hashes to check a playback against. Stored as a versioned, checksummed byte string.
class Replay
{
public:
    enum Outcome : uint8_t
    {
        Left = 0,
        Cleared = 1,
        Died = 2,
    };

    static constexpr uint32_t FormatVersion = 1;
    // Files larger than this are refused before they are read.
    static constexpr size_t MaxFileBytes = 16u << 20;
    // About three days of play.
    static constexpr uint32_t MaxPasses = 1u << 24;
    // State is hashed every this many passes, and at the last one.
    static constexpr uint32_t CheckpointInterval = 300;

    struct Run
    {
        uint32_t length = 0;
        ReplayFrame frame;
    };

    std::string gameVersion;
    uint64_t contentHash = 0;
    int level = 1;
    uint32_t seed = 0;
    // Seconds since 1970 when the attempt began; shown in lists, never used in play.
    int64_t recordedAt = 0;
    std::vector<std::pair<std::string, std::string>> settings;
    ReplayCarry carry;
    // The input of the pass before the level, which "pressed this pass" tests compare with.
    ReplayFrame before;
    std::vector<Run> runs;
    std::vector<ReplayCheckpoint> checkpoints;
    uint8_t outcome = Left;
    // The state the level asked for as it ended; -1 when play stopped without one.
    int nextState = -1;
    double score = 0.0;

    uint32_t Passes() const;
    // Appends one pass's input.
    void Add(const ReplayFrame& frame);

    std::string Serialize() const;
    // Nothing when the bytes are not a whole, undamaged replay this build can read; the error
    // then says why in a few words.
    static std::optional<Replay> Parse(const std::string& bytes, std::string* error);
};

} // namespace Frame
