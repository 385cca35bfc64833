#pragma once

#include "levels/IStateLoadListener.h"
#include "platform/IInputTap.h"
#include "platform/Replay.h"

#include <cstdint>
#include <string>

namespace Frame
{

// Records every level attempt as a replay: from the level's load to the load of whatever
// follows it (the next level, the death screen, the menu, a restart) or the end of the game.
class ReplayRecorder : public IInputTap, public IStateLoadListener
{
public:
    // The version a replay names; a replay of another version is refused.
    static const char* GameVersion();

    ReplayRecorder();
    // Finishes an attempt still being recorded.
    ~ReplayRecorder() override;

    // Hooks into the input system and the state manager; Detach gives them back.
    void Attach();
    void Detach();
    // Ends the attempt being recorded, as play stands; nothing when none is.
    void Finish(int nextState);

    int BeginPass() override;
    bool FocusChanged(bool active) override;
    void InputRead(Input& input) override;
    int StateLoading(int state) override;

    // Where finished replays are kept; empty keeps them only in `last`.
    std::string folder;
    // When set, the time every replay says it was recorded (reproducible tool output).
    int64_t fixedTime = -1;
    bool recording = false;
    // The attempt finished last.
    Replay last;

private:
    void Begin(int level);

    Replay current;
    ReplayFrame lastRead;
    uint8_t focus = ReplayFrame::FocusKept;
    uint32_t passes = 0;
    double score = 0.0;
    bool attached = false;
};

} // namespace Frame
