#pragma once

#include "platform/headless/HeadlessPlatform.h"

namespace Frame
{
namespace Testing
{

// The whole game started headless as GameSetup builds it (intro loaded, every script loaded)
// with a fixed seed, in the working directory's content; shut down when it goes. Shared by the
// tests and the benchmarks.
class HeadlessGame
{
public:
    HeadlessGame() = default;
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    // False when the game cannot start. Content faults met while starting are forgotten: a
    // fixture folder lacks most of the game's files, and tests look only at later faults.
    bool Start(unsigned seed = 1);
    // Deletes what was destroyed, as the factory's turn in a pass does.
    void Flush();

    HeadlessPlatform platform;
    bool started = false;
};

} // namespace Testing
} // namespace Frame
