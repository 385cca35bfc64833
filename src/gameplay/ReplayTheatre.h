#pragma once

#include "engine/IPassGate.h"
#include "gameplay/ReplayStore.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Frame
{

class IWindowBackend;
class Replay;
class ReplayPlayer;

// Watching replays in the game: the list the main menu's REPLAYS entry opens, and playback in
// real time with pause, 2x and 4x, back to the list at the end. It stands before every pass of
// the game loop to read the viewer's keys, which never reach play.
class ReplayTheatre : public IPassGate
{
public:
    // The window is paced faster for 2x and 4x and kept alive while paused.
    ReplayTheatre(IWindowBackend* window, const std::string& folder);
    ~ReplayTheatre() override;

    // Starts watching; with quitAtEnd the game ends with the replay (duskfold --replay).
    void Watch(const Replay& replay, bool quitAtEnd);
    bool Watching() const { return player != nullptr; }

    bool BeforePass() override;

    int speed = 1;
    bool paused = false;

private:
    struct ViewerKeys
    {
        uint8_t now[256] = {};
        uint8_t before[256] = {};
        bool Pressed(int key) const { return (now[key] & 0x80) && !(before[key] & 0x80); }
    };

    bool StepWatching();
    void StepList();
    void DrawList() const;
    void Stop();
    void ReadViewerKeys();

    IWindowBackend* window;
    std::string folder;
    std::unique_ptr<ReplayPlayer> player;
    bool quitAtEnd = false;
    bool listing = false;
    std::vector<ReplayStore::Entry> entries;
    int selected = 0;
    // The file being watched from the list, chosen again when the list comes back.
    std::string watched;
    ViewerKeys keys;
    std::string title;
    // Why the chosen replay could not be played, shown under the list after CANNOT PLAY.
    std::string notice;
};

} // namespace Frame
